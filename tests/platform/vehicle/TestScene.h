#pragma once
// The vehicle test scene built in code: flat ground, a ramp, a wall and cars made with the same
// API content uses. Steps are whole fixed steps.
#include <cstdint>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/support/EngineTest.h"

namespace vehicle_test {
using namespace platform;

constexpr float kStep = 0.02f;
inline void Steps(int n) { Runtime::RunFrames(n, kStep); }
inline void Seconds(float s) { Steps(int(s / kStep + 0.5f)); }

struct TestScene {
  Ref<GameObject> ground, ramp, wall;
};

// Ground top at y 0 over ±500 m; a 12° ramp rising along +z from z = rampStart on x ∈ [-4, 4];
// a wall across +x at x = wallX.
TestScene BuildTestScene(float rampStart = 60, float wallX = 40);

// A car standing on the ground (tyres at y 0) at x, z, facing +z turned by yaw degrees.
CarParts PlaceCar(float x, float z, float yawDegrees = 0, bool controller = true);

float Speed(const CarParts& car);  // m/s
bool AllGrounded(const CarParts& car);
bool NoneGrounded(const CarParts& car);
// A hash of the car's pose, velocities and wheel spin, bit for bit.
std::uint64_t StateHash(const CarParts& car);

// A drive with steering and a drift (the same inputs every time); the car's state hash at the end.
std::uint64_t ScriptedDrive(const CarParts& car);

class VehicleTest : public testing_support::EngineTest {};

}  // namespace vehicle_test
