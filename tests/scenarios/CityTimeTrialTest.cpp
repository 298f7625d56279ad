// One time trial as the player plays it: an input script drives to the starter ahead of the
// car, presses start, holds the pedal through the countdown and drives the gates; the results,
// the store after a kill, the way back to free roam, a cancel and a timer that runs out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CityStatus.h"
#include "driving/Controls.h"
#include "driving/TimerObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"
#include "services/Advertisements.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

namespace {
// Plays a time trial through scripted button presses and checks what the menu controller, the car
// and the saved store hold after a win, a cancel and a timeout. The fixture's two helpers cover
// the shared way in and depend on their order: DriveInAndStart brings the car to the starter and
// leaves the run counting down, and CountDownHoldingThePedal carries on from there to GO. The
// tests then drive with the pedal still held, leave, or shorten the timer. Outcomes are read from
// the menu controller, money and levels from Saved.
const std::string kGas = "UI Root/Screen/Hud/GamePlayParent/GasButton";
const std::string kBrake = "UI Root/Screen/Hud/GamePlayParent/BrakeButton";
const std::string kStart =
    "UI Root/Screen/Challenge/EventTriggerParent/FirstParent/StartEventButton";
const std::string kNoThanks = "UI Root/Screen/Challenge/FinishedParent/DoubleCashNoThanks";
}  // namespace

class CityTimeTrialTest : public CityWorld {
 protected:
  // Both pointers are taken after EnterCity has put the test in the city; they are plain pointers
  // that own nothing.
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
    car_ = TheManager::vehicleController.get();
  }

  // Drives up to the time-trial starter ahead of the start, stops in it and presses start.
  void DriveInAndStart() {
    // The starter lies ahead of the car, so holding the pedal is enough to reach it, and the card
    // opening is the signal to brake. 600 frames allow 10 s.
    Play("{\"press\": \"" + kGas + "\"}");
    ASSERT_TRUE(StepUntil([&] { return Shown(menu_->eventTriggerParent); }, 600))
        << "the car never reached the starter";
    Play("{\"lift\": \"" + kGas + "\"}, {\"press\": \"" + kBrake + "\"}");
    // A second and a half of braking must stop the car before it rolls out of the starter, as the
    // card has to be still open when the start button is clicked.
    Step(90);
    Play("{\"lift\": \"" + kBrake + "\"}");
    Step(2);
    ASSERT_TRUE(Shown(menu_->eventTriggerParent)) << "the car stopped inside the starter";
    EXPECT_EQ(menu_->eventTitleLabel->text, "TIME TRIAL");
    EXPECT_EQ(menu_->winCashLabel->text, "500");
    Play("{\"click\": \"" + kStart + "\"}");
    Step(1);
    // The outcome is Running from the start press on, so it covers the countdown too and does not
    // mean that the car may drive yet.
    ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
    EXPECT_EQ(menu_->runEvent.eventType, "TimeTrial");
  }
  // From the start press to GO, holding the pedal once the countdown shows "1".
  void CountDownHoldingThePedal() {
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "1"; }, 400));
    EXPECT_FALSE(car_->canControl) << "no control before GO";
    EXPECT_EQ(menu_->timeTrialTimerLabel->text, "01:00:00") << "the full time shows, unmoving";
    // Pressed while the car still has no control. The checks after GO then show that a pedal
    // already down takes effect without a new press.
    Play("{\"press\": \"" + kGas + "\"}");
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 120));
    EXPECT_TRUE(car_->canControl);
    EXPECT_GT(menu_->gasButton->input, 0);
    EXPECT_FLOAT_EQ(PlayerDriver::Current()->controls.throttle, menu_->gasButton->input)
        << "the held pedal drives off";
  }
  MenuController* menu_ = nullptr;
  VehicleController* car_ = nullptr;
};

