// Entering a challenge starter, a starter's info panel, starting a challenge (the kind's title
// and set-up) and the shared 3-2-1-GO countdown.
#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeWidgets.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace challenge_widgets;
using challenge_steps::DestroyAndForget;

// Takes the player from a starter's card to a running challenge. The card is filled from
// eventProperties; StartEvent copies that record into runEvent, clears the previous run's
// leftovers with OpenEventStart and then lets StartSetUp launch the kind's set-up routine. That
// order matters, because OpenEventStart stops whatever eventCo holds and would stop the new set-up
// too. CountDownChallenge is the shared countdown, which holds the car until GO.
void MenuController::ActivateEventTriggerParent() {
  // OpenEventStart disables this button, so each new card has to enable it again.
  Enable(startEventButton, true);
  if (!eventProperties) return;
  SetText(winCashLabel, Format(eventProperties->cashReward, "n0"));
  Show(bestScoreParent, false);  // the card takes the middle of the screen
  FadeIn(eventTriggerParent);
  Show(firstParent, true);
  if (firstTitlePivot) firstTitlePivot->transform().set_localPosition({0, 0, 0});
  SetAlpha(firstParent, 1);
  // A kind without an entry title leaves the label's text as it was.
  if (const char* title = ChallengeKindNamed(eventProperties->eventType).entryTitle())
    SetText(eventTitleLabel, title);
}

// Hides the card only; eventProperties stays set.
void MenuController::CancelEventTrigger() {
  Show(adEventTimerParent, false);
  Show(eventTriggerParent, false);
  Show(topBarParent, false);
}

// Works from the object passed in and does not change eventProperties, so looking at a starter's
// info here does not choose what StartEvent runs.
void MenuController::EventInfo(Ref<GameObject> eventObject) {
  const auto record =
      eventObject ? eventObject->GetComponent<EventProperties>() : Ref<EventProperties>();
  if (record) ChallengeKindNamed(record->eventName).ShowInfo(*this, *eventObject);
}

// RetryButton comes through here too, also for the next challenge of the same kind, which
// FinishedContinue has put into eventProperties by then.
void MenuController::StartEvent() {
  // The run works on a copy: a success destroys the starter the record sits on. A retry of a
  // run whose starter is gone starts from the copy it kept.
  if (eventProperties) {
    runEvent = EventRecord::From(*eventProperties);
    runStarter = eventProperties;
  }
  const EventRecord& run = runEvent;
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->EventStarted(run.eventType, run.eventNo);
  const int level = Saved::Get(keys::ChallengeLevel(run.eventType, run.eventNo));
  // Names the billboard's first face after the run: level 2, type "A" and number "7" give "2A7".
  if (billboardAdsRoot)
    if (const auto board = billboardAdsRoot->transform().GetChild(0))
      if (const auto face = board->GetChild(0))
        face->gameObject().set_name(std::to_string(level) + run.eventType + run.eventNo);

  OpenEventStart();
  StartSetUp(ChallengeKindNamed(run.eventType), false, run.driftCheckpointMode);
  Show(leaveEventButton, true);
  // The loss is counted at the start, so a run left midway is already in the total, and each retry
  // adds another.
  Saved::Add(keys::TotalLose, 1);
}

void MenuController::StartSetUp(const ChallengeKind& kind, bool online, bool gateCourse) {
  if (const char* title = kind.dashboardTitle(online)) SetText(currentDashboardTitleLabel, title);
  if (!kind.hasSetUp(online)) {
    // A kind without a set-up starts no course; the leave button still leaves.
    if (online) Log::Error("StartOnlineEvent: no online set-up for \"" + kind.name() + "\"");
    return;
  }
  runOutcome = RunOutcome::Running;  // a run only where a set-up starts
  // A timer object left from the last run goes unless the kind says it keeps it.
  if (!kind.keepsTimer()) DestroyAndForget(timerObject);
  Show(eventLoadingParent, kind.showsProgress(gateCourse));
  // The handle is kept so that OpenEventStart and CancelEvent can stop a set-up still under way.
  // The routine goes on after this method returns, so the kind object must outlive it.
  eventCo = StartCoroutine(kind.SetUp(*this, online));
}

void MenuController::OpenEventStart() {
  Enable(startEventButton, false);
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(true);
  UseTPSCamera();
  eventMenu = false;
  eventFinished = false;
  Show(starterWaitParent, false);
  // A set-up or countdown left from an earlier run would otherwise go on beside the new one;
  // clearing the handles marks them as stopped.
  if (eventCo) StopCoroutine(eventCo);
  eventCo = {};
  if (countdownCo) StopCoroutine(countdownCo);
  countdownCo = {};
  SetActiveAllButtons(true);
  if (gpm) Show(gpm->cashParent, false);
  Show(faderpanel, true);
  Show(faderEvent, true);
  TheManager::AlphaTweener(faderEvent);
}

Routine MenuController::CountDownChallenge() {
  if (TheManager::onlineMode) co_await Wait(2);
  Show(starterWaitParent, true);
  // Control stays off until GO. If the countdown is stopped in between, whoever stops it must give
  // control back, as CancelEvent does.
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = false;
  // The four clips are loaded together on first use and kept, so testing one stands for all.
  if (!threeClip) {
    threeClip = Resources::Load<AudioClip>("Audios/Three");
    twoClip = Resources::Load<AudioClip>("Audios/Two");
    oneClip = Resources::Load<AudioClip>("Audios/One");
    goClip = Resources::Load<AudioClip>("Audios/Go");
  }
  Show(OnlineLoadingPanel, false);
  DisableBlur();
  co_await Wait(0.5f);
  SetAlpha(gamePlayParent, 1);
  // Plays the clip and pulses both the panel and its label. It captures this, so the controller
  // must live as long as the routine.
  auto count = [this](const Ref<AudioClip>& clip, const char* text) {
    if (effectAudioSource && clip) effectAudioSource->PlayOneShot(clip);
    SetText(starterWaitLabel, text);
    TheManager::AlphaTweener(starterWaitParent);
    TheManager::ScaleTweener(starterWaitParent);
    if (starterWaitLabel) {
      const Ref<GameObject> label(&starterWaitLabel->gameObject());
      TheManager::AlphaTweener(label);
      TheManager::ScaleTweener(label);
    }
  };
  count(threeClip, "3");
  co_await Wait(1);
  count(twoClip, "2");
  co_await Wait(1);
  count(oneClip, "1");
  co_await Wait(1);
  // Control returns with GO, 3.5 s after the start (0.5 + 3 x 1) or 5.5 s online, and the panel
  // goes a second later.
  if (const auto& car = TheManager::vehicleController) {
    car->canControl = true;
    if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  }
  if (gasButton) gasButton->Pressed();
  count(goClip, "GO!");
  co_await Wait(1);
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->RigidIskinematicFinal();
  Show(starterWaitParent, false);
}

}  // namespace game
