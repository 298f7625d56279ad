// Entering a challenge starter, the speed-camera info panel, starting a challenge and the shared
// 3-2-1-GO countdown.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/TimerObject.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TriggerData.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace challenge_widgets;

void MenuController::ActivateEventTriggerParent() {
  Enable(startEventButton, true);
  if (!eventProperties) return;
  SetText(winCashLabel, Format(eventProperties->cashReward, "n0"));
  FadeIn(eventTriggerParent);
  Show(firstParent, true);
  if (firstTitlePivot) firstTitlePivot->transform().set_localPosition({0, 0, 0});
  SetAlpha(firstParent, 1);
  if (const char* title = EntryTitle(eventProperties->eventType)) SetText(eventTitleLabel, title);
}

void MenuController::CancelEventTrigger() {
  Show(adEventTimerParent, false);
  Show(eventTriggerParent, false);
  Show(topBarParent, false);
}

void MenuController::EventInfo(Ref<GameObject> eventObject) {
  const auto record =
      eventObject ? eventObject->GetComponent<EventProperties>() : Ref<EventProperties>();
  if (!record || record->eventName != "SpeedCamera") return;
  const auto camera = eventObject->GetComponent<SpeedCameraKeeper>();
  SetText(fastEventNameLabel, "SPEED CAMERA");
  SetText(fastEventPurposeLabel,
          SpeedLabel(camera ? camera->requiredSpeed : 0, TheManager::mileMultiplier,
                     TheManager::currentSpeedUnit));
  SetText(fastEventCashLabel, std::to_string(record->cashReward));
  Show(fastEventInfoParent, true);
}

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
  if (billboardAdsRoot)
    if (const auto board = billboardAdsRoot->transform().GetChild(0))
      if (const auto face = board->GetChild(0))
        face->gameObject().set_name(std::to_string(level) + run.eventType + run.eventNo);

  OpenEventStart();

  const char* title = DashboardTitle(run.eventType);
  if (title) SetText(currentDashboardTitleLabel, title);
  if (run.eventType == "TimeTrial") {
    runOutcome = RunOutcome::Running;  // a run only where a set-up starts
    if (timerObject) Destroy(timerObject);
    timerObject = {};
    Show(eventLoadingParent, false);
    eventCo = StartCoroutine(StartTimeTrial(false));
  } else if (run.eventType == "Parkour") {
    runOutcome = RunOutcome::Running;
    Show(eventLoadingParent, false);
    eventCo = StartCoroutine(StartParkour());
  } else if (run.eventType == "StreetShow") {
    runOutcome = RunOutcome::Running;
    if (timerObject) Destroy(timerObject);
    timerObject = {};
    Show(eventLoadingParent, true);
    eventCo = StartCoroutine(StartStreetShow());
  } else if (run.eventType == "DriftExtreme") {
    runOutcome = RunOutcome::Running;
    if (timerObject) Destroy(timerObject);
    timerObject = {};
    Show(eventLoadingParent, !run.driftCheckpointMode);  // the progress bar of a timed drift
    eventCo = StartCoroutine(StartDriftExtreme(false));
  } else if (title) {
    Log::Debug("MenuController: the " + run.eventType + " set-up is not built yet");
  }
  Show(leaveEventButton, true);
  Saved::Add(keys::TotalLose, 1);
}

void MenuController::OpenEventStart() {
  Enable(startEventButton, false);
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(true);
  UseTPSCamera();
  eventMenu = false;
  eventFinished = false;
  Show(starterWaitParent, false);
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
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = false;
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
  if (const auto& car = TheManager::vehicleController) {
    car->canControl = true;
    car->handbrakeInput = 0;
  }
  if (gasButton) gasButton->Pressed();
  count(goClip, "GO!");
  co_await Wait(1);
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->RigidIskinematicFinal();
  Show(starterWaitParent, false);
}

}  // namespace game
