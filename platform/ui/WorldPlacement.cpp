/*
 * Moves a widget to where a world point appears on screen. The Camera overload wraps its
 * projection in a function and hands over to the general one.
 */
#include "platform/ui/WorldPlacement.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {

bool PlaceOverWorldPoint(Transform& widget, const Vector3& worldPoint,
                         const ViewportProjection& worldCamera, const WidgetCamera& widgetCamera) {
  // Calling an empty std::function would throw, so a missing projection counts as not placed.
  if (!worldCamera) return false;
  Vector3 viewport = worldCamera(worldPoint);
  // A point behind the camera can still project to plausible x and y, so depth decides first.
  if (viewport.z < 0) return false;
  Vector3 p = widgetCamera.ViewportToWorldPoint({viewport.x, viewport.y, 0});
  p.z = widget.position().z;
  widget.set_position(p);
  return true;
}

bool PlaceOverWorldPoint(Transform& widget, const Vector3& worldPoint, const Camera& worldCamera,
                         const WidgetCamera& widgetCamera) {
  return PlaceOverWorldPoint(
      widget, worldPoint,
      [&worldCamera](const Vector3& w) { return worldCamera.WorldToViewportPoint(w); },
      widgetCamera);
}

}  // namespace platform
