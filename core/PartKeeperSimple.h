#pragma once
// Data component of a car template locating its wheel anchors and part mounts. A placeholder for the
// hub's references; the car template components complete it.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class PartKeeperSimple : public Behaviour {
  COMPONENT(PartKeeperSimple)
};

}  // namespace game
