#pragma once
// Engine torque by rpm: straight lines between keys sorted by rpm, held flat past the ends.
#include <vector>

#include "platform/scene/FieldVisitor.h"

namespace game {

struct TorqueKey {
  float rpm = 0;
  float torque = 0;
  void Fields(platform::FieldVisitor& v) {
    Field(v, "rpm", rpm);
    Field(v, "torque", torque);
  }
};

struct TorqueCurve {
  std::vector<TorqueKey> keys;
  float Evaluate(float rpm) const;
  void Fields(platform::FieldVisitor& v) { Field(v, "keys", keys); }
};

}  // namespace game
