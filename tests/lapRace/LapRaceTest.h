#pragma once
// Shared pieces of the lap-race tests: a square circuit 1860 m round (one lap) and a car of the
// race's own model standing on flat ground.
#include <array>

#include "lapRace/CarEngine.h"
#include "lapRace/TrackManager.h"
#include "lapRace/WaypointManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "platform/vehicle/CarBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpect.h"

namespace game::tests {

constexpr float kSide = TrackManager::kLapLength / 4;  // 465

// Corners of the square, counter-clockwise seen from above, from the origin along +z first.
inline std::array<Vector3, 4> SquareCorners() {
  return {Vector3(0, 0, 0), Vector3(0, 0, kSide), Vector3(-kSide, 0, kSide), Vector3(-kSide, 0, 0)};
}

inline Ref<WaypointManager> MakeCircuit(bool smooth, int corners = 4) {
  auto track = GameObject::Create("Circuit");
  track->SetActive(false);  // as content does: the waypoints are set before it wakes
  auto manager = track->AddComponent<WaypointManager>();
  manager->smoothNodes = smooth;
  const auto points = SquareCorners();
  for (int k = 0; k < corners; ++k) {
    auto point = GameObject::Create("Waypoint", track->transform());
    point->transform().set_position(points[k]);
    manager->listWaypointNodes.waypoints.push_back(Ref<Transform>(&point->transform()));
  }
  track->SetActive(true);  // awake: the cache is built
  return manager;
}

inline Ref<GameObject> MakeGround() {
  auto ground = GameObject::Create("Ground");
  ground->transform().set_position({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
  return ground;
}

struct RaceCar {
  CarParts parts;
  Ref<CarEngine> engine;
};

// A car of the race model at x, z facing +z; flat torque of 300 except a hump in the middle.
inline RaceCar MakeRaceCar(float x = 0, float z = 0, bool player = true) {
  CarSpec spec;
  spec.controller = false;
  spec.position = {x, spec.restHeight(), z};
  RaceCar car{BuildCar(spec), nullptr};
  auto engine = car.parts.root->AddComponent<CarEngine>();
  // The builder's order is FL, FR, RL, RR; the race model's is FR, FL, RR, RL.
  engine->_wheelCollider_Fr = car.parts.wheels[1];
  engine->_wheelCollider_Fl = car.parts.wheels[0];
  engine->_wheelCollider_Rr = car.parts.wheels[3];
  engine->_wheelCollider_Rl = car.parts.wheels[2];
  engine->_engineTorqueCurve.keys = {{1000, 300}, {3000, 400}, {5500, 250}};
  engine->_isPlayer = player;
  car.engine = engine;
  return car;
}

}  // namespace game::tests
