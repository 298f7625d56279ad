#pragma once
// The component on every car that dispatches its trigger contacts by tag. Only its flags so far;
// the driving-scene subsystem completes this class.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class CarCollision : public Behaviour {
  COMPONENT(CarCollision)

 public:
  bool grounded = false;
  bool firstTimeGrounded = false;
  bool touched = false;
  bool resetingCar = false;
  bool restartingCar = false;
};

}  // namespace game
