#include "challenges/SliderDecreaseValueOverTime.h"

#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace game {

void SliderDecreaseValueOverTime::Awake() {
  if (!slider) slider = GetComponent<Slider>();
}

void SliderDecreaseValueOverTime::Update() {
  if (!slider || time <= 0) return;  // no drain time: the slider holds
  slider->set_value(slider->value() - Time::deltaTime() / time);
}

}  // namespace game
