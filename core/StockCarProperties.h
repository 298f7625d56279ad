#pragma once
// The per-model data component on each car template. Only the camera distance the hub reads so
// far; the car template components complete it.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class StockCarProperties : public Behaviour {
  COMPONENT(StockCarProperties)

 public:
  float stockCarViewDistance = 0;

  void Fields(FieldVisitor& v) override { Field(v, "stockCarViewDistance", stockCarViewDistance); }
};

}  // namespace game
