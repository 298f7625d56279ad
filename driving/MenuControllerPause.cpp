// The pause menu and the driving settings: pause and resume, the two tabs, the six sliders, the
// distance unit, the control type, the toggles and the still-picture backdrop.
#include "challenges/EventStatus.h"
#include "core/AdvertClock.h"
#include "core/InterstitialGate.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "platform/app/Screen.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/vehicle/FollowCamera.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {
// Switches the game between driving and the pause menu, and turns menu input into saved settings.
// PauseGame stops the car and the sound, fills the sliders from the saved values and starts
// FreezeFrame, which swaps the live camera for a still picture; PlayGame undoes this and may show
// an advert. Slider setters save a shifted value, and the static formulas turn that value into
// what the controls and camera use. The shift added when a slider is filled must match the one its
// setter takes off, or the setting would drift each time the menu is used.
void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetSlider(const Ref<Slider>& slider, float value) {
  if (slider) slider->set_value(value);
}
// A missing slider reads as 0, so a setter then saves 0 with its usual shift applied.
float SliderValue(const Ref<Slider>& slider) { return slider ? slider->value() : 0; }
void Tint(const Ref<Button>& button, Color color) {
  if (button) button->set_defaultColor(color);
}
}  // namespace

// ---- The settings table ----------------------------------------------------------------------

float MenuController::CameraDistanceStored(float slider) { return slider * 0.5f + 0.87f; }
// Works on the stored value, not the slider. Slider 0 stores 0.87 and gives factor 1, the stock
// distance; slider 0.5 stores 1.12 and gives 1.375; slider 1 stores 1.37 and gives 1.75.
float MenuController::CameraDistanceFactor(float stored) { return (stored - 0.87f) * 1.5f + 1; }
// Height grows far more slowly than distance and has its neutral point at 0.9: a stored 1.37 gives
// about 1.14, while the lowest slider's 0.87 gives about 0.99.
float MenuController::CameraHeightFactor(float stored) { return (stored - 0.9f) * 0.3f + 1; }
// The stored value is the slider less 0.5, so the middle of the slider stores 0 and gives 2.
// Slider 0 gives 0.5 and slider 1 gives 3.5.
float MenuController::ArrowSensitivityFor(float stored) { return (stored * 1.5f + 1) * 2; }
// Divides, because a smaller full-lock angle makes the wheel more sensitive. Slider 0.5 gives 300,
// slider 1 about 171 and slider 0 gives 1200. The stored value must stay above -2/3, where the
// divisor reaches zero.
float MenuController::WheelMaxAngleFor(float stored) { return 300 / (stored * 1.5f + 1); }
// Slider 0.5 stores 0 and gives 0.8; slider 0 gives 0.05, so tilt keeps a little effect at the
// lowest setting.
float MenuController::TiltSensitivityFor(float stored) { return stored * 1.5f + 0.8f; }

// Scales from the stock distance and height, not from the camera's present ones, so repeated calls
// do not add up.
void MenuController::ApplyCameraDistance() {
  const Ref<FollowCamera>& camera = TheManager::vehicleCamera;
  if (!camera) return;
  const float d = TheManager::carViewDistanceMultiplier();
  camera->distance = TheManager::stockCarViewDistance() * CameraDistanceFactor(d);
  camera->height = stockTpsHeight * CameraHeightFactor(d);
}

// The totals stay in kilometres and are converted only for display, so a change of unit needs no
// more than another call.
void MenuController::WriteStatisticLabels() {
  if (pauseDriveLabel) pauseDriveLabel->text = Format(driveKM * mileMultiplier, "n2");
  if (pauseDriftLabel) pauseDriftLabel->text = Format(driftKM * mileMultiplier, "n2");
  if (pauseJumpLabel) pauseJumpLabel->text = Format(jumpKM * mileMultiplier, "n2");
}

// ---- Pause and resume ------------------------------------------------------------------------

