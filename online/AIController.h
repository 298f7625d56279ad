#pragma once
// The driver of a computer car in an online room. Its set-up values and the steering angle helper
// so far; the online subsystem completes the driving.
#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace game {

enum class GameEvents : int { FreeRoam = 0, TimeTrial = 1, Drift = 2, Drag = 3 };

class AIController : public Behaviour {
  COMPONENT(AIController)

 public:
  float AI_LEVEL = 0;
  GameEvents _GameEvents = GameEvents::FreeRoam;

  // The unsigned angle from a to b in degrees, signed by dot(n, a x b); a zero dot counts as
  // positive.
  static float SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n);
};

}  // namespace game
