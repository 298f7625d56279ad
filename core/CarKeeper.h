#pragma once
// Data component of a car template locating its camera mounts, projectors and engine pitch table.
// A placeholder for the hub's references; the car template components complete it.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class CarKeeper : public Behaviour {
  COMPONENT(CarKeeper)
};

}  // namespace game
