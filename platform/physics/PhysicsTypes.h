#pragma once
// Small shared physics types: how a force is applied, which axes a body may move on, and how
// queries treat triggers.
namespace platform {

enum class ForceMode {
  Force,          // newtons, spread over the next step (mass matters)
  Acceleration,   // metres per second squared over the next step (mass ignored)
  Impulse,        // newton-seconds, at once (mass matters)
  VelocityChange  // metres per second, at once (mass ignored)
};

// Bit flags on RigidBody::constraints; world axes.
enum RigidBodyConstraints : int {
  FreezeNone = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

namespace Layers {
constexpr int kCount = 32;
constexpr int kIgnoreRaycast = 2;  // left out of the default query mask
constexpr int kAll = ~0;
constexpr int kDefaultRaycast = ~(1 << kIgnoreRaycast);
}  // namespace Layers

}  // namespace platform
