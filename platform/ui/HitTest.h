#pragma once
// Which widgets a screen point hits: widgets with a hit box, active and enabled, inside the clip
// regions of their panels, not vetoed by a ray filter and not on a disabled button; the highest
// first (camera depth, then panel depth, then widget depth, then the later in the hierarchy),
// which is the order the widget layer draws them in reverse. A plate drawn over a widget (a
// sprite or a picture, with or without a hit box) hides it from the touch, unless the plate is
// part of the widget itself (its icon, its knob). Plain colour fills (fades, dimmers) do not: an
// overlay that must stop touches says so with a hit box.
#include <optional>
#include <string>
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
// The highest widget drawn or hit at a point above `below` (null when nothing covers it there).
Ref<Widget> CoverAt(Vector2 screenPoint, const Widget& below);
// False for an object whose button is disabled: such an object takes no pointer events.
bool AcceptsEvents(const GameObject& object);
// The camera that shows a widget: its root's.
Ref<WidgetCamera> CameraOf(const GameObject& object);
// True when the widget layer paints a plate or picture for it that hides what is below from
// touches (labels only draw their glyphs, fills only tint).
bool HidesTouches(const Widget& widget);
// "UI Root/ScreenRatioPivot/Back": the object's path from its root.
std::string PathOf(const GameObject& object);

}  // namespace UI
}  // namespace platform
