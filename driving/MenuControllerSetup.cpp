// The city controller's set-up: its creation step, AwakeCall (from GamePlayManager's creation
// step), its first frame, StartCall (from GamePlayManager's first frame) and the small
// operations many parts of the scene call.
#include <algorithm>

#include "core/CarKeeper.h"
#include "core/MeshShadowEditor.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/CitySceneHooks.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TriggerData.h"
#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

namespace {
// Prepares the driving scene in stages. Awake claims the shared instance and restores the gear
// choice, AwakeCall reads saved settings and covers the screen with a still picture, Start
// separates online from offline play, and StartCall ties the controller to the car and camera and
// starts the timed work. The stages share gameplayRenderTexture, which is drawn into by the main
// camera, or by the blur camera online, and shown on a panel until StartCall has it hidden.
void Show(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetPanelAlpha(const Ref<GameObject>& object, float alpha) {
  if (!object) return;
  if (const auto panel = object->GetComponent<Panel>()) panel->set_alpha(alpha);
}
void Tint(const Ref<Button>& button, Color color) {
  if (button) button->set_defaultColor(color);
}
}  // namespace

void MenuController::Awake() {
  FillCitySceneHooks();
  // Only the first controller claims the instance; a later one leaves the existing reference in
  // place.
  if (!Instance) Instance = Ref<MenuController>(this);
  // Runs once after a drag race, since the flag is cleared inside. The remembered gear choice is
  // written back last, so it stands whatever the button handlers store.
  if (Saved::Get(keys::LastDragRace) == 1) {
    const int before = Saved::Get(keys::TempCurrentGearShiftingType);
    if (before != 0)
      ManualShiftingButton();
    else
      AutomaticShiftingButton();
    Saved::Set(keys::LastDragRace, 0);
    Saved::Set(keys::CurrentGearShiftingType, before);
  }
  if (SystemInfo::SystemMemorySize() < 1500 && TheManager::onlineMode)
    QualitySettings::set_lodBias(0.85f);
}

void MenuController::OnDestroy() {
  // The texture is made at run time by RemakeRenderTexture, so this controller has to release it.
  if (gameplayRenderTexture) RuntimeAssets::Release(gameplayRenderTexture);
}

void MenuController::AwakeCall() {
  driftEventMode = false;
  TheManager::burnedTires = false;
  Show(faderpanel, true);
  TheManager::GetCurrentCarValues(true);

  // Another stored value leaves the sets as the scene placed them.
  const int controls = Saved::Get(keys::CurrentControllerType);
  // Type 0 passes false for the nitro placement, so with arrows the nitro pivot stays where the
  // scene has it.
  if (controls >= 0 && controls <= 2) ShowControlSet(controls, controls != 0);

  startedDriveKM = Saved::Get(keys::DriveKM);
  // Remembers the camera's own field-of-view limits before play changes them; DisableCapturedSpeed
  // restores from these copies.
  if (TheManager::vehicleCamera) {
    defMinFOV = TheManager::vehicleCamera->minimumFOV;
    defMaxFOV = TheManager::vehicleCamera->maximumFOV;
  }
  if (musicAudioSource) musicAudioSource->volume = Saved::Get(keys::AudioVolume);
  generalClick = Resources::Load<AudioClip>("Audios/GeneralClick");

  if (TheManager::carObject)
    if (const auto editor = TheManager::carObject->GetComponent<MeshShadowEditor>()) {
      // The editor is needed for this one pass, so its component is removed right after.
      editor->EditRenderers();
      Destroy(editor);
    }

  // Forces the level into 1 to 10: 0 becomes 1 and 14 becomes 10.
  eventLevelNoZero = std::clamp(eventLevel, 1, 10);
  headLightsOn = false;
  DisableHeadLights();

  const std::string unit = Saved::Get(keys::DistanceUnit);
  // Any other stored unit calls neither setter and leaves the current unit as it is.
  if (unit == "KM")
    UseKM();
  else if (unit == "Mile")
    UseMile();

  crashHumanClips = Resources::LoadAll<AudioClip>("Audios/CrashHuman/");

  // A still picture until StartCall gives the camera back to the screen.
  RemakeRenderTexture();
  ShowRenderTextureOn(TheManager::mainGamePlayCam);
  Show(renderTexturePanel, true);

  burnedTires = false;
  crashedCar = false;
  const std::string& car = TheManager::currentCarID;
  startedCarDriveKM = Saved::Get(keys::car::TotalDrive.For(car));
  startedDriftKM = Saved::Get(keys::car::TotalDrift.For(car));
  startedJumpKM = Saved::Get(keys::car::TotalJump.For(car));

  // The nitro control appears only for a car with a nitro level above zero; the drag race controls
  // always start hidden.
  Show(nosParent, TheManager::currentNitroLevel > 0);
  Show(DragNosParent, false);
  Show(ShiftingParent, false);
  Show(ShiftingBar, false);
  if (billboardAdsRoot) billboardAdsRoot->transform().set_position({0, 1000, 0});
}

void MenuController::Start() {
  if (TheManager::onlineMode) {
    // Has to precede FreezeFrameOnline below, which switches off whatever mainGamePlayCam refers
    // to.
    if (TheManager::vehicleCamera)
      TheManager::mainGamePlayCam = TheManager::vehicleCamera->GetComponentInChildren<Camera>(true);
    Show(OnlineLoadingPanel, true);
    // Online play opens all four areas and the connections between them at once.
    EnableAirport();
    EnableCity();
    EnableOffroad();
    EnablePort();
    if (gpm) {
      Show(gpm->airportOffroadConnection, true);
      Show(gpm->portCityConnection, true);
      Show(gpm->cityOffroadConnection, true);
      Show(gpm->cityAirportConnection, true);
    }
    for (const Ref<InteractiveTrigger>& trigger : FindObjectsOfType<InteractiveTrigger>(true))
      Destroy(trigger);
    FreezeFrameOnline();
    // Hidden through its alpha, so the panel's object stays active and its components can still be
    // reached.
    SetPanelAlpha(gamePlayParent, 0);
  } else {
    SetPanelAlpha(gamePlayParent, 1);
  }
  // The in-scene advert service would take the main camera here; the stand-in has no view.
}

void MenuController::StartCall() {
  const std::string& car = TheManager::currentCarID;
  // Scoring compares each finished run with these two fields and overwrites the saved record when
  // it is higher, so they must hold this car's bests before the first score closes.
  bestDriftScore = Saved::Get(keys::car::BestDrift.For(car));
  bestJumpScore = Saved::Get(keys::car::BestJump.For(car));
  if (TheManager::headLight) defaultRange = TheManager::headLight->range;

  RemakeRenderTexture();
  // RemakeRenderTexture detaches the camera only from the old texture; this clears any target, so
  // the camera draws to the screen again.
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->targetTexture = nullptr;
  // The panel goes a moment after the camera is handed back. The method is looked up by name, so
  // renaming it means changing this string too.
  Invoke("DisableRenderTexture", 0.1f);

  TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  if (TheManager::carCollision)
    TheManager::carCollision->menuController = Ref<MenuController>(this);
  vehicleController = TheManager::vehicleController;
  if (vehicleController) {
    if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
    // Both positions start at the car, so the distance between them is zero when UpdateDriveKM
    // begins. This must stay ahead of the InvokeRepeating call, which has no delay.
    lastCarPosition = currentCarPosition = vehicleController->transform().position();
  }
  InvokeRepeating("UpdateDriveKM", 0, 1);

  const float viewMultiplier = TheManager::carViewDistanceMultiplier();
  const Ref<FollowCamera>& camera = TheManager::vehicleCamera;
  if (camera) camera->distance *= viewMultiplier;

  const Ref<RigidBody> body =
      TheManager::carObject ? TheManager::carObject->GetComponent<RigidBody>() : Ref<RigidBody>();
  if (body) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
  // The extra gauge marks follow the tank's size: 100 hides both, 200 hides only the third, 250
  // keeps both.
  if (TheManager::maxNosTank < 150 && nosTankRateTwo) nosTankRateTwo->gameObject().SetActive(false);
  if (TheManager::maxNosTank < 250 && nosTankRateThree)
    nosTankRateThree->gameObject().SetActive(false);
  StartCoroutine(KeepCarSamePlace());

  if (TheManager::currentGearShiftingType() == 1)
    EnableManualShifting();
  else
    EnableAutomaticShifting();

  const float a = Saved::Get(keys::ArrowSensitivity);
  const float s = Saved::Get(keys::SteeringWheelSensitivity);
  const float t = Saved::Get(keys::TiltSensitivity);
  // A saved 0 gives 2 and a saved 0.5 gives 3.5.
  ArrowsControlButton::sensitivity = (a * 1.5f + 1) * 2;
  // Higher sensitivity means a smaller full turn: 0 gives 300 and -0.5 gives 1200. The saved value
  // must stay above -2/3, where the divisor reaches zero.
  if (steeringWheelController) steeringWheelController->maxAngle = 300 / (s * 1.5f + 1);
  AccelerometerInputSetter::sensitivity = t * 1.5f + 0.8f;
  // Settings are stored around zero while the sliders show them 0.5 higher, so a saved 0 appears
  // as 0.5.
  if (arrowSensitivitySlider) arrowSensitivitySlider->set_value(a + 0.5f);
  if (steeringWheelSensitivitySlider) steeringWheelSensitivitySlider->set_value(s + 0.5f);
  if (tiltSensitivitySlider) tiltSensitivitySlider->set_value(t + 0.5f);

  if (const Ref<CarKeeper>& keeper = TheManager::carKeeper) {
    // The joints keep the anchors they formed with from now on, so a view switch that shows a
    // pivot again puts it back where it was mounted.
    for (const Ref<Transform>& pivot :
         {keeper->hoodCameraTransform, keeper->insideCameraTransform}) {
      if (!pivot) continue;
      if (const auto joint = pivot->GetComponent<FixedJoint>())
        joint->autoConfigureConnectedAnchor = false;
      pivot->gameObject().SetActive(false);
    }
  }
  SetGuiSizes();
  // Taken before UseTPSCamera so that the height below is scaled from the camera's original value.
  if (camera) stockTpsHeight = camera->height;
  UseTPSCamera();
  if (camera) {
    // Set after UseTPSCamera so that these values are the ones that remain. A multiplier of 1
    // gives 1.195 times the stock distance and 1.03 times the stock height.
    camera->distance = TheManager::stockCarViewDistance() * ((viewMultiplier - 0.87f) * 1.5f + 1);
    camera->height = stockTpsHeight * ((viewMultiplier - 0.9f) * 0.3f + 1);
  }
  if (TheManager::mainGamePlayCam)
    constantBlurEffect = TheManager::mainGamePlayCam->GetComponent<BlurEffect>();
  ResetCarInputs();
  StartCoroutine(PlayLoop());

  const bool musicOff = Saved::Get(keys::MusicOff) != 0;
  // Music is muted, not stopped: PlayLoop starts the clip either way, so unmuting is enough to
  // hear it.
  if (musicAudioSource) musicAudioSource->mute = musicOff;
  Show(musicOnObject, !musicOff);
  Show(musicOffObject, musicOff);
}

// Clears the motion a second time, one frame after StartCall did, to remove what the body picked
// up in between.
Routine MenuController::KeepCarSamePlace() {
  co_await NextFrame();
  if (!TheManager::carObject) co_return;
  if (const auto body = TheManager::carObject->GetComponent<RigidBody>()) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
}

Routine MenuController::PlayLoop() {
  co_await Wait(0.1f);
  // Tested after the wait because the source is used only from here on.
  if (!musicAudioSource) co_return;
  musicAudioSource->clip = musicClip;
  musicAudioSource->loop = true;
  musicAudioSource->Play();
}

// Exactly one set is shown for types 0 to 2, with its button highlighted; any other type would
// hide all three. The nitro pivot moves to 40 for the steering wheel, -100 for tilt and 0 for
// arrows.
void MenuController::ShowControlSet(int type, bool placeNitro) {
  Show(arrowsControllerParent, type == 0);
  Show(steeringControllerParent, type == 1);
  Show(tiltControllerParent, type == 2);
  Tint(arrowsActivateButton, type == 0 ? controllerActivatedColor : controllerDefaultColor);
  Tint(steeringactivateButton, type == 1 ? controllerActivatedColor : controllerDefaultColor);
  Tint(tiltActivateButton, type == 2 ? controllerActivatedColor : controllerDefaultColor);
  const float y = type == 1 ? 40.0f : type == 2 ? -100.0f : 0.0f;
  if (nosPivot && placeNitro) nosPivot->transform().set_localPosition({0, y, 0});
}

void MenuController::EnableCarSounds(bool enabledSources) {
  TheManager::EnableCarSounds(enabledSources);
}

void MenuController::SetActiveAllButtons(bool activated) {
  for (const Ref<Button>& button : allGamePlayButtons)
    if (button) button->set_isEnabled(activated);
}

void MenuController::DisableHeadLights() {
  Show(TheManager::headLightsParent, false);
  Show(TheManager::headLensFlares, false);
  Tint(headLightButton, Color::gray);
  headLightsOn = false;
  Show(headlightsOnObject, false);
  Show(headlightsOffObject, true);
}

void MenuController::DisableRenderTexture() { Show(renderTexturePanel, false); }

// Hands the picture from the main camera to the blur camera: the new texture and the panel are in
// place before the main camera is switched off.
void MenuController::FreezeFrameOnline() {
  Show(onlineBlurCamera, true);
  RemakeRenderTexture();
  ShowRenderTextureOn(onlineBlurCamera ? onlineBlurCamera->GetComponent<Camera>() : Ref<Camera>());
  Show(renderTexturePanel, true);
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->set_enabled(false);
}

void MenuController::RemakeRenderTexture() {
  if (gameplayRenderTexture) {
    // The camera must let go of the old texture before it is released, or it would go on targeting
    // a released one.
    if (TheManager::mainGamePlayCam &&
        TheManager::mainGamePlayCam->targetTexture == gameplayRenderTexture)
      TheManager::mainGamePlayCam->targetTexture = nullptr;
    RuntimeAssets::Release(gameplayRenderTexture);
  }
  // Built at the current screen size, so each remake picks up a change of resolution.
  gameplayRenderTexture = RuntimeAssets::Make<RenderTexture>(Screen::Width(), Screen::Height(), 24);
}

void MenuController::ShowRenderTextureOn(const Ref<Camera>& camera) {
  // A missing camera does not end the call; the picture widget still receives the current texture.
  if (camera) camera->targetTexture = gameplayRenderTexture;
  if (!renderedTextureObject) return;
  if (const auto picture = renderedTextureObject->GetComponent<TextureWidget>())
    picture->mainTexture = gameplayRenderTexture;
}

}  // namespace game
