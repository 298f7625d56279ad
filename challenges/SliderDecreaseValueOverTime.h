#pragma once
// Drains a slider from full to empty in `time` seconds of scaled time (the double-drift
// indicator); the slider keeps itself within 0..1, so an empty one stays empty.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"

namespace game {

class SliderDecreaseValueOverTime : public Behaviour {
  COMPONENT(SliderDecreaseValueOverTime)

 public:
  Ref<Slider> slider;  // the slider on this object when the scene names none
  float time = 10;     // seconds to drain a full slider

  void Fields(FieldVisitor& v) override {
    Field(v, "slider", slider);
    Field(v, "time", time);
  }
  void Update() override;

 protected:
  void Awake() override;
};

}  // namespace game
