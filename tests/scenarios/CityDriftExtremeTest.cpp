// Drift challenges in the city: a timed drift passes the moment its points are reached and only
// once, a gate drift only at its last gate, the countdown always runs on normal friction (also
// on a retry after a failure) and drift friction comes on with GO; a crash loses the drift.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/TimerObject.h"
#include "platform/runtime/Time.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

class CityDriftExtremeTest : public CityChallengeRun {
 protected:
  // A finished drift of `points`, as the drift scoring closes it.
  void Drift(float points) {
    menu_->scoreType = "drift";
    menu_->scoreToShow = points;
    menu_->FinishedScore();
  }
  void ExpectDriftFriction(bool on) {
    EXPECT_EQ(TheManager::driftExtremeMode, on);
    EXPECT_EQ(TheManager::driftMode, on);
    EXPECT_EQ(car_->driftMode, on);
    EXPECT_EQ(car_->driftExtremeMode, on);
  }
};

TEST_F(CityDriftExtremeTest, ATimedDriftPassesAtOnceAndOnlyOnce) {
  Saved::Set(keys::Cash, 100);
  DriveInAndStart(Starter("DriftExtreme", "0"), "DRIFT-X");
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "2"; }, 400));
  ExpectDriftFriction(false);
  EXPECT_TRUE(Shown(menu_->driftExtremeTimeParent));
  EXPECT_FALSE(Shown(menu_->driftExtremeCheckpointParent));
  EXPECT_EQ(menu_->driftExtremeTimerLabel->text, "01:00:00");
  EXPECT_EQ(menu_->driftExtremeRequiredPointsLabel->text, "1,000");
  EXPECT_TRUE(menu_->checkpoints.empty()) << "a timed drift hands over no gates";
  ASSERT_TRUE(menu_->driftExtremeParent);
  const auto& gate0 = menu_->driftExtremeParent->transform().GetChild(0);
  EXPECT_LT(Vector3::Distance(TheManager::carObject->transform().position(), gate0->position()), 1)
      << "the car starts on the lot's first gate";
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 400));
  ExpectDriftFriction(true);
  ASSERT_TRUE(menu_->timerClass);
  EXPECT_TRUE(Shown(menu_->doubleDriftButton));

  menu_->MoveCheckpointCollider();  // a stray marker contact has no gates to advance
  EXPECT_EQ(menu_->currentCheckpointNumber, 0);
  Drift(600);
  EXPECT_FLOAT_EQ(menu_->driftExtremeSlider->value(), 0.6f);
  EXPECT_EQ(menu_->driftExtremeCurrentPointsLabel->text, "600");
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  Drift(400);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(Saved::Get(keys::Cash), 600);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("DriftExtreme", "0")), 1);
  ExpectDriftFriction(false);
  menu_->driftEventMode = true;  // drifts that keep scoring after the pass
  Drift(2000);
  EXPECT_EQ(Saved::Get(keys::Cash), 600) << "paid once";
  EXPECT_EQ(Saved::Get(keys::TotalWin), 1);
}

// A start clears what the last challenge left: its timer goes, and the progress bar shows for a
// timed drift and hides for a gate drift.
TEST_F(CityDriftExtremeTest, AStartDropsTheLastTimerAndShowsTheProgressBarByTheDriftsMode) {
  struct Case {
    const char* number;
    bool gates, bar;
  } cases[] = {{"0", false, true}, {"1", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Ref<EventProperties> starter = Starter("DriftExtreme", c.number);
    ASSERT_TRUE(starter);
    ASSERT_EQ(starter->driftCheckpointMode, c.gates);
    const Ref<GameObject> stale = GameObject::Create("LastTimer");
    menu_->timerObject = stale;
    menu_->eventLoadingParent->SetActive(!c.bar);
    menu_->eventProperties = starter;
    menu_->StartEvent();
    Step(1);
    EXPECT_FALSE(stale) << "the last challenge's timer is gone";
    EXPECT_EQ(menu_->eventLoadingParent->activeSelf(), c.bar);
    menu_->LeaveButton();
    Step(30);
  }
}

TEST_F(CityDriftExtremeTest, AGateDriftIsJudgedOnlyAtItsLastGate) {
  struct {
    float points;
    MenuController::RunOutcome outcome;
  } cases[] = {{999, MenuController::RunOutcome::Failed},  // one point short, then a pass
               {1500, MenuController::RunOutcome::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    DriveInAndStart(Starter("DriftExtreme", "1"), "DRIFT-X");
    UntilGo();
    EXPECT_TRUE(Shown(menu_->driftExtremeCheckpointParent));
    EXPECT_TRUE(menu_->activateWrongWay);
    ASSERT_EQ(menu_->checkpoints.size(), 4u);
    EXPECT_EQ(menu_->driftTotalCheckpointsLabel->text, "4");
    Drift(c.points);
    EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running)
        << "points alone pass nothing";
    for (int k = 0; k < 3; ++k) menu_->MoveCheckpointCollider();
    EXPECT_EQ(menu_->driftCurrentCheckpointLabel->text, "3");
    EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
    menu_->MoveCheckpointCollider();
    EXPECT_EQ(menu_->runOutcome, c.outcome);
    Step(60 * 6);
    menu_->LeaveButton();
    Step(30);
    EXPECT_FALSE(menu_->driftExtremeParent);
  }
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("DriftExtreme", "1")), 1);
}

