// Putting the car back: the reset button, the restart zones' routine, the full restart and the
// fades they leave.
#include <cmath>

#include "challenges/ChallengeKind.h"
#include "core/SceneLoaderManager.h"
#include "core/SceneOpenerButton.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/MenuController.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {
// Returns a car to a usable place by three routes and leaves the scene through one shared fade.
// ResetCar serves a requested reset, KeepCarInWorld compares the car's position with the world's
// bounds and remembers stands to return to, and RestartZoneCar brakes a car over several waits
// before placing it. The first two raise resetingCar and clear the contact's touched flag, which
// ResetCar also reads to decide whether a reset is allowed. RestartGame and BackToGarage differ
// only in the scene name they hand to FadeToScene.
void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Horizontal speed is cut harder per step than the fall is spared: (14, -30, 7) becomes (2, -2,
// 1). RestartZoneCar applies this four times, which alone leaves 1/2401 of the horizontal speed.
Vector3 Divided(Vector3 v) { return {v.x / 7, v.y / 15, v.z / 7}; }
// A wheel without a collider counts as off the ground, while a car with an empty wheel list
// passes.
bool AllWheelsDown(VehicleController& car) {
  for (VehicleWheel* wheel : car.wheels())
    if (!wheel->collider || !wheel->collider->isGrounded()) return false;
  return true;
}
}  // namespace

void MenuController::ResetCar() {
  const Ref<CarCollision>& contact = TheManager::carCollision;
  // Both checkpoint references are required because one gives the place and the other the
  // direction to face; with either missing, the reset falls back to righting the car on the spot.
  const bool onlineCourse =
      TheManager::onlineMode && OnlineSessionManager::Instance &&
      OnlineSessionManager::Instance->eventTypeOnline != EventTypeOnline::FreeRoam &&
      lastCheckpointPosition && checkpointCollider;
  if (onlineCourse && TheManager::carObject) {
    resetingCar = true;
    Transform& car = TheManager::carObject->transform();
    car.set_position(lastCheckpointPosition->position() + Vector3(0, 6, 0));
    // The move has to come first, since LookAt takes its direction from where the car now stands.
    car.LookAt(checkpointCollider->transform().position());
    if (vehicleController)
      if (const auto body = vehicleController->GetComponent<RigidBody>()) {
        body->set_angularVelocity({});
        body->set_velocity({});
      }
    if (TheManager::vehicleCamera)
      TheManager::vehicleCamera->transform().set_rotation(car.rotation());
    if (contact) contact->touched = false;
  } else {
    // Leaving here skips the event report as well, so a refused reset changes nothing.
    if (!contact || (!contact->touched && !contact->grounded)) return;  // flying freely
    if (!vehicleController) return;
    resetingCar = true;
    Transform& car = vehicleController->transform();
    // Only the heading survives; pitch and roll go to zero, which sets a car lying on its side
    // upright.
    car.set_rotation(Quaternion::Euler(0, car.eulerAngles().y, 0));
    car.set_position(car.position() + Vector3(0, 3, 0));
    // Unlike the course branch, this clears the spin alone and leaves the linear velocity as it
    // was.
    if (const auto body = vehicleController->GetComponent<RigidBody>())
      body->set_angularVelocity({});
    contact->touched = false;
  }
  // The car is already in place by now; the rest only reports the reset, for event kinds that ask
  // for it.
  if (!eventProperties) return;
  const std::string& type = eventProperties->eventType;
  Log::Debug("Analytics enettype " + type);
  if (ChallengeKindNamed(type).reportsCarReset() && AnalyticsManager::Instance)
    AnalyticsManager::Instance->EventFailed(type, eventProperties->eventNo,
                                            std::to_string(currentCheckpointNumber));
  Log::Debug("Analytics enettype2 " + type);
}

// Returns true only when the car was moved. The safe stand trails the newest sample: with all
// wheels down at 0, 1 and 2 seconds, a fall at 2.5 returns the car to the stand of second 1,
// because the one of second 2 may lie right at the edge.
bool MenuController::KeepCarInWorld(VehicleController& car) {
  Transform& t = car.transform();
  const Vector3 at = t.position();
  const Ref<CarCollision>& contact = TheManager::carCollision;
  const Stand now{at, t.eulerAngles().y, Time::time()};
  if (!standSeen) {
    standSeen = true;
    sampledStand = safeStand = now;
  } else if (AllWheelsDown(car) && now.time - sampledStand.time >= 1) {
    safeStand = sampledStand;
    sampledStand = now;
  }
  // Written as a negated inside test because comparisons with NaN are false; a direct test for
  // being beyond a limit would let NaN through.
  const bool outside = !(at.y >= kWorldFloor && std::fabs(at.x) <= kWorldBorder &&
                         std::fabs(at.z) <= kWorldBorder);  // a NaN position is outside too
  if (!outside) return false;
  Log::Info("The car left the world; put back where it last stood");
  resetingCar = true;
  t.set_rotation(Quaternion::Euler(0, safeStand.yaw, 0));
  t.set_position(safeStand.position + Vector3(0, 3, 0));
  // Drops the newest sample, which may be close to where the car fell, so that it cannot become
  // the safe stand later.
  sampledStand = safeStand;
  if (const auto body = car.GetComponent<RigidBody>()) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
  if (contact) contact->touched = false;
  if (jumpActivated) {
    scoreToShow = 0;  // a fall out of the world is no jump
    // Still needed with a zero score: it closes an open cash bonus and settles a ramp jump in
    // progress, while a score below 1 earns no nitro.
    FinishedJumpScore();
    jumpActivated = false;
    scoreType.clear();
    Set(scorePopupParent, false);
  }
  return true;
}

