/*
 * Builds the ground, ramp and wall from box colliders, places cars on them, and reads a car's
 * state back for the tests. Boxes are positioned by their centres, so heights and the ramp's low
 * edge are worked back from the faces that matter.
 */
#include "tests/platform/vehicle/TestScene.h"

#include <cmath>
#include <cstring>

namespace vehicle_test {

TestScene BuildTestScene(float rampStart, float wallX) {
  TestScene scene;
  scene.ground = GameObject::Create("Ground");
  // Half the 1 m thickness below zero puts the top face at y 0.
  scene.ground->transform().set_position({0, -0.5f, 0});
  scene.ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};

  // A slab tilted up about x; its top face starts at the ground at rampStart.
  const float angle = 12, length = 14, thickness = 0.4f;
  const float a = angle * Mathf::Deg2Rad;
  scene.ramp = GameObject::Create("Ramp");
  const Vector3 lowEdge{0, 0, rampStart};
  const Vector3 along{0, std::sin(a), std::cos(a)};
  const Vector3 down{0, -std::cos(a), std::sin(a)};
  // From the low edge, half the length up the slope and half the thickness down into the slab
  // gives the centre. For rampStart 60 that is about y 1.26, z 66.89.
  scene.ramp->transform().SetPositionAndRotation(
      lowEdge + along * (length / 2) + down * (thickness / 2), Quaternion::Euler(-angle, 0, 0));
  scene.ramp->AddComponent<BoxCollider>()->size = {8, thickness, length};

  scene.wall = GameObject::Create("Wall");
  scene.wall->transform().set_position({wallX, 1.5f, 0});
  scene.wall->AddComponent<BoxCollider>()->size = {1, 3, 200};
  return scene;
}

CarParts PlaceCar(float x, float z, float yawDegrees, bool controller) {
  CarSpec spec;
  spec.controller = controller;
  spec.position = {x, spec.restHeight(), z};
  spec.rotation = Quaternion::Euler(0, yawDegrees, 0);
  return BuildCar(spec);
}

float Speed(const CarParts& car) { return car.body->velocity().magnitude(); }

bool AllGrounded(const CarParts& car) {
  for (const auto& w : car.wheels)
    if (!w->isGrounded()) return false;
  return true;
}

// Not the opposite of AllGrounded: with two wheels down both are false.
bool NoneGrounded(const CarParts& car) {
  for (const auto& w : car.wheels)
    if (w->isGrounded()) return false;
  return true;
}

std::uint64_t StateHash(const CarParts& car) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](float f) {
    std::uint32_t bits;
    // Copies the raw bits, so even a last-digit difference, or -0 against 0, changes the hash.
    std::memcpy(&bits, &f, 4);
    h = (h ^ bits) * 1099511628211ull;
  };
  const Vector3 p = car.body->position(), v = car.body->velocity(), w = car.body->angularVelocity();
  const Quaternion q = car.body->rotation();
  for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z}) mix(f);
  for (const auto& wheel : car.wheels) mix(wheel->rpm());
  return h;
}

}  // namespace vehicle_test
