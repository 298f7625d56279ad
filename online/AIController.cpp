#include "online/AIController.h"

#include <algorithm>
#include <numbers>

#include "challenges/CheckpointCourse.h"
#include "online/AIManager.h"
#include "online/OnlineCity.h"
#include "online/PlayerSerializer.h"
#include "online/SuperBotCar.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/spline/SplineCart.h"
#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

DEFINE_METHODS(AIController, Behaviour, {"WaitStart", Method(&AIController::WaitStart)},
               {"RandomRanger", Method(&AIController::RandomRanger)},
               {"CompleteWaitPlayer", Method(&AIController::CompleteWaitPlayer)},
               {"StopAI", Method(&AIController::StopAI)})

float AIController::SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n) {
  const float angle = Vector3::Angle(a, b);
  const float side = Vector3::Dot(n, Vector3::Cross(a, b));
  return side < 0 ? -angle : angle;
}

float AIController::SteerTowards(const Vector3& forward, const Vector3& to) {
  const float radians =
      -SignedAngleBetween(forward, to, Vector3::down) * std::numbers::pi_v<float> / 180;
  return std::clamp(radians, -1.0f, 1.0f);
}

void AIController::Awake() { _playerSerializer = GetComponent<PlayerSerializer>(); }

void AIController::Start() {
  Invoke("WaitStart", Random::Range(1.5f, 4.0f));
  if (OnlineCity* city = OnlineCity::Live())
    if (const Ref<VehicleController> car = GetComponent<VehicleController>())
      city->Cars().push_back(car);
  Ref<SuperBotCar> look = GetComponent<SuperBotCar>();
  if (!look) look = gameObject().AddComponent<SuperBotCar>();
  look->SetAICar();
}

void AIController::WaitStart() {
  vehicleController = GetComponent<VehicleController>();
  aiVehicleController = GetComponent<VehicleAI>();
  if (vehicleController) vehicleController->aiDriven = true;
  ChooseMode();
}

void AIController::ChooseMode() {
  switch (_GameEvents) {
    case GameEvents::FreeRoam:
      FreeRoamMode();
      break;
    case GameEvents::TimeTrial:
      TimeTrialMode();
      break;
    case GameEvents::Drift:
      DriftMode();
      break;
    case GameEvents::Drag:
      DragMode();
      break;
  }
  if (!_dollyCart) {
    // No path to follow: the bot stays where it was put.
    Log::Warning("AIController: no path for " + gameObject().name());
    return;
  }
  if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->isKinematic = false;
  InvokeRepeating("RandomRanger", 1, 2);
}

void AIController::FreeRoamMode() {
  const Ref<SplinePath> path = AIManager::SelectPath(transform());
  if (!path) return;
  Log::Debug("FreeRoamMode _target : " + path->gameObject().name());
  // The cart starts where the path passes nearest the car: from the path's own start, which may
  // lie across the city, the car would head for it through the blocks and the cart would wait.
  if (FollowCopyOf(Ref<Transform>(&path->transform())) && _dollyCart->path)
    _dollyCart->position = _dollyCart->path->FindClosestDistance(transform().position());
}

void AIController::TimeTrialMode() {
  if (const auto course = OnlineCity::Course(OnlineCourse::Race)) CoursePath(*course, "race");
}

void AIController::DriftMode() {
  if (const auto course = OnlineCity::Course(OnlineCourse::Drift)) CoursePath(*course, "drift");
}

void AIController::DragMode() {
  if (const auto course = OnlineCity::Course(OnlineCourse::Drag)) CoursePath(*course, "drag");
  maxSpeed = float(Random::Range(400, 700));
  Rand_Speed = Random::Range(1000, 1200);
}

void AIController::CoursePath(const Ref<GameObject>& courseParent, const char* kind) {
  const Ref<CheckPointKeeper> keeper =
      courseParent ? courseParent->GetComponent<CheckPointKeeper>() : Ref<CheckPointKeeper>();
  if (!keeper || !keeper->_path) {
    Log::Warning(std::string("AIController: no ") + kind + " course loaded");
    return;
  }
  FollowCopyOf(Ref<Transform>(&keeper->_path->transform()));
}

bool AIController::FollowCopyOf(const Ref<Transform>& path) {
  _target = path;
  const Ref<Transform> parent = path->parent();
  const Ref<GameObject> copy =
      parent ? Instantiate(path->gameObject(), path->position(), path->rotation(), *parent)
             : Instantiate(path->gameObject(), path->position(), path->rotation());
  if (!copy || copy->transform().childCount() == 0) {
    if (copy) Destroy(copy);
    return false;
  }
  copy->SetActive(true);
  _tempTarget = copy->transform().GetChild(0);
  _tempTarget->gameObject().SetActive(true);
  _dollyCart = _tempTarget->gameObject().GetComponent<SplineCart>();
  return bool(_dollyCart);
}

void AIController::RandomRanger() {
  temp_Range = Random::Range(-100 / AI_LEVEL, 100 / AI_LEVEL);
  started = true;
}

void AIController::FixedUpdate() {
  // The bot's controls go into the stream record each step, so the other clients see them: the AI
  // driver's pedals with the gas always held, the steering of free roam and race (none in drift
  // and drag), and neither handbrake nor boost.
  if (!started || !_playerSerializer || !aiVehicleController) return;
  const float brake = aiVehicleController->brake() == 1 ? 1.0f : 0.0f;
  _playerSerializer->Fill(
      {.throttle = aiVehicleController->throttle(), .brake = brake, .steer = recordSteer_}, true);
}