void MenuController::RestartZone(Transform& carObject, Transform& restartTransform) {
  StartCoroutine(RestartZoneCar(Ref<Transform>(&carObject), Ref<Transform>(&restartTransform)));
}

// The car that entered is the one braked, held and put down; the player's engine and camera are
// touched only when it is the player's car (online a computer car can enter a zone too).
Routine MenuController::RestartZoneCar(Ref<Transform> carObject, Ref<Transform> restartTransform) {
  if (!TheManager::onlineMode) {
    Set(faderpanel, true);
    Set(faderEvent, true);  // the last fade's end hid it
    TheManager::AlphaTweener(faderEvent);
  }
  const bool players =
      TheManager::carObject && carObject && &carObject->gameObject() == TheManager::carObject.get();
  const Ref<VehicleController> engine =
      carObject ? carObject->GetComponent<VehicleController>() : Ref<VehicleController>();
  if (engine) engine->StopEngine();
  const Ref<RigidBody> body = carObject ? carObject->GetComponent<RigidBody>() : Ref<RigidBody>();
  if (body) {
    body->set_velocity(Divided(body->velocity()));
    // Gravity stays off through 0.9 seconds of waits (three of 0.2 and one of 0.3), so the braked
    // car hangs instead of dropping.
    body->useGravity = false;
  }
  for (int k = 0; k < 3; ++k) {
    co_await Wait(0.2f);
    if (body) body->set_velocity(Divided(body->velocity()));
  }
  co_await Wait(0.3f);
  // Gravity and engine come back before the check that may end the routine, so a missing target
  // does not leave the car floating with its engine stopped.
  if (body) body->useGravity = true;
  if (players) UseTPSCamera();
  if (engine) engine->StartEngine();
  if (!carObject || !restartTransform) co_return;
  carObject->set_position(restartTransform->position() + Vector3(0, 3, 0));
  carObject->set_rotation(restartTransform->rotation());
  if (body) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
}

void MenuController::RestartFull() { StartCoroutine(RestartGame()); }
void MenuController::RestartGameButton() { StartCoroutine(RestartGame()); }

void MenuController::BackToGarageButton() {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->FreeroamExit("backToGarageButton");
  // Online the room has to be left; ending the session takes the player to the garage itself.
  if (TheManager::onlineMode && OnlineSessionManager::Instance) {
    OnlineSessionManager::Instance->CancelMultiplayer();
    return;
  }
  StartCoroutine(BackToGarage());
}

// Skips FadeToScene and its fade, so it has to set the clock running itself.
void MenuController::CareerLoadedContinue() {
  Time::set_timeScale(1);
  SceneLoaderManager::LoadThrough(std::string(SceneOpenerButton::kGarageScene));
}

Routine MenuController::RestartGame() {
  return FadeToScene(std::string(SceneManager::GetActiveScene().name()));
}

Routine MenuController::BackToGarage() {
  return FadeToScene(std::string(SceneOpenerButton::kGarageScene));
}

// The target is taken by value because the routine suspends before using it; a reference to the
// callers' temporary string would dangle by then.
Routine MenuController::FadeToScene(std::string target) {
  Set(faderpanel, true);
  Set(sceneLoadFade, true);
  TheManager::AlphaTweener(sceneLoadFade);
  // Waits in real time, since a wait on game time would not end while the pause menu holds the
  // clock at zero.
  co_await WaitRealtime(0.3f);
  // Left from the pause menu the clock is stopped; the next scene must not start frozen.
  Time::set_timeScale(1);
  SceneLoaderManager::LoadThrough(std::move(target));
}

void MenuController::DisableFaderPanel() {
  Set(faderpanel, false);
  Set(faderEvent, false);
  Set(flashEventContinue, false);
}

void MenuController::DestroyFader() {
  if (faderstart) Destroy(faderstart);
  Set(faderpanel, false);
}

}  // namespace game
