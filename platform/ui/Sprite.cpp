#include "platform/ui/Sprite.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

void Sprite::set_fillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Sprite::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  Field(v, "spriteName", spriteName);
  Field(v, "atlasName", atlasName);
  Field(v, "type", type);
  Field(v, "fillDirection", fillDirection);
  Field(v, "invert", invert);
  Field(v, "fillAmount", fillAmount_);
  set_fillAmount(fillAmount_);
}

}  // namespace platform
