// The challenge boosts in running challenges: extra time for one diamond and then the shop, the
// parkour skip onto the marker's gate (at the last gate it finishes and still places the car),
// double drift points for 10 s that every end of the run takes back, and a retry after a failed
// drift run counting down on normal grip.
#include <gtest/gtest.h>

#include <cmath>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/CarCollision.h"
#include "driving/TimerObject.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Time.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

namespace {
const std::string kSkip =
    "UI Root/Screen/Challenge/ParkourDashboardParent/NextCheckpointParkourButton";
}  // namespace

class CityBoostsTest : public CityChallengeRun {
 protected:
  bool ShopOpen() const { return Shown(TheManager::marketParent) && Time::timeScale() == 0; }
  void CloseShop() {
    menu_->CloseMarket();
    Step(2);
    ASSERT_FALSE(Shown(TheManager::marketParent));
  }
  void ExpectCarAbove(int gate) {
    const Vector3 at = menu_->checkpoints[gate]->transform().position() + Vector3{0, 3, 0};
    EXPECT_LT(Vector3::Distance(CarAt(), at), 0.01f) << "gate " << gate;
  }
};

// Extra time in both timed kinds, bought through the dashboard's own button.
struct ExtraTimeCase {
  const char* kind;
  const char* title;
  const char* button;
};
class CityExtraTimeTest : public CityBoostsTest,
                          public ::testing::WithParamInterface<ExtraTimeCase> {};

TEST_P(CityExtraTimeTest, TakesTheOneDiamondAndTheNextPressOpensTheShop) {
  const ExtraTimeCase& c = GetParam();
  const std::string button = std::string("UI Root/Screen/Challenge/") + c.button;
  Saved::Set(keys::Diamond, 1);
  StartAt(c.kind, "3", c.title);
  menu_->eventLevelNoZero = 4;
  const float before = menu_->timerClass->time;
  Click(button);
  Step(1);
  EXPECT_NEAR(menu_->timerClass->time, before + 20, 0.1f);
  EXPECT_TRUE(Shown(menu_->extraTimeParent));
  EXPECT_EQ(menu_->extraTimeLabel->text, "EXTRA TIME:  +20 SECONDS!");
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  EXPECT_EQ(menu_->diamondLabel->text, "0");

  const float left = menu_->timerClass->time;
  Click(button);  // it stays, so it can be bought again
  Step(1);
  EXPECT_TRUE(ShopOpen()) << "no diamond: the shop opens";
  EXPECT_EQ(Saved::Get(keys::Diamond), 0) << "and nothing is taken";
  EXPECT_FLOAT_EQ(menu_->timerClass->time, left) << "nor given";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CityExtraTimeTest,
    ::testing::Values(
        ExtraTimeCase{"TimeTrial", "TIME TRIAL", "TimeTrialDashboardParent/ExtraTimeTrialButton"},
        ExtraTimeCase{"StreetShow", "STREET-X", "StreetShowDashboardParent/ExtraTimeSmashButton"}));

TEST_F(CityBoostsTest, TheSkipPlacesTheCarOnTheMarkersGateAndTheLastSkipFinishes) {
  Saved::Set(keys::Diamond, 0);
  StartAt("Parkour", "3", "PARKOUR");
  const Vector3 standing = CarAt();
  Click(kSkip);
  Step(1);
  EXPECT_TRUE(ShopOpen());
  EXPECT_EQ(menu_->currentCheckpointNumber, 0) << "no diamond moves nothing";
  EXPECT_LT(Vector3::Distance(CarAt(), standing), 0.5f);
  CloseShop();

  Saved::Set(keys::Diamond, 10);
  const int gates = static_cast<int>(menu_->checkpoints.size());
  for (int gate = 0; gate < gates - 1; ++gate) {
    SCOPED_TRACE(gate);
    menu_->NextParkourCheckpoint();
    ExpectCarAbove(gate);  // the gate the marker stood on, not the one after it
    EXPECT_EQ(menu_->currentCheckpointNumber, gate + 1);
    EXPECT_EQ(menu_->extraTimeLabel->text, "MOVED TO THE NEXT CHECKPOINT!");
    EXPECT_TRUE(menu_->resetingCar) << "its landing is no jump";
    Step(30);
  }
  EXPECT_TRUE(Running());
  menu_->NextParkourCheckpoint();  // the marker stands on the last gate
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  ExpectCarAbove(gates - 1);
  EXPECT_EQ(Saved::Get(keys::Diamond), 10 - gates);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("Parkour", "3")), 1);
  menu_->NextParkourCheckpoint();
  EXPECT_EQ(Saved::Get(keys::Diamond), 10 - gates) << "after the run a skip takes nothing";
}

