#pragma once
// Spins its object at a steady rate, frame-rate independent; on unscaled time it keeps turning
// while the game clock is paused or slowed.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class RotateObject : public Behaviour {
  COMPONENT(RotateObject)

 public:
  float rot_speed_x = 0, rot_speed_y = 0, rot_speed_z = 0;  // degrees per second
  bool local = false;                                       // about the object's own axes
  bool useUnscaledTime = false;

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace game
