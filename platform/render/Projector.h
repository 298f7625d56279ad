#pragma once
// Projects a material onto what lies in front of it (a car's shadow blob, light pools).
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class Projector final : public Behaviour {
  COMPONENT(Projector)

 public:
  Ref<Material> material;
  bool orthographic = false;
  float orthographicSize = 10;
  float fieldOfView = 60;
  float aspectRatio = 1;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;

  void Fields(FieldVisitor& v) override {
    Field(v, "material", material);
    Field(v, "orthographic", orthographic);
    Field(v, "orthographicSize", orthographicSize);
    Field(v, "fieldOfView", fieldOfView);
    Field(v, "aspectRatio", aspectRatio);
    Field(v, "nearClipPlane", nearClipPlane);
    Field(v, "farClipPlane", farClipPlane);
  }
};

}  // namespace platform
