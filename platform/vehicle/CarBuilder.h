#pragma once
// A drivable car built in code with the same API content uses: a root with a RigidBody, a box
// chassis on a child, four wheel colliders (front left, front right, rear left, rear right) and,
// unless asked otherwise, a VehicleController. Tests, benchmarks and tools share it.
#include <array>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;
class RigidBody;
class WheelCollider;
class VehicleController;

struct CarSpec {
  std::string name = "Car";
  Vector3 position;  // of the root; the tyres rest on y = position.y - restHeight()
  Quaternion rotation;
  float mass = 1500;
  Vector3 chassisSize{1.8f, 0.7f, 4.3f};
  float wheelRadius = 0.34f;
  float wheelMass = 20;
  float track = 1.6f;      // distance between left and right hubs
  float wheelBase = 2.6f;  // distance between front and rear hubs
  float hubHeight = 0.0f;  // hub at full compression, above the root
  float suspensionDistance = 0.2f;
  float spring = 35000;
  float damper = 3000;
  float targetPosition = 0.5f;
  float centerOfMassHeight = 0.05f;  // above the root: low, so the car does not roll over
  bool controller = true;
  int layer = 0;

  // Root height above the road when the springs are at rest.
  float restHeight() const;
};

struct CarParts {
  Ref<GameObject> root;
  Ref<GameObject> chassis;
  Ref<RigidBody> body;
  std::array<Ref<WheelCollider>, 4> wheels;  // FL, FR, RL, RR
  Ref<VehicleController> controller;         // null when the spec asks for none
};

CarParts BuildCar(const CarSpec& spec);

}  // namespace platform
