#pragma once
// A challenge's time limit: counts down on the scaled clock once the run's controller is set,
// writes the dashboard label and fails the run once when the time is gone.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

class MenuController;

class TimerObject : public Behaviour {
  COMPONENT(TimerObject)

 public:
  float time = 0;          // seconds left; the time boosts raise it
  Ref<MenuController> mc;  // set at GO; the timer does nothing before

  void Fields(FieldVisitor& v) override { Field(v, "time", time); }
  void Update() override;
};

}  // namespace game
