#pragma once
// Removes its object a set time (game time) after the component is created: short-lived effects.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class TimedDestroyer : public Behaviour {
  COMPONENT(TimedDestroyer)

 public:
  float time = 0;  // seconds

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
};

// The same behaviour under the second name templates use.
class TimedDestroyerMultiple : public TimedDestroyer {
  COMPONENT(TimedDestroyerMultiple)
};

}  // namespace game
