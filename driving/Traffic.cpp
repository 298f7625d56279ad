/*
 * Keeps a bounded set of cars on the roads around the spawner. Each frame with traffic on, the
 * spawner spends a small budget of random placement tries, first on cars that fell too far behind
 * and then on new ones; TryPlace picks road, spot and lane and hands them to PlaceOnRoad. From
 * then on the car drives itself in the physics step, tracking its distance along the road and
 * giving its VehicleAI a target point and a speed limit. Cars find one another through the
 * spawner's list.
 */
#include "driving/Traffic.h"

#include <algorithm>
#include <cmath>

#include "core/TheManager.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void TrafficManager::Awake() {
  if (!Instance) Instance = Ref<TrafficManager>(this);
}

// ---- Spawner ---------------------------------------------------------------------------------

void TrafficSpawner::Fields(FieldVisitor& v) {
  Field(v, "carTemplates", carTemplates);
  Field(v, "carCount", carCount);
  Field(v, "spawnRadiusMin", spawnRadiusMin);
  Field(v, "spawnRadiusMax", spawnRadiusMax);
  Field(v, "despawnRadius", despawnRadius);
  Field(v, "minGap", minGap);
  Field(v, "cruiseSpeed", cruiseSpeed);
  Field(v, "attemptsPerFrame", attemptsPerFrame);
}

void TrafficSpawner::EnsureParent() {
  if (carsParent) return;
  carsParent = GameObject::Create("TrafficCars");
}

void TrafficSpawner::Clear() {
  for (const Ref<TrafficCar>& car : cars)
    if (car) Destroy(&car->gameObject());
  cars.clear();
  if (carsParent) Destroy(carsParent);
  // Reset so that EnsureParent makes a new parent when traffic is switched on again.
  carsParent = nullptr;
}

void TrafficSpawner::OnDestroy() { Clear(); }

std::vector<Vector3> TrafficSpawner::OccupiedPositions() const {
  std::vector<Vector3> taken;
  taken.reserve(cars.size() + 1);
  for (const Ref<TrafficCar>& car : cars)
    if (car) taken.push_back(car->transform().position());
  if (TheManager::carObject) taken.push_back(TheManager::carObject->transform().position());
  return taken;
}

void TrafficSpawner::Update() {
  if (!TheManager::trafficMode) {
    if (!cars.empty() || carsParent) Clear();
    return;
  }
  EnsureParent();
  if (!carsParent->activeSelf()) return;  // the city is hidden: its traffic waits
  // Dropped first because the loop below dereferences each entry unchecked, and a dead entry would
  // also count towards carCount and hold back its replacement.
  std::erase_if(cars, [](const Ref<TrafficCar>& car) { return !car; });
  const Vector3 centre = transform().position();
  int attempts = attemptsPerFrame;
  for (const Ref<TrafficCar>& car : cars) {
    if (attempts <= 0) break;
    if (Vector3::Distance(car->transform().position(), centre) <= despawnRadius) continue;
    // A try is spent even when the spot is refused; the car then stays where it is and can be
    // tried again next frame.
    --attempts;
    // Passing an existing car never grows the list, which this loop depends on while it iterates.
    TryPlace(car.get());
  }
  while (attempts-- > 0 && int(cars.size()) < carCount) TryPlace(nullptr);
}

// One try at a free spot in the ring on a random road; false (nothing changes) when the spot is
// off the ring or too close to a car.
bool TrafficSpawner::TryPlace(TrafficCar* recycled) {
  const Ref<TrafficManager>& manager = TrafficManager::Instance;
  if (!manager || manager->roads.empty() || carTemplates.empty()) return false;
  const Ref<SplinePath>& road = manager->roads[Random::Range(0, int(manager->roads.size()))];
  if (!road || road->pathLength() <= 0) return false;
  const float distance = Random::Range(0.0f, road->pathLength());
  const int way = Random::Range(0, 2) == 0 ? 1 : -1;

  const Vector3 centreLine = road->EvaluatePositionAtDistance(distance);
  const Vector3 side = Vector3::Cross(Vector3::up, road->EvaluateTangentAtDistance(distance));
  // The same point LanePoint computes for the placed car: with the tangent along +z and an offset
  // of 2, way 1 gives x + 2 and way -1 gives x - 2.
  const Vector3 spot = centreLine + side * (manager->laneOffset * float(way));
  const float fromPlayer = Vector3::Distance(spot, transform().position());
  if (fromPlayer < spawnRadiusMin || fromPlayer > spawnRadiusMax) return false;
  // A recycled car's own old position is in this list too. With the defaults it can't block the
  // move: it is over 180 m from the spawner and the spot at most 140, which leaves at least 40 m
  // against a gap of 12.
  for (const Vector3& taken : OccupiedPositions())
    if (Vector3::Distance(taken, spot) < minGap) return false;

  Ref<TrafficCar> car(recycled);
  if (!car) {
    EnsureParent();
    const Ref<GameObject>& pick = carTemplates[Random::Range(0, int(carTemplates.size()))];
    const Ref<GameObject> made =
        Resources::Instantiate(pick, spot, Quaternion::identity, carsParent->transform());
    if (!made) return false;
    car = made->GetComponent<TrafficCar>();
    if (!car) car = made->AddComponent<TrafficCar>();
    cars.push_back(car);
  }
  car->spawner = Ref<TrafficSpawner>(this);
  // Must be set before PlaceOnRoad, which derives the starting velocity from it.
  car->cruiseSpeed = cruiseSpeed;
  car->PlaceOnRoad(road, distance, way, manager->laneOffset);
  return true;
}

