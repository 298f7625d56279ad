#pragma once
// A glow drawn around a bright light (head and brake lights, the sun).
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class LensFlare final : public Behaviour {
  COMPONENT(LensFlare)

 public:
  float brightness = 1;
  Color color = Color::white;
  float fadeSpeed = 3;

  void Fields(FieldVisitor& v) override {
    Field(v, "brightness", brightness);
    Field(v, "color", color);
    Field(v, "fadeSpeed", fadeSpeed);
  }
};

}  // namespace platform