void MenuController::PauseGame() {
  if (gpm && gpm->skyController) TheManager::theGameHour = gpm->skyController->hour();
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(false);
  if (Saved::Get(keys::Premium) == 1) {
    Set(premiumButtonPause, false);
    Set(premiumEnabledPause, true);
  }
  if (topBarParent) {
    // The bar is made transparent before it is activated, so that it does not flash at full
    // strength before its fade.
    if (const auto panel = topBarParent->GetComponent<Panel>()) panel->set_alpha(0);
    TheManager::AlphaTweener(topBarParent);
    topBarParent->SetActive(true);
  }
  paused = true;
  EnableCarSounds(false);
  Set(gamePlayParent, false);
  TheManager::AlphaTweener(pauseParent);
  Set(pauseParent, true);
  // An online session keeps its clock running; offline the world stops. FreezeFrame therefore
  // waits by frames and not by seconds.
  if (!TheManager::onlineMode) Time::set_timeScale(0);
  SaveCurrentValues();
  Set(eventTriggerParent, false);
  UpdateTopBar();

  SetSlider(audioVolumeSlider, Saved::Get(keys::AudioVolume));
  // The inverse of CameraDistanceStored: a stored 1.12 puts the slider at 0.5. Change the two
  // together.
  SetSlider(cameraViewDistanceSlider, (TheManager::carViewDistanceMultiplier() - 0.87f) * 2);
  SetSlider(guiSizeSlider, Saved::Get(keys::GuiSizeMultiplier) + 0.6f);
  SetSlider(arrowSensitivitySlider, Saved::Get(keys::ArrowSensitivity) + 0.5f);
  SetSlider(steeringWheelSensitivitySlider, Saved::Get(keys::SteeringWheelSensitivity) + 0.5f);
  SetSlider(tiltSensitivitySlider, Saved::Get(keys::TiltSensitivity) + 0.5f);
  WriteStatisticLabels();

  if (constantBlurEffect) {
    constantBlurEffect->blurSize = 5;
    constantBlurEffect->set_enabled(true);
  }
  // The handle is kept so that PlayGame or DisableBlur can stop the routine when the player
  // resumes within its first frames.
  freezeFrameCo = StartCoroutine(FreezeFrame());
  if (musicAudioSource) musicAudioSource->mute = true;
  SetSlider(settingsEventCompleted, EventStatus::CompletedShare());
}

void MenuController::PlayGame() {
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(true);
  // Stopped before the camera is restored; a routine left waiting could switch the gameplay camera
  // off again after the resume.
  if (freezeFrameCo) StopCoroutine(freezeFrameCo);
  freezeFrameCo = {};
  Set(topBarParent, false);
  Time::set_timeScale(1);
  Set(pauseParent, false);
  Set(gamePlayParent, true);
  EnableCarSounds(true);
  UpdateDriveKM();
  ResetCarInputs();
  // The distance slider only saves its value, so the new distance and height reach the camera
  // here, on resume.
  ApplyCameraDistance();
  DisableBlur();
  paused = false;
  Set(TheManager::carObject, true);
  UseTPSCamera();

  // Adverts are held back while GameStatus is 2, in online mode and while the gate on purchase and
  // time since the last advert is shut.
  if (Saved::Get(keys::GameStatus) != 2 && !TheManager::onlineMode &&
      InterstitialGateOpen(Saved::Get(keys::RemoveAds), TheManager::noAdTime,
                           advert_clock::kLeaveSeconds)) {
    if (AnalyticsManager::Instance)
      AnalyticsManager::Instance->InterstitialRequest("menuControllerPlayGame");
    // The request is reported even when no advert is ready, but noAdTime goes back to 0 only when
    // one is shown, so a miss does not start the waiting period again.
    if (Advertisements::Instance && Advertisements::Instance->IsInterstitialRedy() &&
        !TheManager::onlineMode) {
      Advertisements::Instance->ShowInterstitial(false);
      TheManager::noAdTime = 0;
    }
  }
  // PauseGame mutes the music whatever the setting, so the saved choice decides here whether it
  // comes back.
  if (Saved::Get(keys::MusicOff) == 0 && musicAudioSource) musicAudioSource->mute = false;
}

void MenuController::OpenPauseGeneral() {
  Set(pauseGeneralParent, true);
  Set(pauseGeneralActivatedSprite, true);
  Set(pauseSettingsParent, false);
  Set(pauseSettingsActivatedSprite, false);
}

