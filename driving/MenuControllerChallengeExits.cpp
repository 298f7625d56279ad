// The ways out of a challenge: continue after the results (with the next challenge of the same
// kind on offer), retry, leave, the full clean-up and their interstitial gates; what goes of the
// run's course and dashboard is its kind's.
#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"

namespace game {

using namespace challenge_widgets;
using challenge_steps::DestroyAndForget;

namespace {
// Ends a challenge by one of several ways: on to the next of the same kind, back to free roam
// after the results, a retry, or leaving, which runs LeaveChallenge and then CancelEvent. Online,
// the continue, retry, leave and cancel entries leave the room and return before any of the
// offline clean-up. What belongs to the course is handed to RunKind, which reads runEvent, so it
// must be called before StartEvent overwrites that record.
void LeaveRoom() {
  if (OnlineSessionManager::Instance) OnlineSessionManager::Instance->CancelMultiplayer();
}
}  // namespace

void MenuController::FinishedContinue() {
  if (TheManager::onlineMode) {
    Log::Debug("OnlineExit");
    LeaveRoom();
    return;
  }
  Log::Debug("OfflineExit");
  // Only the first entry is looked at; if it is empty, the player goes back to free roam even when
  // others follow.
  if (!sameEventList.empty() && RunKind().offersNextOfKind() && sameEventList.front()) {
    nextEventProperties = sameEventList.front();
    // Making the next challenge the current record is what lets ContinueRacingBtn start it through
    // a plain retry.
    eventProperties = nextEventProperties;
    TheManager::AlphaTweener(continueNoThanks);
    Show(continueRacingBtnObj, true);
    TheManager::ScaleTweener(continueRacingBtnObj);
    Show(doubleCashButtonParent, false);
    Show(doubleCashButtonOnlineParent, false);
    Show(doubleCashNoThanks, false);
    StartCoroutine(FinishedContinueNoThanks());
    Log::Debug("eventProperties  Cont : " + eventProperties->eventNo);
  } else {
    nextEventProperties = {};
    Show(continueRacingBtnObj, false);
    Show(doubleCashNoThanks, false);
    StartCoroutine(FinishedContinueCo());
  }
  // Cleared on both offline paths, so an offer is never carried over to a later result.
  sameEventList.clear();
}

Routine MenuController::FinishedContinueNoThanks() {
  co_await Wait(1.5f);
  Show(continueNoThanks, true);
  SetChildText(continueNoThanks, "No Thanks");
}

// Takes the retry path: BeforeRetry clears the finished run, and StartEvent then copies the next
// challenge from eventProperties.
void MenuController::ContinueRacingBtn() {
  Show(continueRacingBtnObj, false);
  Show(continueNoThanks, false);
  Show(doubleCashNoThanks, false);
  RetryButton();
}

Routine MenuController::FinishedContinueCo() {
  Log::Debug("FinishedContinueCo");
  Show(continueRacingBtnObj, false);
  Show(faderpanel, true);
  Show(faderEvent, false);
  Show(flashEventContinue, true);
  TheManager::AlphaTweener(flashEventContinue);
  // Disabled before the wait, so a second press cannot start this routine twice.
  Enable(eventFinishedContinueButton, false);
  // Real time, because the game may still be at time scale 0 here; the scale goes back to 1
  // further down.
  co_await WaitRealtime(0.2f);

  eventMenu = false;
  EnableCarSounds(true);
  DestroyAndForget(nextLeagueIcon);
  UseTPSCamera();
  Show(topBarParent, false);
  Enable(openMarketButton, true);
  Show(rewardedVideoGameplayButtonObject, !TheManager::rewardedGameplayWatched);
  Time::set_timeScale(1);
  ShowTrafficCars(true);
  SetActiveAllButtons(true);
  DestroyAndForget(checkpointCollider);
  Show(gamePlayParent, true);
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  Show(finishedParent, false);
  Show(TheManager::currentEventParent, true);
  Show(freeroamParent, true);
  // The kind removes its own course and dashboard after the shared panels have been switched over.
  RunKind().ContinueToFreeRoam(*this);
  Show(pauseChallangeParent, false);
  Show(pauseFreeroamParent, true);
  CheckFirstChallangesCompleted();
  ResetCarInputs();
  Resources::UnloadUnusedAssets();
  // The interstitial gate comes last, when free roam is fully restored behind it.
  RunExitGate(kContinueGate);
}

// Online there is no retry: the button leaves the room instead.
void MenuController::RetryButton() {
  if (TheManager::onlineMode) {
    LeaveRoom();
    RunExitGate(kOnlineExitGate);
    return;
  }
  Time::set_timeScale(0);
  EnableCarSounds(true);
  UseTPSCamera();
  Enable(retryEventButton, false);
  Enable(leaveEventbutton, false);
  Show(eventFailedParent, false);
  Show(eventFailedButtonsParent, false);
  Show(finishedParent, false);
  Show(firstParent, false);
  RunExitGate(kRetryGate);
  // RunKind still names the run just ended here. After StartEvent it may name another challenge,
  // and the old course would be cleared by the wrong one.
  RunKind().BeforeRetry(*this);
  StartEvent();
}

void MenuController::LeaveButton() {
  if (TheManager::onlineMode) {
    LeaveRoom();
    RunExitGate(kOnlineExitGate);
    return;
  }
  Show(nosParent, TheManager::currentNitroLevel > 0);
  StartCoroutine(LeaveChallenge());
}

// Both buttons are disabled before the wait, so the player cannot retry or leave again during the
// flash. Some steps are repeated in CancelEvent, which can also be called on its own.
Routine MenuController::LeaveChallenge() {
  Show(faderpanel, true);
  Show(faderEvent, false);
  Show(flashEventContinue, true);
  TheManager::AlphaTweener(flashEventContinue);
  Enable(retryEventButton, false);
  Enable(leaveEventbutton, false);
  co_await WaitRealtime(0.2f);
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(true);
  TheManager::dontApplyDownforce = false;
  Show(eventFailedParent, false);
  Show(eventFailedButtonsParent, false);
  Show(finishedParent, false);
  EnableCarSounds(true);
  UseTPSCamera();
  CancelEvent();
  eventMenu = false;
  // The billboards are moved 1000 units up rather than switched off.
  if (billboardAdsRoot) billboardAdsRoot->transform().set_position({0, 1000, 0});
}

// Needs no particular state: it works during the set-up, the countdown, the run or after a
// failure.
void MenuController::CancelEvent() {
  if (TheManager::onlineMode) {
    LeaveRoom();
    return;
  }
  // The result is ignored, unlike in JudgePointsAtGate, because the clean-up must run even if the
  // run had already ended.
  EndRun(RunOutcome::Cancelled);
  // Stops the double drift routine and puts its multiplier back to 1, which that routine does
  // itself only if it runs to its end.
  StopRunClocks();
  const auto& car = TheManager::vehicleController;
  Show(nosParent, TheManager::currentNitroLevel > 0);
  if (car) car->set_enabled(true);
  eventMenu = false;
  TheManager::dontApplyDownforce = false;
  Time::set_timeScale(1);
  if (gpm) Show(gpm->detailAreasParent, true);
  activateWrongWay = false;
  ShowTrafficCars(true);
  if (gpm) Show(gpm->cashParent, true);
  SetActiveAllButtons(true);
  // A countdown left running would go on to show its numbers and press the gas in free roam.
  if (countdownCo) StopCoroutine(countdownCo);
  countdownCo = {};
  DestroyAndForget(checkpointCollider);
  Show(starterWaitParent, false);
  Show(gamePlayParent, true);
  Show(TheManager::currentEventParent, true);
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  Show(finishedParent, false);
  Show(freeroamParent, true);
  // Stopped before the kind's Cancel, so the set-up cannot go on building a course that is being
  // removed.
  if (eventCo) StopCoroutine(eventCo);
  eventCo = {};

  RunKind().Cancel(*this);
  Show(leaveEventButton, false);
  Show(pauseChallangeParent, false);
  Show(pauseFreeroamParent, true);
  ResetCarInputs();
  // Needed when the countdown was stopped before GO, as it had switched control off.
  if (car) car->canControl = true;
  Resources::UnloadUnusedAssets();
  RunExitGate(kCancelGate);
  if (billboardAdsRoot) billboardAdsRoot->transform().set_position({0, 1000, 0});
}

void MenuController::ShowRacingContinue() {
  Show(doubleCashNoThanks, false);
  Show(doubleCashButtonParent, false);
  Show(continueRacingBtnObj, false);
  Show(doubleCashButtonOnlineParent, false);
  TheManager::AlphaTweener(continueNoThanks);
  SetChildText(continueNoThanks, "No Thanks");
}

// Builds text such as " challenge=A7 outcome=won", with a leading space so it can be appended to a
// line. It is empty before the first run, and the time left appears only while a run with a timer
// is going.
std::string MenuController::ChallengeStatus() const {
  if (runOutcome == RunOutcome::None) return "";
  // Indexed by the enum's value, so the words must stay in the order of RunOutcome; the first is
  // never printed, as None returns above.
  static const char* const kOutcome[] = {"", "running", "won", "failed", "cancelled"};
  std::string line = " challenge=" + runEvent.eventType + runEvent.eventNo;
  if (runOutcome == RunOutcome::Running && timerClass)
    line += " left=" + TimerText(timerClass->time);
  return line + " outcome=" + kOutcome[static_cast<int>(runOutcome)];
}

}  // namespace game
