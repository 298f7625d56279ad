/*
 * Copies the slider's value into the label as text when the method registered as "UpdateLabel" is
 * called; with either reference missing the label stays as it is.
 */
#include "garage/SliderPercentage.h"

#include "platform/math/Mathf.h"

namespace game {

DEFINE_METHODS(SliderPercentage, Behaviour, {"UpdateLabel", Method(&SliderPercentage::UpdateLabel)})

std::string SliderPercentage::Text(float value) {
  return "% " + std::to_string(Mathf::RoundToInt(value * 100));
}

void SliderPercentage::UpdateLabel() {
  if (label && slider) label->text = Text(slider->value());
}

}  // namespace game
