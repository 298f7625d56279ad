#pragma once
// On a car's speedometer object: the first child of each arrow becomes the vehicle controller's
// speed and rpm needle.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class SpeedometerKeeper : public Behaviour {
  COMPONENT(SpeedometerKeeper)

 public:
  Ref<Transform> speedArrow, rpmArrow;

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
