// The game opens in the garage: the first run's keys, the entry counts of later starts, a damaged
// stored car, the controller's Instance and the status line.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageStatus.h"
#include "platform/app/Screen.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

// Opens the garage over stores in different states and checks what is written and what is shown.
// Tests that need a second launch reset the runtime and TheManager but keep the store, which is
// what separates a new process from a new player.
class GarageFirstRunTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}, {"020", 1200}, {"030", 50, true}});
  }
};

TEST_F(GarageFirstRunTest, FirstRunWritesItsKeysBeforeTheShowroomIsBuilt) {
  MainGarageManager& mg = Open();
  EXPECT_EQ(Saved::Get(keys::GameStatus), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(Saved::Get(keys::CarOwned("010")), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentGraphicsLevel), 1);
  EXPECT_EQ(Saved::Get(keys::DistanceUnit), "KM");
  EXPECT_FLOAT_EQ(Saved::Get(keys::CarViewDistanceMultiplier), 1);
  EXPECT_FLOAT_EQ(Saved::Get(keys::AudioVolume), 0.7f);
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("010")), "001");
  EXPECT_EQ(Saved::Get(keys::car::CurrentTireSizeID.For("010")), "010");
  EXPECT_EQ(Saved::Get(keys::car::CurrentVinylType.For("010")), "Plain");
  // Asks whether the key exists, because reading it would return the default and hide the
  // difference.
  EXPECT_FALSE(Saved::Has(keys::car::CurrentEngineLevel.For("010")))
      << "upgrades keep their defaults";
  // Two counts run side by side: this one is stored and grows with every start, while TheManager's
  // begins again with each process. They agree only on the first run; a second launch gives 2 and
  // 1.
  EXPECT_EQ(Saved::Get(keys::MainGarageOpenedNew), 1);
  EXPECT_EQ(TheManager::mainGarageOpenedCount, 1);

  // The showroom was built after: it shows car 010 as owned.
  EXPECT_EQ(mg.currentCarID, "010");
  // The numbers are positions in the car list, which follows the order given to WriteContent.
  // Comparing the whole list also proves that no second car is active.
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{0});
  EXPECT_FALSE(mg.carLockedParent->activeSelf());
  EXPECT_TRUE(mg.customizationButtonsParent->activeSelf());
  EXPECT_TRUE(mg.fadeStart->activeSelf());
  EXPECT_FALSE(mg.fadeLoading->activeSelf());
  EXPECT_FALSE(mg.bankAdvisorParent->activeSelf());
  EXPECT_FALSE(mg.askForEnyingParent->activeSelf());
  EXPECT_EQ(mg.currentMenu, "Garage");
  EXPECT_EQ(mg.mainTitleLabel->text, "GARAGE");
  EXPECT_EQ(TheManager::currentScene, "MainGarage");
  EXPECT_TRUE(TheManager::menu);
}

TEST_F(GarageFirstRunTest, ALaterStartKeepsTheStoreAndCountsTheEntry) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CurrentCarID, std::string("020"));
  Saved::Set(keys::CarOwned("020"), 1);
  Saved::Set(keys::MainGarageOpenedNew, 1);
  Saved::Set(keys::Cash, 1500);
  Saved::Set(keys::DistanceUnit, std::string("Mile"));

  MainGarageManager& mg = Open();
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "020");
  EXPECT_FALSE(Saved::Has(keys::CarOwned("010"))) << "no first run: nothing of 010 is written";
  EXPECT_FALSE(Saved::Has(keys::CurrentGraphicsLevel));
  EXPECT_EQ(Saved::Get(keys::MainGarageOpenedNew), 2);
  EXPECT_EQ(mg.currentCarID, "020");
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{1});
  EXPECT_EQ(mg.cashLabel->text, "1,500");
  EXPECT_FLOAT_EQ(mg.mileMultiplier, MainGarageManager::kMileMultiplier);
  // The stored count is already 2 here, so the advisor does not go by it; it waits for the second
  // entry within one process.
  EXPECT_FALSE(mg.bankAdvisorParent->activeSelf()) << "first entry of the process";
}