TEST_F(CityDriftExtremeTest, ARetryAfterTheTimeRanOutCountsDownOnNormalFriction) {
  TheManager::currentNitroLevel = 1;  // no nitro-for-a-video offer: straight to the buttons
  DriveInAndStart(Starter("DriftExtreme", "0"), "DRIFT-X");
  UntilGo();
  ASSERT_TRUE(menu_->timerClass);
  menu_->timerClass->time = 0.004f;
  Step(1);
  ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Failed);
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->finalButtonsParent); }, 60 * 5));

  menu_->RetryButton();
  ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "3"; }, 400));
  ExpectDriftFriction(false);
  EXPECT_FLOAT_EQ(menu_->currentDriftPoints, 0);
  UntilGo();
  ExpectDriftFriction(true);
  EXPECT_GT(menu_->timerClass->time, 59);
}

TEST_F(CityDriftExtremeTest, AnOnlineTimedDriftNeverAdvancesThroughGatesLeftFromEarlier) {
  TheManager::onlineMode = true;
  const Ref<GameObject> holder = GameObject::Create("OnlineDrift");
  const auto record = holder->AddComponent<EventProperties>();
  record->eventType = "DriftExtreme";
  record->eventNo = "0";
  record->time = 60;
  record->requiredPointsToComplete = 1000;
  record->driftCheckpointMode = false;
  menu_->eventPropertiesOnline = record;
  for (int k = 0; k < 3; ++k) menu_->checkpoints.push_back(GameObject::Create("OldGate"));
  menu_->currentCheckpointNumber = 1;  // an earlier course's gates, part driven

  menu_->runOutcome = MenuController::RunOutcome::Running;  // as the online event start sets it
  menu_->eventCo = menu_->StartCoroutine(menu_->StartDriftExtreme(true));
  UntilGo();
  EXPECT_TRUE(menu_->checkpoints.empty());
  EXPECT_FALSE(menu_->checkpointCollider) << "a timed drift marks no gate";
  ExpectDriftFriction(true);
  for (int k = 0; k < 3; ++k) menu_->MoveCheckpointCollider();
  EXPECT_EQ(menu_->currentCheckpointNumber, 0);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  Drift(static_cast<float>(menu_->requiredPointsToComplete));  // the room's course sets it
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  TheManager::onlineMode = false;
}

TEST_F(CityDriftExtremeTest, ACrashLosesTheRunningDrift) {
  menu_->scoreToShow = 420;
  menu_->scorePopupParent->SetActive(true);
  menu_->CollidedCar();
  EXPECT_EQ(menu_->scoreTypeLabel->text, "LOST!");
  EXPECT_EQ(menu_->scoreTypeLabel->color, Color::red);
  EXPECT_EQ(menu_->scoreLabel->color, Color::red);
  EXPECT_FLOAT_EQ(menu_->scoreToShow, 0);
  EXPECT_TRUE(menu_->collidedDrifting);
  Step(62);
  EXPECT_FALSE(menu_->collidedDrifting);
  EXPECT_FALSE(Shown(menu_->scorePopupParent));
  EXPECT_TRUE(menu_->scorePopupDisabled);
}

}  // namespace game::tests
