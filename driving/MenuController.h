#pragma once
// The driving scene's controller, reached through its static Instance while that scene is loaded.
// Only what the game state needs so far; the driving-scene subsystem completes this class.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class MenuController : public Behaviour {
  COMPONENT(MenuController)

 public:
  static inline Ref<MenuController> Instance;
};

}  // namespace game