void MenuController::OpenPauseSettings() {
  Set(pauseGeneralParent, false);
  Set(pauseGeneralActivatedSprite, false);
  Set(pauseSettingsParent, true);
  Set(pauseSettingsActivatedSprite, true);
  // Reads the saved values again when the tab opens. Each addition undoes the subtraction in the
  // matching setter: a saved 0.2 for the arrows shows as 0.7.
  SetSlider(arrowSensitivitySlider, Saved::Get(keys::ArrowSensitivity) + 0.5f);
  SetSlider(steeringWheelSensitivitySlider, Saved::Get(keys::SteeringWheelSensitivity) + 0.5f);
  SetSlider(tiltSensitivitySlider, Saved::Get(keys::TiltSensitivity) + 0.5f);
  SetSlider(guiSizeSlider, Saved::Get(keys::GuiSizeMultiplier) + 0.6f);
}

// ---- Sliders ---------------------------------------------------------------------------------

void MenuController::SetAudioVolume() {
  const float v = SliderValue(audioVolumeSlider);
  if (musicAudioSource) musicAudioSource->volume = v;
  Saved::Set(keys::AudioVolume, v);
}

void MenuController::SetCameraViewDistance() {
  // Saves only; the camera is not touched until ApplyCameraDistance runs.
  Saved::Set(keys::CarViewDistanceMultiplier,
             CameraDistanceStored(SliderValue(cameraViewDistanceSlider)));
}

void MenuController::SetGuiSizeValue() {
  // Saved before SetGuiSizes is called, so that the new value is already in place. Slider 0.6
  // stores 0.
  Saved::Set(keys::GuiSizeMultiplier, SliderValue(guiSizeSlider) - 0.6f);
  SetGuiSizes();
}

void MenuController::SetArrowSensitivity() {
  Saved::Set(keys::ArrowSensitivity, SliderValue(arrowSensitivitySlider) - 0.5f);
  // The live sensitivity is worked out from the saved value, so it matches what the next read of
  // the setting will give.
  ArrowsControlButton::sensitivity = ArrowSensitivityFor(Saved::Get(keys::ArrowSensitivity));
}

void MenuController::SetSteeringWheelSensitivity() {
  Saved::Set(keys::SteeringWheelSensitivity, SliderValue(steeringWheelSensitivitySlider) - 0.5f);
  if (steeringWheelController)
    steeringWheelController->maxAngle =
        WheelMaxAngleFor(Saved::Get(keys::SteeringWheelSensitivity));
}

void MenuController::SetTiltSensitivity() {
  Saved::Set(keys::TiltSensitivity, SliderValue(tiltSensitivitySlider) - 0.5f);
  AccelerometerInputSetter::sensitivity = TiltSensitivityFor(Saved::Get(keys::TiltSensitivity));
}

// ---- Units and control type ------------------------------------------------------------------

void MenuController::UseUnit(bool miles) {
  TheManager::currentSpeedUnit = miles ? "MPH" : "KPH";
  TheManager::currentDistanceUnit = miles ? "MI" : "KM";
  // The member and the shared copy are set together and must stay equal. This also has to come
  // before WriteStatisticLabels, which multiplies by the member.
  mileMultiplier = TheManager::mileMultiplier = miles ? kMileMultiplier : 1;
  Tint(kmButton, miles ? controllerDefaultColor : controllerActivatedColor);
  Tint(mileButton, miles ? controllerActivatedColor : controllerDefaultColor);
  Saved::Set(keys::DistanceUnit, std::string(miles ? "Mile" : "KM"));
  for (const Ref<Label>& label : KMLabels)
    if (label) label->text = miles ? "MI" : "KM";
  for (const Ref<Label>& label : KMHLabels)
    if (label) label->text = miles ? "MPH" : "KPH";
  WriteStatisticLabels();
}

void MenuController::UseKM() { UseUnit(false); }
void MenuController::UseMile() { UseUnit(true); }

