#pragma once
// Pointer events of the widget on the same object. Components implement the ones they need;
// game behaviours may instead declare the named methods "OnPress" (bool), "OnClick", "OnDrag",
// "OnDragEnd" and "OnHover" (bool), which the toolkit sends as messages to the same object.
#include "platform/math/Vector2.h"

namespace platform {

class WidgetListener {
 public:
  virtual ~WidgetListener() = default;
  virtual void OnPress(bool pressed) {}
  virtual void OnClick() {}
  virtual void OnDrag(Vector2 delta) {}  // screen pixels since the last drag event
  virtual void OnDragEnd() {}
  virtual void OnHover(bool over) {}
};

}  // namespace platform
