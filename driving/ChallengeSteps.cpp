/*
 * Gives the challenge set-ups their common operations on the player's car, the follow camera and
 * the course objects. The car is looked up through TheManager on each call, so nothing here holds
 * on to an old one, and a missing car or camera turns the step into a no-op or an empty result.
 * Marker and DestroyAndForget work on the caller's own reference, which is how an object is reused
 * or built afresh.
 */
#include "driving/ChallengeSteps.h"

#include <algorithm>

#include "challenges/CheckpointCourse.h"
#include "core/MeshShadowEditor.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace game::challenge_steps {

Ref<RigidBody> CarBody() {
  return TheManager::carObject ? TheManager::carObject->GetComponent<RigidBody>()
                               : Ref<RigidBody>();
}

Ref<Transform> CarTransform() {
  return TheManager::carObject ? Ref<Transform>(&TheManager::carObject->transform())
                               : Ref<Transform>();
}

void TurnCameraTo(const Quaternion& rotation) {
  // Only the heading is passed on; the pitch and roll of the start don't reach the camera.
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->TurnTo(rotation.eulerAngles().y);
}

namespace {

constexpr float kGroundReach = 4;  // how far under a start (or the car) the road is looked for
constexpr float kHighestRide = 1;  // a car in the air rides at most this high once set down

// The road under a point: the nearest solid surface below it that is not the car.
bool RoadUnder(const Vector3& at, float& y) {
  const Ref<RigidBody> body = CarBody();
  RaycastHit hit;
  // The ray begins one unit above the point, so a point slightly inside the road still finds it,
  // and the reach of 4 ends 3 units below the point.
  if (!Physics::RaycastIgnoring(body.get(), at + Vector3::up, Vector3::down, hit, kGroundReach,
                                Layers::kDefaultRaycast))
    return false;
  y = hit.point.y;
  return true;
}

}  // namespace

void PutCarOnStart(const Vector3& at, const Quaternion& rotation) {
  const Ref<Transform> car = CarTransform();
  if (!car) return;
  Vector3 place = at;
  float road = 0, roadNow = 0;
  // Both roads must be found, or the start's own height stays. With the car at 5.5 over a road at
  // 5.0 and the start's road at 0.2, the car is put at 0.7.
  if (RoadUnder(at, road) && RoadUnder(car->position(), roadNow))
    place.y = road + std::clamp(car->position().y - roadNow, 0.0f, kHighestRide);
  car->set_position(place);
  car->set_rotation(rotation);
}

Ref<GameObject> Marker(Ref<GameObject>& marker, const char* path, float scale) {
  if (marker) {
    marker->SetActive(true);
    return marker;
  }
  marker = Resources::Instantiate(Resources::Load<GameObject>(path));
  // The scale is applied only when the marker is made, so showing it again doesn't multiply it a
  // second time.
  if (marker && scale != 1)
    marker->transform().set_localScale(marker->transform().localScale() * scale);
  return marker;
}

std::vector<Ref<GameObject>> CourseGates(const Ref<GameObject>& course) {
  const auto keeper = course ? course->GetComponent<CheckPointKeeper>() : Ref<CheckPointKeeper>();
  return keeper ? keeper->checkpoints : std::vector<Ref<GameObject>>{};
}

std::string CoursePath(const EventRecord& run, const char* folder) {
  // Level 2, folder "F", number "3" and type "T" give "Events/2/F/3_T".
  const int level = Saved::Get(keys::ChallengeLevel(run.eventType, run.eventNo));
  return "Events/" + std::to_string(level) + "/" + folder + "/" + run.eventNo + "_" + run.eventType;
}

std::string OnlineCoursePath(const char* folder, const char* kind) {
  const auto& session = OnlineSessionManager::Instance;
  // Without a session both numbers fall back to 0.
  return "EventsOnline/" + std::to_string(session ? session->eventLevel : 0) + "/" + folder + "/" +
         std::to_string(session ? session->eventInherit : 0) + "_" + kind;
}

void ReceiveShadowsOnly(const Ref<GameObject>& course) {
  const auto editor = course ? course->AddComponent<MeshShadowEditor>() : Ref<MeshShadowEditor>();
  if (!editor) return;
  // These switches are set before EditRenderers, which is called by hand below.
  editor->callManually = editor->editCastingShadows = editor->editReceivingShadows = true;
  editor->castShadows = false;
  editor->receiveShadows = true;
  editor->EditRenderers();
}

void DestroyAndForget(Ref<GameObject>& object) {
  if (object) Destroy(object);
  // An emptied reference makes the next Marker call build a new object.
  object = {};
}

void SetDriftFriction(bool on) {
  // The hub's flags change even without a car. While driftExtremeMode is on, the handbrake's
  // SetDriftMode returns early and can't undo this.
  TheManager::driftExtremeMode = on;
  TheManager::driftMode = on;
  if (VehicleController* car = TheManager::vehicleController.get()) {
    car->driftExtremeMode = on;
    car->driftMode = on;
    car->RefreshFriction();
  }
}

}  // namespace game::challenge_steps
