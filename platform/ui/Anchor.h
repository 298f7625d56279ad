#pragma once
// One edge of a widget tied to a target: the edge sits at `relative` (0 the target's low edge,
// 1 its high edge) plus `absolute` pixels. A target that is not a rect is a point.
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"

namespace platform {

struct Anchor {
  Ref<Transform> target;
  float relative = 0;
  float absolute = 0;

  bool isSet() const { return target.id() != ObjectId{}; }
  void Set(Transform& t, float rel, float abs) {
    target = Ref<Transform>(t);
    relative = rel;
    absolute = abs;
  }
  void Fields(FieldVisitor& v) {
    Field(v, "target", target);
    Field(v, "relative", relative);
    Field(v, "absolute", absolute);
  }
};

}  // namespace platform