TEST_F(CityTimeTrialTest, AScriptedRunWinsAndTheWinSurvivesAKill) {
  // The process id keeps test processes running at the same time out of each other's store; an old
  // directory of the same name is cleared first.
  const auto dir =
      std::filesystem::temp_directory_path() / ("citydrive-timetrial-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Prefs::Open(dir).ok());
  Saved::Set(keys::Cash, 1000);
  Prefs::Save();

  DriveInAndStart();
  CountDownHoldingThePedal();
  EXPECT_NE(CityStatusLine().find(" challenge=TimeTrial3 left="), std::string::npos)
      << CityStatusLine();
  // Stops at any outcome within 2400 frames, or 40 s. The trial's clock holds 60 s, so the time
  // running out cannot be what ends this wait.
  ASSERT_TRUE(
      StepUntil([&] { return menu_->runOutcome != MenuController::RunOutcome::Running; }, 60 * 40))
      << "gates passed: " << menu_->completedCheckpointLabel->text;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(menu_->completedCheckpointLabel->text, "3");
  EXPECT_NE(CityStatusLine().find("outcome=won"), std::string::npos);
  EXPECT_EQ(Saved::Get(keys::Cash), 1500);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("TimeTrial", "3")), 1);
  EXPECT_EQ(Saved::Get(keys::TotalWin), 1);
  EXPECT_EQ(Saved::Get(keys::TotalLose), 0);

  Prefs::Close();  // killed on the results screen, before the store's own autosave
  // Reading from the reopened directory shows that the win was stored without help: the test saves
  // the starting cash but calls no save after the win.
  ASSERT_TRUE(Prefs::Open(dir).ok());
  EXPECT_EQ(Saved::Get(keys::Cash), 1500);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("TimeTrial", "3")), 1);
  Prefs::UseMemory();
  std::filesystem::remove_all(dir);
}

TEST_F(CityTimeTrialTest, TheResultsCountUpAndContinueReturnsToFreeRoamWithTheNextLevel) {
  DriveInAndStart();
  CountDownHoldingThePedal();
  ASSERT_TRUE(
      StepUntil([&] { return menu_->runOutcome == MenuController::RunOutcome::Won; }, 60 * 40));
  Play("{\"lift\": \"" + kGas + "\"}");
  Step(12);
  EXPECT_TRUE(Shown(menu_->finishedParent)) << Errors();
  EXPECT_FALSE(Shown(menu_->timerObject)) << "the timer stops with the win";
  ASSERT_TRUE(menu_->timerClass);
  const float clock = menu_->timerClass->time;
  Time::set_timeScale(0);  // the results work with the clock stopped
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->finishedTotalParent); }, 60 * 5));
  // The prize is in the store already and the label lags behind it: with 1500 saved it would still
  // show 1,000 until the count runs.
  EXPECT_EQ(menu_->cashLabel->text, Format(Saved::Get(keys::Cash) - 500, "n0"))
      << "before the count";
  // 2.2 s at 60 frames a second is 132 steps, which lands in mid-count, so the label must be
  // neither at its start nor at its end.
  Step(132);  // 1.2 s to the count-up, then 1 s of its 2 s
  EXPECT_NE(menu_->finishedCashLabel->text, "0");
  EXPECT_NE(menu_->finishedCashLabel->text, "500");
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->doubleCashButtonParent); }, 60 * 5));
  EXPECT_EQ(menu_->finishedCashLabel->text, "500");
  EXPECT_EQ(Errors().find(" has no "), std::string::npos)
      << "every tween the finish and the results play is in the scene: " << Errors();
  EXPECT_EQ(menu_->cashLabel->text, Format(Saved::Get(keys::Cash), "n0"));
  ASSERT_TRUE(menu_->timerClass);
  EXPECT_EQ(menu_->timerClass->time, clock) << "the stopped timer cannot fail the win";
  ASSERT_TRUE(Advertisements::Instance && Advertisements::Instance->IsRewardedRedy());
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->doubleCashNoThanks); }, 60 * 5));
  EXPECT_EQ(menu_->sameEventList.size(), 6u) << "the other time trials, on offer next";

  Play("{\"click\": \"" + kNoThanks + "\"}");  // continue: the lowest other time trial is offered
  Step(2);
  ASSERT_TRUE(menu_->nextEventProperties);
  EXPECT_EQ(menu_->nextEventProperties->eventNo, "0");
  EXPECT_TRUE(Shown(menu_->continueRacingBtnObj));
  menu_->FinishedContinue();  // declined: back to free roam
  Step(30);
  EXPECT_FALSE(Shown(menu_->finishedParent));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Shown(TheManager::currentEventParent));
  EXPECT_TRUE(Shown(menu_->freeroamParent));
  EXPECT_FALSE(menu_->timeTrialParent);
  EXPECT_FALSE(menu_->checkpointCollider);
  // The next level keeps the number 3. A count of 0 would mean that no new starter came, 2 that
  // the old one was left beside it.
  int nextLevel = 0;
  for (const auto& record :
       TheManager::currentEventParent->GetComponentsInChildren<EventProperties>(true))
    if (record->eventType == "TimeTrial" && record->eventNo == "3") ++nextLevel;
  EXPECT_EQ(nextLevel, 1) << "the next level's starter stands in the old one's place";
}