void AIController::LateUpdate() {
  if (!started || !_dollyCart || !vehicleController || !aiVehicleController) return;
  if (!BackOffWhenJammed()) Drive();
}

bool AIController::BackOffWhenJammed() {
  VehicleAI& ai = *aiVehicleController;
  const float dt = Time::deltaTime();
  if (backingOff > 0) {
    backingOff -= dt;
    if (backingOff > 0) return true;
    ai.set_enabled(true);
    return false;
  }
  const bool jammed = !complete && vehicleController->canControl && ai.enabled() &&
                      ai.isAvoiding() && ai.throttle() > 0 && vehicleController->speed() < 2;
  jammedFor = jammed ? jammedFor + dt : 0;
  if (jammedFor < kJammedSeconds) return false;
  // The brake held at a standstill backs the car up; the wheel turned against the avoidance's
  // swings the nose towards the freer side. The cart waits meanwhile.
  jammedFor = 0;
  backingOff = kBackOffSeconds;
  ai.set_enabled(false);
  const float steer = -ai.avoidanceSteer();
  vehicleController->Drive({.brake = 1, .steer = steer});
  Steer(steer, _GameEvents == GameEvents::FreeRoam || _GameEvents == GameEvents::TimeTrial);
  _dollyCart->speed = 0;
  return true;
}

void AIController::Drive() {
  VehicleAI& ai = *aiVehicleController;
  switch (_GameEvents) {
    case GameEvents::FreeRoam:
      ai.set_enabled(true);
      // The cart runs ahead round the street corners: the AI driver's avoidance keeps the car off
      // the buildings the straight line to it would cut through.
      Steer(ai.isAvoiding() ? ai.avoidanceSteer()
                            : SteerTowards(transform().forward(),
                                           _tempTarget->position() - transform().position()),
            true);
      CartSpeedNear(kFreeRoamCartSpeed);
      break;
    case GameEvents::TimeTrial:
      CartSpeedNear(vehicleController->speed());
      if (PathFinished()) {
        Finish();
        break;
      }
      ai.set_enabled(true);
      Steer(EventSteering(), true);
      break;
    case GameEvents::Drift:
      if (PathFinished()) {
        Finish();
        break;
      }
      ai.set_enabled(true);
      // A finished bot keeps the finish's limit and comes to a stop by its cart.
      if (!complete) {
        ai.limitSpeed = true;
        ai.maximumSpeed = float(Random::Range(90, 150));
      }
      Steer(EventSteering(), false);
      CartSpeedNear(kDriftCartSpeed);
      break;
    case GameEvents::Drag:
      if (PathFinished()) {
        Finish();
        break;
      }
      if (!complete) {
        ai.limitSpeed = false;
        vehicleController->maxSpeed = maxSpeed;
        ai.maximumSpeed = float(Rand_Speed);
      }
      if (!ai.isAvoiding()) ai.set_enabled(true);
      // A car ahead on the strip is passed with a touch of the wheel, not swerved from at full
      // lock off the street.
      Steer(ai.isAvoiding() ? std::clamp(EventSteering(), -kDragPassSteer, kDragPassSteer)
                            : EventSteering(),
            false);
      CartSpeedNear(kDragCartSpeed);
      break;
  }
}

float AIController::EventSteering() const {
  if (aiVehicleController->isAvoiding()) return aiVehicleController->avoidanceSteer();
  const Vector3 aim = _tempTarget->position() + _tempTarget->right() * temp_Range;
  return SteerTowards(transform().forward(), aim - transform().position());
}

void AIController::Steer(float steer, bool intoRecord) {
  aiVehicleController->steerWithoutTarget = steer;  // the AI driver hands it to the car
  if (intoRecord) recordSteer_ = steer;
}

void AIController::CartSpeedNear(float speed) {
  const bool near = Vector3::Distance(transform().position(), _tempTarget->position()) < kCartLead;
  _dollyCart->speed = near ? speed : 0;
}

bool AIController::PathFinished() const {
  if (!onceComplete || !_dollyCart->path) return false;
  const float length = _dollyCart->path->pathLength();
  return length > 0 && _dollyCart->position / length >= 1;
}

void AIController::Finish() {
  complete = true;
  onceComplete = false;
  aiVehicleController->limitSpeed = true;
  aiVehicleController->maximumSpeed = 0;
  GameFinishedOnline();
}

void AIController::GameFinishedOnline() {
  Invoke("CompleteWaitPlayer", 2);
  Invoke("StopAI", 9);
}

void AIController::CompleteWaitPlayer() {
  const Ref<TheManagerOnline> online = GetComponent<TheManagerOnline>();
  if (!online) return;
  if (OnlineCity* city = OnlineCity::Live()) city->FinishList().push_back(online->_userName);
  online->SendComplete();
}

void AIController::StopAI() {
  if (vehicleController) {
    vehicleController->canControl = false;
    vehicleController->StopEngine();
  }
  if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->isKinematic = true;
  if (const Ref<TheManagerOnline> online = GetComponent<TheManagerOnline>()) online->StopAI();
}

}  // namespace game