// During the boost a slide on the drift's open lot grows the score by twice the distance slid.
TEST_F(CityBoostsTest, DoubleDriftPointsGrowTwiceAsFastWhileTheBoostRuns) {
  Saved::Set(keys::Diamond, 1);
  StartAt("DriftExtreme", "0", "DRIFT-X");
  menu_->DoubleDrift();
  EXPECT_EQ(menu_->driftMultiplier, 2);
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  EXPECT_FALSE(Shown(menu_->doubleDriftButton));
  EXPECT_TRUE(Shown(menu_->doubleDriftParent));
  EXPECT_FLOAT_EQ(menu_->doubleDriftSlider->value(), 1);

  Transform& car = TheManager::carObject->transform();
  car.set_position({60, 0.3f, -84});  // the open lot between the avenues
  car.set_rotation(Quaternion::identity);
  Step(30);
  menu_->gasButton->OnPress(true);
  Step(150);
  menu_->rightButton->OnPress(true);
  menu_->handBrakeButton->OnPress(true);
  float slid = 0, grown = 0;
  for (int k = 0; k < 90; ++k) {
    const bool open = menu_->driftActivated;
    const Vector3 from = menu_->prevDriftPoint;
    const float score = menu_->scoreToShow;
    Step(1);
    if (!open || !menu_->driftActivated || !car_->isDrifting()) continue;
    slid += Vector3::Distance(from, menu_->prevDriftPoint);
    grown += menu_->scoreToShow - score;
  }
  menu_->handBrakeButton->OnPress(false);
  menu_->rightButton->OnPress(false);
  menu_->gasButton->OnPress(false);
  ASSERT_GT(slid, 3) << "metres slid while the car reported drifting";
  EXPECT_NEAR(grown / slid, 2, 0.01f);
  EXPECT_NEAR(menu_->doubleDriftSlider->value(), 1 - 4.5f / 10, 0.05f) << "it drains over 10 s";

  Step(60 * 6);  // the boost's 10 s are up
  EXPECT_EQ(menu_->driftMultiplier, 1);
  EXPECT_TRUE(Shown(menu_->doubleDriftButton));
  EXPECT_FALSE(Shown(menu_->doubleDriftParent));
  EXPECT_NEAR(menu_->doubleDriftSlider->value(), 0, 1e-4f);
}

// However the run ends, the boost stops and the multiplier is 1 again.
class CityDoubleDriftEndTest : public CityBoostsTest,
                               public ::testing::WithParamInterface<std::string> {};

TEST_P(CityDoubleDriftEndTest, TakesTheBoostBack) {
  TheManager::currentNitroLevel = 1;
  Saved::Set(keys::Diamond, 1);
  StartAt("DriftExtreme", "0", "DRIFT-X");
  menu_->DoubleDrift();
  ASSERT_EQ(menu_->driftMultiplier, 2);
  const RoutineHandle boost = menu_->doubleDriftCo;
  Step(60);
  const std::string& end = GetParam();
  if (end == "failure") {
    menu_->timerClass->time = 0.004f;
    Step(1);
  } else if (end == "success") {
    menu_->currentDriftPoints = float(menu_->requiredPointsToComplete);
    menu_->SetDriftExtremeDashboard();
  } else {
    menu_->LeaveButton();
    Step(30);
  }
  EXPECT_FALSE(Running());
  EXPECT_EQ(menu_->driftMultiplier, 1);
  EXPECT_FALSE(Scheduler::IsRunning(boost));
  EXPECT_FALSE(Shown(menu_->doubleDriftParent));
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, CityDoubleDriftEndTest,
                         ::testing::Values("failure", "success", "leave"));

TEST_F(CityBoostsTest, ARetryAfterAFailedDriftRunCountsDownOnNormalGrip) {
  TheManager::currentNitroLevel = 1;
  StartAt("StreetShow", "4", "STREET-X");
  menu_->timerClass->time = 0.004f;
  Step(1);
  ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Failed);
  // As a failed drift run leaves it: drift friction on from GO to the failure.
  menu_->runEvent.eventType = "DriftExtreme";
  TheManager::driftExtremeMode = TheManager::driftMode = true;
  Step(2);
  ASSERT_TRUE(car_->driftExtremeMode);
  menu_->RetryButton();
  EXPECT_FALSE(TheManager::driftExtremeMode);
  EXPECT_FALSE(TheManager::driftMode);
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "3"; }, 200));
  EXPECT_FALSE(car_->driftExtremeMode) << "the countdown runs on normal grip";
  EXPECT_FALSE(car_->driftMode);
}

// The drift challenge's own button: the boost hides it for its 10 s and brings it back.
TEST_F(CityBoostsTest, TheDriftButtonDoublesForTenSecondsInADriftRun) {
  Saved::Set(keys::Diamond, 1);
  StartAt("DriftExtreme", "0", "DRIFT-X");
  EXPECT_EQ(menu_->driftMultiplier, 1);
  ASSERT_TRUE(Shown(menu_->doubleDriftButton));
  Click("UI Root/Screen/Challenge/DoubleDriftButton");
  Step(1);
  EXPECT_EQ(menu_->driftMultiplier, 2);
  EXPECT_FALSE(Shown(menu_->doubleDriftButton)) << "it cannot overlap itself";
  EXPECT_TRUE(Shown(menu_->doubleDriftParent));
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  Step(60 * 10 + 5);
  EXPECT_EQ(menu_->driftMultiplier, 1);
  EXPECT_TRUE(Shown(menu_->doubleDriftButton));
  EXPECT_FALSE(Shown(menu_->doubleDriftParent));
  EXPECT_TRUE(Running());
}

}  // namespace game::tests
