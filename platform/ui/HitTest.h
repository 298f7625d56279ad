#pragma once
// Which widgets a screen point hits: widgets with a hit box, active and enabled, inside the clip
// regions of their panels, not vetoed by a ray filter and not on a disabled button; the highest
// first (camera depth, then panel depth, then widget depth, then the later in the hierarchy).
#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Widget;
class WidgetCamera;

struct WidgetHit {
  Ref<Widget> widget;
  Ref<WidgetCamera> camera;
  Vector3 worldPoint;  // in the widget camera's world space
};

namespace UI {

std::vector<WidgetHit> RaycastAll(Vector2 screenPoint);
std::optional<WidgetHit> Raycast(Vector2 screenPoint);
// False for an object whose button is disabled: such an object takes no pointer events.
bool AcceptsEvents(const GameObject& object);
// The camera that shows a widget: its root's.
Ref<WidgetCamera> CameraOf(const GameObject& object);

}  // namespace UI
}  // namespace platform
