#include "driving/ChallengeSteps.h"

#include "challenges/CheckpointCourse.h"
#include "core/MeshShadowEditor.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/OnlineSessionManager.h"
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

std::string CoursePath(const EventRecord& run, const char* folder) {
  const int level = Saved::Get(keys::ChallengeLevel(run.eventType, run.eventNo));
  return "Events/" + std::to_string(level) + "/" + folder + "/" + run.eventNo + "_" + run.eventType;
}

std::string OnlineCoursePath(const char* folder, const char* kind) {
  const auto& session = OnlineSessionManager::Instance;
  return "EventsOnline/" + std::to_string(session ? session->eventLevel : 0) + "/" + folder + "/" +
         std::to_string(session ? session->eventInherit : 0) + "_" + kind;
}

void ReceiveShadowsOnly(const Ref<GameObject>& course) {
  const auto editor = course ? course->AddComponent<MeshShadowEditor>() : Ref<MeshShadowEditor>();
  if (!editor) return;
  editor->callManually = editor->editCastingShadows = editor->editReceivingShadows = true;
  editor->castShadows = false;
  editor->receiveShadows = true;
  editor->EditRenderers();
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
