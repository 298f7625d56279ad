// The camera views: third person, inside and hood with their visibility table, the cinematic
// view on the car's camera points, the main camera switched off for a shot, and the car held
// still for a picture.
#include "core/CarKeeper.h"
#include "core/PlayerDriver.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

namespace {

// Changes the driving view by switching car parts on and off, setting the follow camera's mode and
// hanging the camera on a pivot. ChangeCamera steps through third person, inside and hood; those
// views and the cinematic one share ApplyViewRow for visibility, and the pivot views share
// HangCameraOn. The current view is kept as a name in currentCameraMode and as a step in
// currentCameraModeNumber, while previousCinematicRandom feeds the choice of the next cinematic
// point.
void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void Set(const Ref<Transform>& pivot, bool active) {
  if (pivot) pivot->gameObject().SetActive(active);
}

// Prefers the follow camera's own object and falls back to the main gameplay camera. The result
// may be null and is a borrowed pointer, so callers test it and do not keep it.
Transform* CameraTransform() {
  const Ref<FollowCamera>& follow = TheManager::vehicleCamera;
  if (follow && follow->cameraObject) return &follow->cameraObject->transform();
  return TheManager::mainGamePlayCam ? &TheManager::mainGamePlayCam->transform() : nullptr;
}

// Hangs the camera on `pivot`, 3 m along it, looking its way.
void HangCameraOn(Transform& pivot) {
  Transform* camera = CameraTransform();
  if (!camera) return;
  // The old world position is not kept, as the next two lines set the local pose anyway.
  camera->SetParent(&pivot, false);
  camera->set_localPosition({0, 0, 3});
  camera->set_localRotation(Quaternion::identity);
}

}  // namespace

// Third person shows the driver and wheels, inside shows the hands, wheel, speedometer and
// interior, and hood shows none of these. A name outside the four switches all of them off and
// leaves the lens flares alone.
void MenuController::ApplyViewRow(const std::string& view) {
  const bool tps = view == "TPS", inside = view == "Inside", hood = view == "Hood";
  const bool cinematic = view == "Cinematic";
  StockCarProperties* stock = TheManager::carObject
                                  ? TheManager::carObject->GetComponent<StockCarProperties>().get()
                                  : nullptr;
  // The cinematic view leaves driver and interior as the previous view set them.
  if (stock && !cinematic) {
    Set(stock->driverObj, tps);
    for (const Ref<GameObject>& part :
         {stock->handObj, stock->steeringWheelObj, stock->speedometerObj, stock->newInterior})
      Set(part, inside);
  }
  if (const Ref<CarKeeper>& keeper = TheManager::carKeeper) {
    Set(keeper->hoodCameraTransform, hood);
    Set(keeper->insideCameraTransform, inside);
    Set(keeper->wheelTransforms, tps || cinematic);
  }
  // Flares return only if the headlights are on, while the two first-person views always hide
  // them. The cinematic view changes nothing here.
  if (tps && headLightsOn) Set(TheManager::headLensFlares, true);
  if (inside || hood) Set(TheManager::headLensFlares, false);
}

// Resets the step to 0, so the next ChangeCamera gives the inside view whatever was shown before.
void MenuController::UseTPSCamera() {
  ApplyViewRow("TPS");
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->ChangeCamera(CameraMode::ThirdPerson);
  currentCameraMode = "TPS";
  currentCameraModeNumber = 0;
}

// Leaves currentCameraModeNumber alone, since ChangeCamera has already counted it up. With a null
// pivot the visibility, mode and name still change but the camera stays where it hangs.
void MenuController::UseFirstPersonOn(const Ref<Transform>& pivot, const char* view) {
  ApplyViewRow(view);
  Set(pivot, true);
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->cameraMode = CameraMode::FirstPerson;
  if (pivot) HangCameraOn(*pivot);
  currentCameraMode = view;
}

void MenuController::UseInsideCamera() {
  UseFirstPersonOn(
      TheManager::carKeeper ? TheManager::carKeeper->insideCameraTransform : Ref<Transform>(),
      "Inside");
}

