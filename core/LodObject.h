#pragma once
// Distance culling: hides or shows an object's renderer and children by the main camera's
// distance, online only. The city's props and the online cars' parts carry it.
#include "core/Prelude.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

class LodObject : public Behaviour {
  COMPONENT(LodObject)
  DECLARE_METHODS()
 public:
  int distance = 100;
  bool SetVisibleAfterDistance = false;
  Ref<MeshRenderer> mr;
  float _distance = 0;
  void Fields(FieldVisitor& v) override {
    Field(v, "distance", distance);
    Field(v, "SetVisibleAfterDistance", SetVisibleAfterDistance);
  }
  void Start() override;
  void checkDistance();
};

}  // namespace game
