/*
 * Checks the static state that TheManager shares across the game and the functions that work on
 * it. Some cases pin the starting values and their restoration by ResetForTests; others assign a
 * static such as carObject or vehicleController and then call a function that finds the car
 * through it. The fields outlive a single test, so a case that reads one before assigning it
 * depends on the starting values being in place. Stored settings go through Saved, and the event
 * parent is built from a template below the assets directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

using TheManagerTest = CoreTest;

TEST_F(TheManagerTest, InitialValuesThatCallersRelyOn) {
  EXPECT_EQ(TheManager::maxSpeed, 600);
  // This value works together with the rewarded-video gate: at game time 0 the difference is
  // exactly 1800, which does not yet open it.
  EXPECT_EQ(TheManager::lastWatchedRewarded, -1800);
  // The lists start with four empty slots, not with no elements, so code may index 0 to 3 before a
  // car has filled them. The size is asserted first because the loop below does just that. The
  // calipers and wheel positions start with no elements at all.
  ASSERT_EQ(TheManager::rims.size(), 4u);
  ASSERT_EQ(TheManager::tires.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(TheManager::rims[i]);
    EXPECT_FALSE(TheManager::tires[i]);
  }
  EXPECT_TRUE(TheManager::calipers.empty());
  EXPECT_TRUE(TheManager::currentWheelPositions.empty());
  EXPECT_EQ(TheManager::eventTypeOnline, EventTypeOnline::FreeRoam);
  EXPECT_EQ(TheManager::currentCarID, "");
  EXPECT_EQ(TheManager::noAdTime, 0);
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(TheManager::carObject);
  EXPECT_FALSE(TheManager::vehicleController);
  EXPECT_FALSE(TheManager::vehicleCamera);
}

TEST_F(TheManagerTest, ResetRestoresEveryChangedField) {
  TheManager::maxSpeed = 200;
  TheManager::currentCarID = "010";
  // Clearing removes the slots themselves, so the reset has to rebuild a list of four and not
  // merely empty the references in it.
  TheManager::rims.clear();
  TheManager::onlineMode = true;
  TheManager::carObject = GameObject::Create("Car");
  TheManager::ResetForTests();
  EXPECT_EQ(TheManager::maxSpeed, 600);
  EXPECT_EQ(TheManager::currentCarID, "");
  EXPECT_EQ(TheManager::rims.size(), 4u);
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(TheManager::carObject);
}

TEST_F(TheManagerTest, TablesAndConstants) {
  EXPECT_EQ(TheManager::leagues.front(), "UNRANKED");
  EXPECT_EQ(TheManager::leagues.back(), "LEGEND");
  EXPECT_EQ(TheManager::requiredCups[1], 5);
  EXPECT_EQ(TheManager::requiredCups.back(), 7900);
  EXPECT_FLOAT_EQ(TheManager::softnessMultiplier, 0.92f);
  EXPECT_FLOAT_EQ(TheManager::defaultRigidDrag, 0.1f);
}

// With nothing stored both queries give 0. After each Set they give the new value without any
// reload, so they have to consult the saved data when called and not a copy taken earlier.
TEST_F(TheManagerTest, StoredSettingsQueries) {
  EXPECT_EQ(TheManager::currentGraphicsLevel(), 0);
  EXPECT_EQ(TheManager::currentGearShiftingType(), 0);
  Saved::Set(keys::CurrentGraphicsLevel, 2);
  Saved::Set(keys::CurrentGearShiftingType, 1);
  EXPECT_EQ(TheManager::currentGraphicsLevel(), 2);
  EXPECT_EQ(TheManager::currentGearShiftingType(), 1);
  TheManager::SetControllerType("Tilt");
  EXPECT_EQ(Saved::Get(keys::ControllerType), "Tilt");
}

// The minutes are added as hours, and 24 is then taken off at most once. 23 + 2 = 25 gives 1, and
// 23 + 1 = 24 gives 0, so exactly 24 already wraps. 20 + 30 = 50 gives 26: an advance of more than
// a day can leave the hour above 24.
TEST_F(TheManagerTest, GameHourWrapsOnce) {
  struct Case {
    float hour, minutes, expected;
  } cases[] = {{23, 120, 1}, {12, 30, 12.5f}, {23, 60, 0}, {20, 60 * 30, 26}};
  for (const Case& c : cases) {
    TheManager::theGameHour = c.hour;
    TheManager::UpdateGameHour(c.minutes);
    EXPECT_FLOAT_EQ(TheManager::theGameHour, c.expected) << c.hour << " + " << c.minutes;
  }
}

TEST_F(TheManagerTest, RewardedVideoGateOpensAfterGameTimeZero) {
  EXPECT_FALSE(TheManager::shouldRewardedVideoEnabled());  // 0 - (-1800) is not above 1800
  // One frame moves the game time just above 0, which lifts the difference past 1800. The
  // comparison is strict, so this is the first moment at which the gate can open.
  Runtime::RunFrames(1);
  EXPECT_TRUE(TheManager::shouldRewardedVideoEnabled());
}

// Callers get 0 both for a missing car and for a car without StockCarProperties, so they cannot
// tell the two cases apart.
TEST_F(TheManagerTest, StockCarViewDistanceComesFromTheCarObject) {
  EXPECT_EQ(TheManager::stockCarViewDistance(), 0);  // no car yet
  auto car = GameObject::Create("Car");
  TheManager::carObject = car;
  EXPECT_EQ(TheManager::stockCarViewDistance(), 0);  // a car without its properties
  car->AddComponent<StockCarProperties>()->stockCarViewDistance = 5.5f;
  EXPECT_FLOAT_EQ(TheManager::stockCarViewDistance(), 5.5f);
}

TEST_F(TheManagerTest, NitroRefillAndRepairReachTheDrivenCar) {
  TheManager::RefillNOSTank();  // no car yet: nothing happens
  TheManager::RepairCarBody();
  auto controller = GameObject::Create("Car")->AddComponent<VehicleController>();
  // A start of 40 shows that the refill assigns the tank size and does not add to what is left:
  // the first refill lowers it to 0.
  controller->nitroAmount = 40;
  TheManager::vehicleController = controller;
  TheManager::RefillNOSTank();
  EXPECT_EQ(controller->nitroAmount, 0);  // before the performance set-up the tank is 0
  TheManager::maxNosTank = 200;
  TheManager::RefillNOSTank();
  EXPECT_EQ(controller->nitroAmount, 200);
  TheManager::RepairCarBody();
  EXPECT_TRUE(controller->repairNow);
}

TEST_F(TheManagerTest, CarSoundsSwitchOnActiveObjectsOnly) {
  TheManager::EnableCarSounds(false);  // no car: nothing to do
  auto car = GameObject::Create("Car");
  auto engine = car->AddComponent<AudioSource>();
  // The child hangs below the car, so the search for sources does reach its branch; only its
  // inactive state keeps it out.
  auto hidden = GameObject::Create("Hidden", car->transform());
  auto skid = hidden->AddComponent<AudioSource>();
  hidden->SetActive(false);
  TheManager::carObject = car;
  TheManager::EnableCarSounds(false);
  EXPECT_FALSE(engine->enabled());
  // A source on an inactive object keeps its own enabled flag, so it is still enabled if that
  // object is activated later.
  EXPECT_TRUE(skid->enabled());
  TheManager::EnableCarSounds(true);
  EXPECT_TRUE(engine->enabled());
}

TEST_F(TheManagerTest, EventParentComesFromItsTemplateAtTheOrigin) {
  // Per process: checkouts side by side run this test at the same time.
  const auto dir =
      std::filesystem::temp_directory_path() / ("core-event-parent-" + std::to_string(::getpid()));
  // The template has to exist on disk under Resources/Events before the instantiate call looks for
  // it.
  std::filesystem::create_directories(dir / "Resources/Events");
  // The stream is a temporary that closes at the end of this statement, so the text is completely
  // written before the template is loaded. Its position of (5, 0, 0) is deliberately not the
  // origin; otherwise the check below could not tell a placed object from an untouched one.
  std::ofstream(dir / "Resources/Events/EventsParent.json")
      << R"({"kind": "template", "root": {"transform": {"position": [5, 0, 0]}}})";
  Resources::SetAssetsDirectory(dir);
  TheManager::EventParentInstantiate();
  ASSERT_TRUE(TheManager::currentEventParent);
  EXPECT_EQ(TheManager::currentEventParent->transform().position(), Vector3::zero);
  std::filesystem::remove_all(dir);
}

TEST_F(TheManagerTest, EventParentWithoutItsTemplateIsNone) {
  Resources::SetAssetsDirectory(std::filesystem::temp_directory_path() / "core-no-assets");
  // An older parent is put in place first to show that a failed load clears the reference and does
  // not leave the previous event's object there.
  TheManager::currentEventParent = GameObject::Create("Old");
  TheManager::EventParentInstantiate();
  EXPECT_FALSE(TheManager::currentEventParent);
}

}  // namespace
}  // namespace game::tests
