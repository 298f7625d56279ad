// Speed cameras and jump ramps: the two challenges without a course. A camera passed fast
// enough freezes the game behind the captured panel and pays at once; a slower pass shows both
// speeds. A ramp passed fast enough arms the next jump, which the jump scoring judges. Their
// two kinds (icons, the camera's info panel, no next challenge after a ramp) close the file.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/EventIcons.h"
#include "challenges/ModeRules.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/MenuController.h"
#include "driving/TriggerData.h"
#include "driving/NOSButton.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/LayoutRect.h"
#include "platform/vehicle/FollowCamera.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace challenge_widgets;

namespace {
const Vector3 kCapturedPivot{0, -0.5f, 0.7f};
constexpr float kFlashSeconds = 0.5f;  // a flash over the running game goes by itself

void RestartTweens(const Ref<GameObject>& object,
                   std::initializer_list<void (*)(const Ref<GameObject>&)> tweens) {
  for (auto tween : tweens) tween(object);
}
void SetWidgetAlpha(const Ref<GameObject>& object, float alpha) {
  if (!object) return;
  if (const auto rect = object->GetComponent<LayoutRect>()) rect->set_alpha(alpha);
}
void ShowWithAlphaTween(const Ref<GameObject>& object) {
  Show(object, true);
  TheManager::AlphaTweener(object);
}
void PutCameraPivot(const Vector3& local) {
  if (!TheManager::vehicleCamera) return;
  if (const auto pivot = TheManager::vehicleCamera->transform().Find("Pivot"))
    pivot->set_localPosition(local);
}
}  // namespace

void MenuController::PlaySpeedCapturedSound() {
  if (!speedCapturedClip) speedCapturedClip = Resources::Load<AudioClip>("Audios/SpeedCaptured");
  if (effectAudioSource && speedCapturedClip) effectAudioSource->PlayOneShot(speedCapturedClip);
}

void MenuController::SpeedCamera() {
  SpeedCameraAt(vehicleController ? vehicleController->speed() : 0);
}

void MenuController::SpeedCameraAt(float speed) {
  currentSpeed = speed;
  if (!eventProperties) return;
  const EventRecord record = EventRecord::From(*eventProperties);
  if (currentSpeed >= requiredSpeed) {
    if (AnalyticsManager::Instance)
      AnalyticsManager::Instance->EventStarted(record.eventType, record.eventNo);
    UseTPSCamera();
    if (TheManager::vehicleCamera) TheManager::vehicleCamera->SetShake(false);
    Time::set_timeScale(0);
    // The capture is a whole run: it pays, raises the level and swaps the camera for the next
    // level's through the one save every challenge uses.
    const Ref<GameObject> cameraTrigger(&eventProperties->gameObject());
    runEvent = record;
    runStarter = eventProperties;
    runOutcome = RunOutcome::Won;
    SaveEvent();
    PlaySpeedCapturedSound();
    CheckForNextLeague();
    ClearForSpeedCard();
    ShowWithAlphaTween(speedCapturedParent);
    SetText(speedCamCapturedCashLabel, std::to_string(record.cashReward));
    SetText(speedCapturedSpeedLabel, CapturedSpeedText(currentSpeed, mileMultiplier));
    ShowWithAlphaTween(flash);
    EnableCarSounds(false);
    Show(gamePlayParent, false);
    // The picture as the speed camera took it: the chase turned round to face the car, held
    // while the clock stands and handed back behind the car when the card closes.
    if (TheManager::vehicleCamera)
      TheManager::vehicleCamera->TurnTo(speedCameraRot.eulerAngles().y - 180);
    PutCameraPivot(kCapturedPivot);
    ResetCarInputs();
    Saved::Add(keys::TotalWin, 1);
    Destroy(cameraTrigger);
    return;
  }
  if (currentSpeed < kSlowestNoticedSpeed) return;  // too slow to be noticed at all
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->EventFailed(record.eventType, record.eventNo,
                                            ToShortest(currentSpeed));
  PlaySpeedCapturedSound();
  ClearForSpeedCard();
  ShowWithAlphaTween(tooSlowParent);
  SetText(tooSlowRequiredSpeedLabel, RequiredSpeedText(requiredSpeed, mileMultiplier));
  SetText(tooSlowCapturedSpeedLabel, TooSlowSpeedText(currentSpeed, mileMultiplier));
  if (tooSlowCapturedSpeedLabel)
    if (const auto pop = tooSlowCapturedSpeedLabel->gameObject().GetComponent<ScaleTween>()) {
      pop->set_enabled(true);
      pop->ResetToBeginning();
    }
  ShowWithAlphaTween(flash);
  Invoke("DisableFlash", kFlashSeconds);
  SetText(lowerSpeedDiamondLabel, std::to_string(eventLevelNoZero));
  for (const auto& part : {tooSlowRequiredPivot, tooSlowBackEffect, tooSlowText})
    SetWidgetAlpha(part, 0);
  TheManager::ScaleTweener(tooSlowBackground);
  RestartTweens(tooSlowCapturedPivot, {TheManager::PositionTweener, TheManager::AlphaTweener});
  RestartTweens(tooSlowRequiredPivot, {TheManager::PositionTweener, TheManager::AlphaTweener});
  RestartTweens(tooSlowText, {TheManager::AlphaTweener, TheManager::PositionTweener});
  RestartTweens(tooSlowBackEffect, {TheManager::ScaleTweener, TheManager::AlphaTweener});
}

