#pragma once
// Delivers one pointer event to an object: to its enabled WidgetListener components, then as the
// named message ("OnPress", "OnClick", "OnDrag", "OnDragEnd", "OnHover") to its behaviours'
// method tables. The drag message carries no argument; UI::Pointer::dragDelta() has it.
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace platform::UI {

void SendPress(GameObject& target, bool pressed);
void SendClick(GameObject& target);
void SendDrag(GameObject& target, Vector2 delta);
void SendDragEnd(GameObject& target);
void SendHover(GameObject& target, bool over);

}  // namespace platform::UI
