#pragma once
// The nitro button. Only its statics so far (the car's performance set-up writes the extra boost);
// the driving-scene subsystem completes this class.
#include "core/Prelude.h"
#include "core/TheManager.h"
#include "platform/scene/Component.h"

namespace game {

class NOSButton : public Behaviour {
  COMPONENT(NOSButton)

 public:
  static inline float& extraNos = TheManager::extraNos;  // extra boost of the current car
  static inline bool pressed = false;
};

}  // namespace game
