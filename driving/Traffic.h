#pragma once
// City traffic (docs/traffic.md). The scene's TrafficManager holds the road splines; the
// spawner ("Misc/TrafficSpawner", parented to the player's car) keeps a set of traffic cars in a
// ring around the player under one cars parent, recycling the ones left far behind; each
// TrafficCar follows its road in its lane through the car's VehicleAI and brakes for what is
// ahead of it.
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplinePath.h"
#include "platform/vehicle/VehicleAI.h"

namespace game {

class TrafficCar;

class TrafficManager : public Behaviour {
  COMPONENT(TrafficManager)

 public:
  static inline Ref<TrafficManager> Instance;
  std::vector<Ref<SplinePath>> roads;  // looped centre lines; cars keep right of them
  float laneOffset = 2;                // metres from the centre line to a lane's middle

  void Fields(FieldVisitor& v) override {
    Field(v, "roads", roads);
    Field(v, "laneOffset", laneOffset);
  }

 protected:
  void Awake() override;
};

class TrafficSpawner : public Behaviour {
  COMPONENT(TrafficSpawner)

 public:
  std::vector<Ref<GameObject>> carTemplates;
  int carCount = 20;
  float spawnRadiusMin = 50, spawnRadiusMax = 140;  // the ring new cars appear in
  float despawnRadius = 180;                        // farther than this a car is recycled
  float minGap = 12;                                // no car appears closer than this to another
  float cruiseSpeed = 40;                           // km/h
  int attemptsPerFrame = 6;

  Ref<GameObject> carsParent;  // every traffic car; the map areas and challenges hide it
  std::vector<Ref<TrafficCar>> cars;

  void Fields(FieldVisitor& v) override;
  void Update() override;

  // Cars the traffic drives around: every traffic car and the player's.
  std::vector<Vector3> OccupiedPositions() const;
  // Removes every traffic car and the cars parent.
  void Clear();

 protected:
  void OnDestroy() override;

 private:
  bool TryPlace(TrafficCar* recycled);
  void EnsureParent();
};

class TrafficCar : public Behaviour {
  COMPONENT(TrafficCar)

 public:
  static constexpr float kLookAhead = 10;   // metres along the road to steer at
  static constexpr float kSightRange = 25;  // metres ahead it brakes for
  static constexpr float kStopGap = 8;      // metres ahead at which it stands
  static constexpr float kLaneHalfWidth = 2.5f;

  Ref<SplinePath> road;
  float distanceAlong = 0;
  int direction = 1;  // +1 along the road, -1 against it (the other lane)
  float laneOffset = 2;
  float cruiseSpeed = 40;
  Ref<TrafficSpawner> spawner;
  bool blocked = false;  // something is close ahead: it slows or stands

  // Puts the car on `road` at `distance` in its lane, facing its way, moving at cruise speed.
  void PlaceOnRoad(const Ref<SplinePath>& onRoad, float distance, int way, float lane);
  Vector3 LanePoint(float distance) const;
  // Speed wanted with the nearest thing ahead at `gap` metres (none: a negative gap).
  static float SpeedForGap(float cruise, float gap);

  void FixedUpdate() override;
};

}  // namespace game