// The type is 0 for arrows, 1 for the steering wheel and 2 for tilt. The number is saved, so
// renumbering would change the meaning of existing saves.
void MenuController::ActivateController(int type) {
  Saved::Set(keys::CurrentControllerType, type);
  ShowControlSet(type, true);
}

void MenuController::ActivateArrowsController() { ActivateController(0); }
void MenuController::ActivateSteeringController() { ActivateController(1); }
void MenuController::ActivateTiltController() { ActivateController(2); }

// ---- Toggles ---------------------------------------------------------------------------------

void MenuController::MusicButton() {
  if (!musicAudioSource) return;
  musicAudioSource->mute = !musicAudioSource->mute;
  const bool muted = musicAudioSource->mute;
  // The source's own mute flag is the state, and the key stores its inverse sense: 1 means music
  // off. PlayGame reads it on resume.
  Saved::Set(keys::MusicOff, muted ? 1 : 0);
  Set(musicOffObject, muted);
  Set(musicOnObject, !muted);
}

void MenuController::HeadLightsButton() {
  if (headLightsOn)
    DisableHeadLights();
  else
    EnableHeadLights();
}

void MenuController::EnableHeadLights() {
  Set(TheManager::headLightsParent, true);
  Tint(headLightButton, Color::white);
  // Lens flares are switched on only in the TPS camera mode; in other modes the lights come on
  // without them.
  if (currentCameraMode == "TPS") Set(TheManager::headLensFlares, true);
  headLightsOn = true;
  Set(headlightsOnObject, true);
  Set(headlightsOffObject, false);
}

void MenuController::AbsButton() {
  if (!vehicleController) return;
  vehicleController->ABS = !vehicleController->ABS;
  Set(absOnObject, vehicleController->ABS);
  Set(absOffObject, !vehicleController->ABS);
}

void MenuController::EspButton() {
  if (!vehicleController) return;
  vehicleController->ESP = !vehicleController->ESP;
  // ESP and TCS are each flipped from their own value, and the icons follow ESP alone.
  vehicleController->TCS = !vehicleController->TCS;
  Set(espOnObject, vehicleController->ESP);
  Set(espOffObject, !vehicleController->ESP);
}

void MenuController::DriftGripButton() {
  // The shared flags change even with no car present. With one, both are copied to it before
  // RefreshFriction, so the friction is refreshed with the new mode in place.
  TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
  TheManager::driftMode = !TheManager::driftMode;
  if (VehicleController* car = TheManager::vehicleController.get()) {
    car->driftExtremeMode = TheManager::driftExtremeMode;
    car->driftMode = TheManager::driftMode;
    car->RefreshFriction();
  }
  Set(driftOnObject, TheManager::driftExtremeMode);
  Set(gripOnObject, !TheManager::driftExtremeMode);
}

// ---- Still-picture backdrop ------------------------------------------------------------------

Routine MenuController::FreezeFrame() {
  // Lets one frame pass after the pause has hidden the driving controls, then sets the camera up
  // for the picture.
  co_await NextFrame();
  RemakeRenderTexture();
  ShowRenderTextureOn(TheManager::mainGamePlayCam);
  Set(renderTexturePanel, true);
  // The camera needs one more frame to draw the picture; switched off at once, it would leave the
  // panel without a fresh image.
  co_await NextFrame();
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->set_enabled(false);
}

// Undoes FreezeFrame at whatever step it has reached, and can be called when nothing is frozen.
// Event starts use it as well as PlayGame.
void MenuController::DisableBlur() {
  if (freezeFrameCo) StopCoroutine(freezeFrameCo);
  freezeFrameCo = {};
  if (const Ref<Camera>& camera = TheManager::mainGamePlayCam) {
    // Without a target texture the camera draws to the screen again.
    camera->targetTexture = nullptr;
    camera->set_enabled(true);
  }
  Set(renderTexturePanel, false);
  if (constantBlurEffect) constantBlurEffect->set_enabled(false);
  Set(onlineBlurCamera, false);
  if (onlineBlurCamera)
    if (const auto camera = onlineBlurCamera->GetComponent<Camera>())
      camera->targetTexture = nullptr;
}

}  // namespace game
