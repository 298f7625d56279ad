#pragma once
// The currency shop of the shop overlay. A placeholder for the hub's reference; the store
// subsystem completes it.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class ShopManager : public Behaviour {
  COMPONENT(ShopManager)
};

}  // namespace game
