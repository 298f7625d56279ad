#pragma once
// The purchase manager: starts store purchases and grants what the store reports.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class IAPManager : public Behaviour {
  COMPONENT(IAPManager)
};

}  // namespace game
