#pragma once
// Builds the stored current car at a menu's car position when its object is created.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace game {

class PerformanceManager : public Behaviour {
  COMPONENT(PerformanceManager)

 public:
  Ref<GameObject> carPosition;

  void Fields(FieldVisitor& v) override { Field(v, "carPosition", carPosition); }

 protected:
  void Awake() override;
};

}  // namespace game
