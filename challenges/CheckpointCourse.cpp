#include "challenges/CheckpointCourse.h"

#include "challenges/CourseHooks.h"
#include "challenges/EventProperties.h"
#include "core/TheManager.h"
#include "platform/render/Camera.h"

namespace game {

void CheckPointKeeper::Awake() {
  if (!TheManager::onlineMode) return;
  if (CourseHooks::onlineStartGrid) CourseHooks::onlineStartGrid(SpawnOnline);
  if (_path) {
    Transform& path = _path->transform();
    path.set_position(transform().position());
    path.set_rotation(transform().rotation());
    // Waypoints live in the path's own space: each is its gate's world position seen from the
    // path, so the path runs through the gates wherever the course is placed.
    std::vector<SplineWaypoint> points;
    for (const Ref<GameObject>& gate : checkpoints)
      if (gate) points.emplace_back(path.InverseTransformPoint(gate->transform().position()));
    _path->set_waypoints(std::move(points));
  }
  const auto online = GetComponent<EventPropertiesOnline>();
  EventProperties* event = CourseHooks::onlineEvent ? CourseHooks::onlineEvent() : nullptr;
  if (!online || !event) return;
  EventProperties& to = *event;
  to.eventType = online->eventType;
  to.eventNo = online->eventNo;
  to.eventName = online->eventName;
  to.cashReward = online->cashReward;
  to.requiredPointsToComplete = online->requiredPointsToComplete;
  to.time = online->time;
  to.lap = online->lap;
}

void CheckpointRotator::Start() {
  if (TheManager::mainGamePlayCam) ct = Ref<Transform>(&TheManager::mainGamePlayCam->transform());
}

void CheckpointRotator::Update() {
  if (!ct) return;
  transform().set_rotation(Quaternion::Euler(0, ct->eulerAngles().y, 0));
}

}  // namespace game
