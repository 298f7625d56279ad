// Every screen state of tools/screens/states.json, reached by the presses it lists (as a player
// presses them), is checked against the screen rules at each of the file's window sizes. A state
// marked pending is listed with its reason and skipped until its layout is done.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/CarComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "platform/app/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

constexpr float kFrame = 1.0f / 60;

nlohmann::json States() {
  std::ifstream in("tools/screens/states.json");
  return nlohmann::json::parse(in, nullptr, false);
}

class ScreenCheckTest : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterGarageComponents();
    RegisterDrivingComponents();
  }
  void TearDown() override {
    Screen::Reset();
    GameTest::TearDown();
  }
};

std::vector<std::string> StateNames() {
  std::vector<std::string> names;
  const nlohmann::json doc = States();
  if (doc.is_object())
    for (const auto& s : doc["states"]) names.push_back(s["name"].get<std::string>());
  return names;
}

}  // namespace

TEST(ScreenStatesTest, TheTableReadsAndNamesEachStateOnce) {
  const nlohmann::json doc = States();
  ASSERT_TRUE(doc.is_object()) << "tools/screens/states.json is not valid JSON";
  std::set<std::string> seen;
  for (const auto& s : doc["states"]) {
    const std::string name = s["name"].get<std::string>();
    EXPECT_TRUE(seen.insert(name).second) << name;
    InputScriptLoad script = ParseInputScriptText(nlohmann::json{{"steps", s["steps"]}}.dump());
    EXPECT_TRUE(script.script) << name << ": " << script.error;
  }
  EXPECT_GE(doc["sizes"].size(), 3u);
}

TEST_P(ScreenCheckTest, KeepsTheScreenRulesAtEverySize) {
  const nlohmann::json doc = States();
  const nlohmann::json* state = nullptr;
  for (const auto& s : doc["states"])
    if (s["name"] == GetParam()) state = &s;
  ASSERT_TRUE(state);
  if (state->contains("pending"))
    GTEST_SKIP() << "pending: " << (*state)["pending"].get<std::string>();

  Screen::SetSize(1280, 720);
  ASSERT_TRUE(SceneManager::LoadFirstScene((*state)["scene"].get<std::string>()));
  Runtime::RunSeconds(doc["start"].get<float>(), kFrame);
  InputScriptLoad script =
      ParseInputScriptText(nlohmann::json{{"steps", (*state)["steps"]}}.dump());
  ASSERT_TRUE(script.script) << script.error;
  InputScriptPlayer::Play(std::move(*script.script));
  for (int k = 0; k < 3600 && InputScriptPlayer::playing(); ++k) Runtime::Step(kFrame);
  ASSERT_EQ(InputScriptPlayer::failure(), "") << "the state is reached as a player presses";
  Runtime::RunSeconds(doc["settle"].get<float>(), kFrame);

  for (const auto& size : doc["sizes"]) {
    const int w = size[0].get<int>(), h = size[1].get<int>();
    Screen::SetSize(w, h);
    Runtime::RunFrames(3, kFrame);  // the roots scale and the anchors follow
    const std::vector<ScreenProblem> problems = CheckScreen();
    EXPECT_TRUE(problems.empty()) << GetParam() << " at " << w << "x" << h << ":\n"
                                  << Describe(problems);
  }
}

INSTANTIATE_TEST_SUITE_P(States, ScreenCheckTest, ::testing::ValuesIn(StateNames()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace game::tests
