#pragma once
// A component on a widget's object (or above it) can veto a pointer hit there.
#include "platform/math/Vector2.h"

namespace platform {

class WidgetCamera;

class RayFilter {
 public:
  virtual ~RayFilter() = default;
  // True when a pointer at `screenPoint`, seen through `eventCamera`, may hit this object.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const WidgetCamera* eventCamera) = 0;
};

}  // namespace platform
