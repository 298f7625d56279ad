/*
 * Checks that changing scene saves Prefs without an explicit save call. The fixture builds a small
 * assets tree with two scenes; the test writes a value, changes scene, closes the store and
 * reopens it from disk, so the value can only come from what the change committed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SaveOnSceneChangeTest : public testing_support::EngineTest {
 protected:
  fs::path dir;
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("citydrive-save-scene-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets/scenes");
    fs::create_directories(dir / "assets/Resources");
    std::ofstream(dir / "assets/scenes/build.json") << R"({"scenes": ["First", "Second"]})";
    std::ofstream(dir / "assets/scenes/First.json")
        << R"({"kind": "scene", "objects": [{"name": "a"}]})";
    std::ofstream(dir / "assets/scenes/Second.json")
        << R"({"kind": "scene", "objects": [{"name": "b"}]})";
    Resources::SetAssetsDirectory(dir / "assets");
  }
  void TearDown() override {
    // Closed before the directory is removed, because the store lives inside it.
    Prefs::Close();
    EngineTest::TearDown();
    fs::remove_all(dir);
  }
};

}  // namespace

TEST_F(SaveOnSceneChangeTest, AChangeOfSceneCommitsTheStore) {
  ASSERT_TRUE(Prefs::Open(dir / "data").ok());
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  Prefs::SetInt("Cash", 1234);  // written, never saved by the game
  SceneManager::LoadScene("Second");
  // Runs a frame so that the requested load has taken effect before the checks.
  Runtime::Step(1.0f / 60);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  Prefs::Close();  // drops what was not saved
  ASSERT_TRUE(Prefs::Open(dir / "data").ok());
  EXPECT_EQ(Prefs::GetInt("Cash"), 1234);
}
