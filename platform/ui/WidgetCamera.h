#pragma once
// The orthographic camera of a widget root. Screen points are pixels from the lower-left corner;
// the camera's world space spans orthographicSize units from the screen centre to its top edge.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class WidgetCamera : public Behaviour {
  COMPONENT(WidgetCamera)

 public:
  float orthographicSize = 1;
  int depth = 0;  // cameras with a higher depth are hit-tested first

  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  // Viewport points run 0..1 across the screen.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // World units per screen pixel.
  float unitsPerPixel() const;

  void Fields(FieldVisitor& v) override;
};

}  // namespace platform
