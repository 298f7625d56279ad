// The scene --scene opens with: the garage as it is, another scene as a player brings it from the
// garage (first run done, daylight, through the transit scene), the transit scene refused.
#include <gtest/gtest.h>

#include "apps/citydrive/FirstScene.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "garage/MainGarageManager.h"
#include "tests/support/GameTest.h"

namespace {

using namespace game;

// ChooseFirstScene works on static state and the saved keys, which outlive a single test. SetUp
// therefore clears the hour flag and the pending scene name after the base set-up, so that no test
// sees what an earlier one chose.
class FirstSceneTest : public tests::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MainGarageManager::hourSet = false;
    SceneLoaderManager::sceneNameToLoad.clear();
  }
};

TEST_F(FirstSceneTest, TheGarageOpensAsItIsAndTouchesNothing) {
  // Both names come back exactly as they were passed, with no error, and the saved status stays at
  // 0.
  for (const std::string name : {"", "MainGarage"}) {
    const citydrive::FirstScene first = citydrive::ChooseFirstScene(name);
    EXPECT_EQ(first.scene, name);
    EXPECT_EQ(first.error, "");
  }
  EXPECT_EQ(Saved::Get(keys::GameStatus), 0) << "the garage runs its own first run";
}

TEST_F(FirstSceneTest, TheCityComesThroughTheTransitSceneOnAGarageReadySave) {
  const citydrive::FirstScene first = citydrive::ChooseFirstScene("Freeroam");
  EXPECT_EQ(first.error, "");
  // The scene to open is the transit scene, not the one asked for. The real target travels in the
  // static sceneNameToLoad, so both must be set together.
  EXPECT_EQ(first.scene, "SceneLoader");
  EXPECT_EQ(SceneLoaderManager::sceneNameToLoad, "Freeroam");
  EXPECT_EQ(Saved::Get(keys::GameStatus), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(Saved::Get(keys::CarOwned("010")), 1);
  EXPECT_EQ(TheManager::theGameHour, 12) << "the garage's daylight, not midnight";
}

// The starter car "010" is a default for a save without a car. On a save with status 1 and car
// "020", choosing a scene must not overwrite the player's car. LapRace is also returned under its
// own name here, unlike Freeroam.
TEST_F(FirstSceneTest, AStoredCarStaysTheCurrentOne) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CurrentCarID, std::string("020"));
  EXPECT_EQ(citydrive::ChooseFirstScene("LapRace").scene, "LapRace");
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "020");
}

TEST_F(FirstSceneTest, TheTransitSceneNeedsATargetAndIsRefusedWithAReason) {
  const citydrive::FirstScene first = citydrive::ChooseFirstScene("SceneLoader");
  // A refusal is an empty scene plus a reason, and the reason includes a command line to use
  // instead.
  EXPECT_EQ(first.scene, "");
  EXPECT_NE(first.error.find("transit scene"), std::string::npos) << first.error;
  EXPECT_NE(first.error.find("--scene Freeroam"), std::string::npos) << first.error;
}

}  // namespace
