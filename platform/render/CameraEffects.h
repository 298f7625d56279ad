#pragma once
// Image effects on a camera, switched on and off by the game. The null backend keeps their state.
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class BlurEffect final : public Behaviour {
  COMPONENT(BlurEffect)

 public:
  float blurSize = 3;
  int iterations = 2;

  void Fields(FieldVisitor& v) override {
    Field(v, "blurSize", blurSize);
    Field(v, "iterations", iterations);
  }
};

class MotionBlur final : public Behaviour {
  COMPONENT(MotionBlur)

 public:
  float amount = 0.5f;

  void Fields(FieldVisitor& v) override { Field(v, "amount", amount); }
};

class AmbientOcclusion final : public Behaviour {
  COMPONENT(AmbientOcclusion)

 public:
  float intensity = 1;
  float radius = 0.3f;

  void Fields(FieldVisitor& v) override {
    Field(v, "intensity", intensity);
    Field(v, "radius", radius);
  }
};

}  // namespace platform
