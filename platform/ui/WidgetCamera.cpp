/*
 * Converts between screen pixels, viewport fractions and world units. Both directions share
 * unitsPerPixel and measure from the screen centre, which maps to the camera's position; the
 * viewport methods go through the screen ones. The camera's rotation and scale are not read.
 */
#include "platform/ui/WidgetCamera.h"

#include "platform/app/Screen.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"

namespace platform {

float WidgetCamera::unitsPerPixel() const {
  int h = Screen::Height();
  // Size 1 on a screen 1000 pixels high gives 0.002. With no height the result is 0, which puts
  // every screen point at the camera's position.
  return h > 0 ? 2 * orthographicSize / static_cast<float>(h) : 0;
}

Vector3 WidgetCamera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 centre = transform().position();
  float k = unitsPerPixel();
  return {centre.x + (screen.x - Screen::Width() * 0.5f) * k,
          centre.y + (screen.y - Screen::Height() * 0.5f) * k, centre.z};
}

Vector2 WidgetCamera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 centre = transform().position();
  float k = unitsPerPixel();
  // Guards the divisions below; a zero scale has no inverse, so the answer is the lower-left
  // corner.
  if (k <= 0) return {};
  return {(world.x - centre.x) / k + Screen::Width() * 0.5f,
          (world.y - centre.y) / k + Screen::Height() * 0.5f};
}

Vector3 WidgetCamera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 p = ScreenToWorldPoint({viewport.x * Screen::Width(), viewport.y * Screen::Height()});
  // Viewport z is an offset from the camera's z, matching the subtraction in WorldToViewportPoint.
  return {p.x, p.y, p.z + viewport.z};
}

Vector3 WidgetCamera::WorldToViewportPoint(const Vector3& world) const {
  Vector2 s = WorldToScreenPoint(world);
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, world.z - transform().position().z};
}

void WidgetCamera::Fields(FieldVisitor& v) {
  Field(v, "orthographicSize", orthographicSize);
  Field(v, "depth", depth);
}

}  // namespace platform