// The camera's verdict takes the middle of the screen: the camera's own info card and a best
// score's popup give way to it.
void MenuController::ClearForSpeedCard() {
  Show(fastEventInfoParent, false);
  Show(bestScoreParent, false);
}

void MenuController::DisableCapturedSpeed() {
  Time::set_timeScale(1);
  Show(speedCapturedParent, false);
  DisableFlash();
  Show(gamePlayParent, true);
  EnableCarSounds(true);
  PutCameraPivot({0, 0, 0});
  if (FollowCamera* camera = TheManager::vehicleCamera.get()) {
    if (NOSButton::pressed) camera->minimumFOV = defMinFOV;
    camera->maximumFOV = defMaxFOV;
  }
  if (currentCameraMode == "Inside")
    UseInsideCamera();
  else if (currentCameraMode == "Hood")
    UseHoodCamera();
}

void MenuController::DisableTooSlow() { Show(tooSlowParent, false); }

void MenuController::DisableFlash() { Show(flash, false); }

void MenuController::JumpX() { JumpXAt(vehicleController ? vehicleController->speed() : 0); }

void MenuController::JumpXAt(float speed) {
  currentSpeed = speed;
  if (currentSpeed < kSlowestNoticedSpeed || !eventProperties) return;
  PlaySpeedCapturedSound();
  ShowWithAlphaTween(flash);
  Invoke("DisableFlash", kFlashSeconds);
  // The ramp's jump is judged as a run of its own, so its success pays through the one finish.
  runEvent = EventRecord::From(*eventProperties);
  runStarter = eventProperties;
  runOutcome = RunOutcome::Running;
  StartCoroutine(JumpXCo());
}

Routine MenuController::JumpXCo() {
  jumpXActivated = true;
  co_await WaitRealtime(1.5f);
  jumpXActivated = false;
  // No jump began from the ramp: nothing is being judged.
  if (!jumpXStarted && runOutcome == RunOutcome::Running &&
      ChallengeKindNamed(runEvent.eventType).judgedByJump())
    runOutcome = RunOutcome::None;
}

void MenuController::JumpXFailed() {
  if (ChallengeKindNamed(runEvent.eventType).judgedByJump()) EndRun(RunOutcome::Failed);
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->EventFailed(runEvent.eventType, runEvent.eventNo,
                                            ToShortest(scoreToShow));
  StartCoroutine(JumpXFailedCo());
}

Routine MenuController::JumpXFailedCo() {
  co_await Wait(4);
  Show(jumpXFailedParent, false);
}

namespace {

void SetLabel(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

class SpeedCameraKind final : public ChallengeKind {
 public:
  SpeedCameraKind() : ChallengeKind("SpeedCamera") {}
  int starterSlots() const override { return 10; }
  void FillIcon(const EventProperties&, Transform&, Label*) const override {}  // no level
  void FillIconLabels(const EventProperties& record, GameObject& recordObject,
                      EventIconKeeper& keeper) const override {
    const auto camera = recordObject.GetComponent<SpeedCameraKeeper>();
    SetLabel(keeper.eventNameLabel, "SPEED CAMERA");
    SetLabel(keeper.eventPurposeLabel,
             SpeedLabel(camera ? camera->requiredSpeed : 0, TheManager::UnitMultiplier(),
                        TheManager::SpeedUnit()));
    SetLabel(keeper.eventCashLabel, Format(record.cashReward, "n0"));
  }
  // The limit and the reward beside the camera (the reward without group separators).
  void ShowInfo(MenuController& mc, GameObject& recordObject) const override {
    // An open verdict holds the middle: the next camera's card (cameras stand close on one
    // street) would lie over it.
    for (const Ref<GameObject>& verdict : {mc.tooSlowParent, mc.speedCapturedParent})
      if (verdict && verdict->activeInHierarchy()) return;
    const auto record = recordObject.GetComponent<EventProperties>();
    const auto camera = recordObject.GetComponent<SpeedCameraKeeper>();
    SetText(mc.fastEventNameLabel, "SPEED CAMERA");
    SetText(mc.fastEventPurposeLabel,
            SpeedLabel(camera ? camera->requiredSpeed : 0, TheManager::UnitMultiplier(),
                       TheManager::SpeedUnit()));
    SetText(mc.fastEventCashLabel, std::to_string(record ? record->cashReward : 0));
    Show(mc.fastEventInfoParent, true);
  }
};

class JumpXKind final : public ChallengeKind {
 public:
  JumpXKind() : ChallengeKind("JumpX") {}
  int starterSlots() const override { return 7; }
  void FillIcon(const EventProperties&, Transform&, Label*) const override {}  // no level
  void FillIconLabels(const EventProperties& record, GameObject&,
                      EventIconKeeper& keeper) const override {
    SetLabel(keeper.eventNameLabel, "JUMP-X");
    SetLabel(keeper.eventPurposeLabel, MetresLabel(record.requiredMeter));
    SetLabel(keeper.eventCashLabel, Format(record.cashReward, "n0"));
  }
  bool judgedByJump() const override { return true; }
  bool offersNextOfKind() const override { return false; }
  // A ramp's reward is its distance score, not a cash sum to double.
  bool doublesReward() const override { return false; }
};

}  // namespace

std::unique_ptr<ChallengeKind> MakeSpeedCameraKind() {
  return std::make_unique<SpeedCameraKind>();
}
std::unique_ptr<ChallengeKind> MakeJumpXKind() { return std::make_unique<JumpXKind>(); }

}  // namespace game
