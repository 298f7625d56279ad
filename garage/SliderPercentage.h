#pragma once
// Shows a slider's value as a percentage label, "% 46" for 0.456.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace game {

class SliderPercentage : public Behaviour {
  COMPONENT(SliderPercentage)
  DECLARE_METHODS()

 public:
  Ref<Label> label;
  Ref<Slider> slider;  // the slider on the same object, taken at creation

  // The value x 100 to the nearest whole number (halves to even), after "% ": "% 46", the way the garage writes every share.
  static std::string Text(float value);
  void UpdateLabel();
  void Fields(FieldVisitor& v) override { Field(v, "label", label); }

 protected:
  void Awake() override { slider = GetComponent<Slider>(); }
};

}  // namespace game