void MenuController::UseHoodCamera() {
  UseFirstPersonOn(
      TheManager::carKeeper ? TheManager::carKeeper->hoodCameraTransform : Ref<Transform>(),
      "Hood");
}

void MenuController::ChangeCamera() {
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->SetShake(false);
  // Counts up before choosing: 0 becomes 1 (inside), then 2 (hood), then 3, which wraps to 0
  // (third person).
  const int n = ++currentCameraModeNumber;
  if (n >= 3) {
    currentCameraModeNumber = 0;
    UseTPSCamera();
  } else if (n == 2) {
    UseHoodCamera();
  } else if (n == 1) {
    UseInsideCamera();
  } else {
    UseTPSCamera();
  }
  if (clickAudioSource && generalClick) clickAudioSource->PlayOneShot(generalClick);
}

// The cinematic points are the children of the car's points parent; the last is never used, and
// with fewer than two there is nothing to choose from, so the view stays as it is.
int MenuController::CinematicPointCount() const {
  const Ref<GameObject>& points = TheManager::cinematicCameraPositionsParent;
  return points ? points->transform().childCount() : 0;
}

void MenuController::UseCinematicCamera() {
  const int n = CinematicPointCount();
  if (n < 2) return;
  Transform& points = TheManager::cinematicCameraPositionsParent->transform();
  points.gameObject().SetActive(true);
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->cameraMode = CameraMode::FirstPerson;
  // Picks from 0 to n - 2; with five children that is 0 to 3.
  previousCinematicRandom = Random::Range(0, n - 1);
  Transform& point = *points.GetChild(previousCinematicRandom);
  HangCameraOn(point);
  point.gameObject().SetActive(true);
  currentCameraMode = "Cinematic";
  // Runs after the camera has moved to its point, because this row switches off the hood and
  // inside pivots and would take a camera still hanging there with them.
  ApplyViewRow("Cinematic");
}

// Wraps over all points but the last: with 5 points, previous 3 and step 2 give 5 % 4 = 1. It
// needs at least two points, since one would divide by zero; the caller returns before that.
int MenuController::NextCinematicPoint(int previous, int step, int points) {
  return (step + previous) % (points - 1);
}

Routine MenuController::ChangeCinematicCameraPosition() {
  const int n = CinematicPointCount();
  if (n < 2) co_return;
  Set(finishedEventCinematicFade, true);
  TheManager::AlphaTweener(finishedEventCinematicFade);
  co_await WaitRealtime(1);
  // The camera's parent is the point it hangs on. It is switched off before the next one is
  // switched on, so if the same point comes up again it still ends up active.
  if (Transform* camera = CameraTransform())
    if (const Ref<Transform> current = camera->parent()) current->gameObject().SetActive(false);
  const int step = Random::Range(1, 5);
  Transform& points = TheManager::cinematicCameraPositionsParent->transform();
  const Ref<Transform> next = points.GetChild(NextCinematicPoint(previousCinematicRandom, step, n));
  previousCinematicRandom = step;
  if (!next) co_return;
  HangCameraOn(*next);
  next->gameObject().SetActive(true);
  TheManager::PositionTweener(next->gameObject().self());
}

// ChangeCinematicCameraPosition shows the fade but does not hide it; that is done here.
void MenuController::DisableCinematicFade() { Set(finishedEventCinematicFade, false); }

// Only the camera component is disabled, so its object stays active. The camera is looked up after
// the wait, so it is the one current at that moment.
Routine MenuController::DisableMainCamera(float time) {
  co_await WaitRealtime(time);
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->set_enabled(false);
}

// The handbrake is written after ResetCarInputs, so the reset cannot undo it. The countdown and
// the ways out of a challenge release it again.
void MenuController::StopCarForVisual() {
  ResetCarInputs();
  if (!vehicleController) return;
  // Held on the handbrake, everything else at rest.
  if (const Ref<PlayerDriver> driver = vehicleController->GetComponent<PlayerDriver>())
    driver->controls = {.handbrake = 1};
}

}  // namespace game