// ---- Car -------------------------------------------------------------------------------------

Vector3 TrafficCar::LanePoint(float distance) const {
  const Vector3 centre = road->EvaluatePositionAtDistance(distance);
  const Vector3 tangent = road->EvaluateTangentAtDistance(distance) * float(direction);
  return centre + Vector3::Cross(Vector3::up, tangent) * laneOffset;
}

void TrafficCar::PlaceOnRoad(const Ref<SplinePath>& onRoad, float distance, int way, float lane) {
  road = onRoad;
  distanceAlong = distance;
  direction = way;
  laneOffset = lane;
  const Vector3 forward = road->EvaluateTangentAtDistance(distance) * float(way);
  transform().set_position(LanePoint(distance) + Vector3(0, 0.3f, 0));
  transform().set_rotation(Quaternion::LookRotation(forward));
  if (const auto body = GetComponent<RigidBody>()) {
    body->isKinematic = false;
    // From km/h to m/s: a cruise speed of 40 becomes about 11.1.
    body->set_velocity(forward * (cruiseSpeed / 3.6f));
    body->set_angularVelocity({});
  }
  if (const auto ai = GetComponent<VehicleAI>()) {
    ai->useObstacleAvoidance = false;  // it keeps its lane and brakes instead of swerving
    ai->useTargetPoint = true;
    ai->limitSpeed = true;
  }
}

// Linear between the two limits: at cruise 40 a gap of 8 or less gives 0, 16.5 gives 20, and 25 or
// more gives 40.
float TrafficCar::SpeedForGap(float cruise, float gap) {
  if (gap < 0) return cruise;
  if (gap <= kStopGap) return 0;
  return cruise * std::min(1.0f, (gap - kStopGap) / (kSightRange - kStopGap));
}

void TrafficCar::FixedUpdate() {
  if (!road) return;
  const float length = road->pathLength();
  const Vector3 position = transform().position();
  // Keep distanceAlong level with the car: step it on while the lane point is behind.
  for (int k = 0; k < 8; ++k) {
    const Vector3 ahead = LanePoint(distanceAlong + float(direction)) - LanePoint(distanceAlong);
    // A lane point in front of the car ends the search, so distanceAlong isn't stepped back for a
    // car that was pushed backwards. Eight steps of 2 m let it catch up by 16 m in one physics
    // step.
    if (Vector3::Dot(LanePoint(distanceAlong) - position, ahead) > 0) break;
    distanceAlong = road->StandardizeDistance(distanceAlong + float(direction) * 2);
  }
  if (length > 0) distanceAlong = road->StandardizeDistance(distanceAlong);

  const Vector3 forward = transform().forward();
  float gap = -1;
  auto consider = [&](const Vector3& other) {
    const Vector3 rel = other - position;
    const float along = Vector3::Dot(rel, forward);
    if (along <= 0.5f || along > kSightRange) return;
    // Offset from the line of the car's heading. On a straight road with lane offset 2 the
    // oncoming lane is 4 m away, so its cars fall outside 2.5 and cause no braking.
    if ((rel - forward * along).magnitude() > kLaneHalfWidth) return;
    if (gap < 0 || along < gap) gap = along;
  };
  if (spawner)
    for (const Ref<TrafficCar>& car : spawner->cars)
      if (car && car.get() != this) consider(car->transform().position());
  if (TheManager::carObject) consider(TheManager::carObject->transform().position());

  blocked = gap >= 0;
  if (const auto ai = GetComponent<VehicleAI>()) {
    ai->targetPoint =
        LanePoint(road->StandardizeDistance(distanceAlong + kLookAhead * float(direction)));
    ai->maximumSpeed = SpeedForGap(cruiseSpeed, gap);
  }
}

}  // namespace game