TEST_F(CityTimeTrialTest, LeavingDuringTheCountdownIsBackInFreeRoam) {
  DriveInAndStart();
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "2"; }, 400));
  menu_->LeaveButton();
  Step(30);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Cancelled);
  EXPECT_FALSE(menu_->timeTrialParent);
  EXPECT_FALSE(menu_->checkpointCollider);
  EXPECT_FALSE(menu_->timerObject);
  EXPECT_TRUE(Shown(TheManager::currentEventParent));
  EXPECT_TRUE(Shown(menu_->freeroamParent));
  EXPECT_FALSE(Shown(menu_->starterWaitParent));
  EXPECT_TRUE(car_->canControl);
  EXPECT_EQ(Time::timeScale(), 1);
  // A countdown still alive would move the label past 2 during these five seconds, so the
  // unchanged text shows that nothing goes on counting after the cancel.
  Step(60 * 5);
  EXPECT_EQ(menu_->starterWaitLabel->text, "2") << "the countdown stopped with the cancel";
  EXPECT_FALSE(Shown(menu_->finishedParent));
}

TEST_F(CityTimeTrialTest, TimeRunningOutFailsOnceAndTheLastGateThenFinishesNothing) {
  TheManager::currentNitroLevel = 1;  // no nitro-for-a-video offer: straight to the buttons
  DriveInAndStart();
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 400));
  ASSERT_TRUE(menu_->timerClass);
  // Less than one frame of time is left, so the next step fails the run.
  menu_->timerClass->time = 0.004f;
  Step(1);
  EXPECT_EQ(menu_->timeTrialTimerLabel->text, "00:00:00");
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Failed);
  EXPECT_FALSE(Shown(menu_->timerObject));

  const int cash = Saved::Get(keys::Cash);
  const int gates = static_cast<int>(menu_->checkpoints.size());
  // The index is put on the last gate by hand: with n gates that is n - 1, and moving on must
  // leave it there, as n would lie outside the list.
  menu_->currentCheckpointNumber = gates - 1;  // at the last gate with the time gone
  menu_->MoveCheckpointCollider();
  EXPECT_EQ(menu_->currentCheckpointNumber, gates - 1) << "no gate past the end";
  menu_->FinishedEvent();
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Failed);
  EXPECT_EQ(Saved::Get(keys::Cash), cash) << "a failed run pays nothing";
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->finalButtonsParent); }, 60 * 5));
  EXPECT_TRUE(Shown(menu_->eventFailedParent));
  EXPECT_EQ(Saved::Get(keys::TotalLose), 1);

  menu_->RetryButton();  // the same starter again, from a stopped clock
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(Shown(menu_->finishedParent));
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "3"; }, 400));
  EXPECT_EQ(Time::timeScale(), 1) << "the set-up gives the clock back";
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 400));
  ASSERT_TRUE(menu_->timerClass);
  // The retry runs on nearly the full 60 s again, not on the spent time of the failed run.
  EXPECT_GT(menu_->timerClass->time, 59);
  EXPECT_EQ(menu_->currentCheckpointNumber, 0);
  // Already 2 while the retry is undecided: the loss is counted before the run ends. The scripted
  // win above finishes with 0, so a win leaves no loss behind.
  EXPECT_EQ(Saved::Get(keys::TotalLose), 2);
}

}  // namespace game::tests
