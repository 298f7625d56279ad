#pragma once
// Surface values of a collider. Two touching surfaces use the average of their values.
#include "platform/scene/Asset.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class PhysicMaterial : public Asset {
 public:
  float friction = 0.6f;
  float bounciness = 0.0f;

  void Fields(FieldVisitor& v) {
    Field(v, "friction", friction);
    Field(v, "bounciness", bounciness);
  }
};

}  // namespace platform