TEST_F(GarageFirstRunTest, ASecondLaunchKeepsTheFirstRunsKeys) {
  Open();
  // Serves as a marker: a repeated first run would write the car's starting values over it.
  Saved::Set(keys::car::CurrentBodySoftness.For("010"), 0.5f);  // as a paint job would
  Saved::Set(keys::Cash, 300);

  Runtime::Reset();  // the process ends; the store stays
  // A real new process would start with these values fresh, so they are cleared by hand, or the
  // process count below would read 2.
  TheManager::ResetForTests();
  assets_.Use();
  MainGarageManager& mg = Open();
  EXPECT_EQ(Saved::Get(keys::GameStatus), 1);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::CurrentBodySoftness.For("010")), 0.5f)
      << "no second first run";
  EXPECT_EQ(Saved::Get(keys::Cash), 300);
  EXPECT_EQ(Saved::Get(keys::MainGarageOpenedNew), 2);
  EXPECT_EQ(TheManager::mainGarageOpenedCount, 1);
  EXPECT_TRUE(mg.fadeStart->activeSelf());
}

TEST_F(GarageFirstRunTest, AStoredCarWithoutATemplateFallsBackToTheFirstCar) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CarOwned("010"), 1);
  // No template has this id. GameStatus is already 1, so the first run cannot be what writes 010:
  // the fallback itself repairs the stored id as well as the car on show.
  Saved::Set(keys::CurrentCarID, std::string("999"));
  MainGarageManager& mg = Open();
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(mg.currentCarID, "010");
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{0});
}

TEST_F(GarageFirstRunTest, InstanceReadsAsNullOnceTheGarageIsGone) {
  Open();
  ASSERT_TRUE(MainGarageManager::Instance);
  SceneLoaderManager::LoadThrough("Freeroam");
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Freeroam");
  // The static handle turns null once its scene is gone, so code that can run outside the garage
  // has to test it before use.
  EXPECT_FALSE(MainGarageManager::Instance);
  // The first 27 characters end right after "cash=", which keeps the amount out of the comparison.
  // Without a garage the menu is printed as "-".
  EXPECT_EQ(GarageStatusLine().substr(0, 27), "scene=Freeroam menu=- cash=");
}

TEST_F(GarageFirstRunTest, NarrowScreensMoveTheWidgetsBack) {
  struct Case {
    int width, height;
    float z;
  };
  // The first two sizes have ratios of about 1.33 and 1.5 and move the pivot back by half a unit;
  // 1920 by 1080, about 1.78, leaves it at 0.
  const Case cases[] = {{1024, 768, -0.5f}, {960, 640, -0.5f}, {1920, 1080, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Set before opening, since the pivot is placed while the garage starts.
    Screen::SetSize(c.width, c.height);
    MainGarageManager& mg = Open();
    EXPECT_FLOAT_EQ(mg.screenRatioPivot->transform().localPosition().z, c.z);
    // Ends this garage before the next size; `mg` must not be used after it.
    Runtime::Reset();
    TheManager::ResetForTests();
    assets_.Use();
  }
  // The size is process-wide, so it is restored for later tests. The loop uses only EXPECT checks,
  // which do not leave the test early, so a failed size still gets here.
  Screen::Reset();
}

TEST_F(GarageFirstRunTest, StatusLineNamesTheSceneMenuWalletAndCars) {
  Saved::Set(keys::Diamond, 12);
  Open();
  // The stored car and the car on show have separate fields; they match here, but an arrow press
  // changes only the one on show.
  EXPECT_EQ(GarageStatusLine(), "scene=MainGarage menu=Garage cash=0 diamond=12 car=010 shown=010");
}

}  // namespace game::tests
