#pragma once
// Keeps a widget over a point of the 3D world: the point is projected through the world camera
// to the viewport, then back out through the widget camera.
#include <functional>

#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class Transform;
class WidgetCamera;

// A world camera's projection: world point to viewport point (0..1 across the screen; z is the
// distance in front of the camera).
using ViewportProjection = std::function<Vector3(const Vector3& world)>;

// Moves the widget over the world point (its z stays in the widget plane). False, with the
// widget left where it is, when the point is behind the world camera.
bool PlaceOverWorldPoint(Transform& widget, const Vector3& worldPoint,
                         const ViewportProjection& worldCamera, const WidgetCamera& widgetCamera);
// Through a render camera (the scene's main camera, say).
bool PlaceOverWorldPoint(Transform& widget, const Vector3& worldPoint, const Camera& worldCamera,
                         const WidgetCamera& widgetCamera);

}  // namespace platform
