// The content check over the game's whole assets tree, and over a small broken tree whose every
// problem it must name with file, object path and field.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "apps/citydrive/CheckContent.h"
#include "apps/citydrive/Registration.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/scenes/ContentCheck.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// A relative path, so it is found only from a working directory that contains tests/apps.
const std::filesystem::path kBroken = "tests/apps/fixtures/broken-content";

class ContentCheckTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Log::SetEcho(false);
    citydrive::RegisterComponents();
  }
};

TEST_F(ContentCheckTest, TheGamesAssetsHaveNoProblems) {
  // Adds one failure per problem and carries on, so a single run lists them all.
  for (const ContentError& problem : CheckContent(Paths::AssetsDirectory()))
    ADD_FAILURE() << problem.Line();
}

TEST_F(ContentCheckTest, EveryProblemOfABrokenTreeIsNamedWithItsPlace) {
  // File, object and field must match exactly; message is only a fragment that the problem's text
  // has to contain.
  struct Expected {
    const char* file;
    const char* object;
    const char* field;
    const char* message;
  };
  // The order counts, because the problems are compared with these rows index by index. An empty
  // object stands for a problem that belongs to no object in the file, as with the scene list in
  // build.json.
  const Expected expected[] = {
      {"Resources/Broken/MissingPath.json", "MissingPath/Body", "MeshRenderer.materials[0]",
       "Materials/Nowhere"},
      {"Resources/Broken/UnknownField.json", "UnknownField/Box", "BoxCollider.sise",
       "no such field"},
      {"scenes/build.json", "", "scenes[1]", "no scene file scenes/Gone.json"},
      {"scenes/Broken.json", "Menu/Play", "Button.onClick[1].method",
       "no component of \"Opener\" has a method \"OnClik\""},
  };
  const std::vector<ContentError> problems = CheckContent(kBroken);
  // This has to be an ASSERT: the loop below indexes expected by the number of problems, so a
  // longer list would read past the array.
  ASSERT_EQ(problems.size(), std::size(expected));
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(problems[i].Line());
    EXPECT_EQ(problems[i].file, expected[i].file);
    EXPECT_EQ(problems[i].object, expected[i].object);
    EXPECT_EQ(problems[i].field, expected[i].field);
    EXPECT_NE(problems[i].message.find(expected[i].message), std::string::npos);
  }
}

// The game's own rules: every listed car has its template and parts model, every car template is
// listed, and every widget a key binding holds exists.
TEST_F(ContentCheckTest, TheProgramsCheckNamesMissingCarsAndDeadBindings) {
  // RunContentCheck writes to a FILE*, so a temporary file catches its report, and the rewind
  // below lets the same stream be read from the start.
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(out);
  EXPECT_EQ(citydrive::RunContentCheck(out, kBroken), 2);
  std::rewind(out);
  std::string text;
  // c is an int so that EOF stays distinct from a byte of value 255.
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(out);
  // Each line is searched for anywhere in the report, so neither the order nor additional lines
  // matter here. Car 999 is expected twice, once per template it lacks.
  for (const char* line : {
           "content error in Resources/Vehicle/CarList.json, field \"cars[1]\": car 999 has no "
           "template Resources/CarPrefabs/999_Car.json",
           "content error in Resources/Vehicle/CarList.json, field \"cars[1]\": car 999 has no "
           "template Resources/CarPartsSimple/999_PartsSimple.json",
           "content error in Resources/CarPrefabs/777_Car.json: the car template is not in the car "
           "list",
           "content error in input/bindings.json, field \"bindings[1].hold[0]\": no object in the "
           "scenes or templates is named \"GasButon\"",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The report must not mention car 010 at all, which guards against complaints about cars that
  // are in order.
  EXPECT_EQ(text.find("car 010"), std::string::npos) << text;
}

TEST_F(ContentCheckTest, TheProgramsCheckExitsTwoWithTheListAndZeroWhenClean) {
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(out);
  EXPECT_EQ(citydrive::RunContentCheck(out, kBroken), 2);
  // Both runs write to the same stream, so the text read below holds the broken tree's report
  // followed by the one for the game's assets.
  EXPECT_EQ(citydrive::RunContentCheck(out, Paths::AssetsDirectory()), 0);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(out);
  EXPECT_NE(text.find("content error in scenes/Broken.json, object \"Menu/Play\""),
            std::string::npos)
      << text;
  // Eight is the four problems of the general check plus the four from the game's own rules, both
  // listed in the tests above. A fault added to the fixture tree changes this total as well as
  // those lists.
  EXPECT_NE(text.find("content check: 8 problems\n"), std::string::npos) << text;
  EXPECT_NE(text.find("content check: no problems\n"), std::string::npos) << text;
}

}  // namespace
