#include "driving/ChallengeSteps.h"

#include "challenges/CheckpointCourse.h"
#include "core/TheManager.h"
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
  if (TheManager::vehicleCamera) TheManager::vehicleCamera->transform().set_rotation(rotation);
}

Ref<GameObject> Marker(Ref<GameObject>& marker, const char* path, float scale) {
  if (marker) {
    marker->SetActive(true);
    return marker;
  }
  marker = Resources::Instantiate(Resources::Load<GameObject>(path));
  if (marker && scale != 1)
    marker->transform().set_localScale(marker->transform().localScale() * scale);
  return marker;
}

std::vector<Ref<GameObject>> CourseGates(const Ref<GameObject>& course) {
  const auto keeper = course ? course->GetComponent<CheckPointKeeper>() : Ref<CheckPointKeeper>();
  return keeper ? keeper->checkpoints : std::vector<Ref<GameObject>>{};
}

void DestroyAndForget(Ref<GameObject>& object) {
  if (object) Destroy(object);
  object = {};
}

void SetDriftFriction(bool on) {
  TheManager::driftExtremeMode = on;
  TheManager::driftMode = on;
  if (VehicleController* car = TheManager::vehicleController.get()) {
    car->driftExtremeMode = on;
    car->driftMode = on;
    car->RefreshFriction();
  }
}

}  // namespace game::challenge_steps
