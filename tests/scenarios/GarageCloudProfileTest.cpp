// The cloud profile's name is made on the first start and read back on every later one, through
// the store's file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/app/Application.h"
#include "platform/math/Random.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageCloudProfileTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    // One folder per test process: ctest runs the tests of this fixture side by side.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("citydrive-garage-cloud-profile-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    Prefs::UseMemory();
    std::filesystem::remove_all(dataDir_);
    GarageWorld::TearDown();
  }
  std::string StartAndReadName() {
    EXPECT_TRUE(Prefs::Open(dataDir_).ok());
    Open();
    EXPECT_TRUE(CloudSaving::Instance);
    const std::string name = CloudSaving::Instance ? CloudSaving::Instance->username : "";
    Application::Quit();  // quitting saves the store
    Application::Reset();
    Prefs::Close();
    Runtime::Reset();
    TheManager::ResetForTests();
    assets_.Use();
    return name;
  }
  std::filesystem::path dataDir_;
};

TEST_F(GarageCloudProfileTest, PlayerNameSurvivesARestart) {
  const std::string first = StartAndReadName();
  ASSERT_EQ(first.rfind("Player", 0), 0u);
  Random::Seed(12345);  // another launch draws other numbers
  EXPECT_EQ(StartAndReadName(), first);
}

TEST_F(GarageCloudProfileTest, ReenteringTheGarageKeepsOneProfile) {
  Open();
  Ref<CloudSaving> profile = CloudSaving::Instance;
  const std::string name = profile->username;
  SceneLoaderManager::LoadThrough("MainGarage");
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(CloudSaving::Instance, profile);
  EXPECT_EQ(FindObjectsOfType<CloudSaving>().size(), 1u);
  EXPECT_EQ(profile->username, name);
}

}  // namespace game::tests
