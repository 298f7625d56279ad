/*
 * Turns input into widget presses by two routes. InstallWidgetPresser registers a function that
 * maps actions on a path to Pointer calls or direct press events and answers with text giving the
 * reason for a failure. FollowInputPointer drives Pointer from the first touch or, with no
 * touches, from mouse button 0. The last handled frame and mouse position live in one static
 * Follow, which a runtime reset restores.
 */
#include "platform/ui/InputBridge.h"

#include "platform/input/Input.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WidgetEvents.h"

namespace platform::UI {
namespace {

struct Follow {
  int frame = -1;
  Vector2 mouse;
};

Follow& F() {
  static Follow f;
  static bool hooked = false;
  if (!hooked) {
    // Set before the hook is registered, so the hook's own call to F cannot register a second one.
    hooked = true;
    Runtime::AddResetHook("ui.inputPointer", [] { F() = Follow{}; });
  }
  return f;
}

// A press beside the pointer's (a key holding a control): the key reaches the widget whatever
// lies over it, but not a hidden or disabled one.
std::string Hold(std::string_view path, bool down) {
  Ref<GameObject> object = GameObject::Find(path);
  if (!object) return "no active widget is there";
  if (!AcceptsEvents(*object)) return "its button is disabled";
  SendPress(*object, down);
  // Handlers of the release may have removed the object or disabled its button, so both are
  // checked again before the click.
  if (!down && object && AcceptsEvents(*object)) SendClick(*object);
  return "";
}

// A finger can always be lifted, even when the widget it pressed has gone from under it.
std::string ReleaseAt(std::string_view) {
  Pointer::Release();
  return "";
}

void FollowTouch(const Touch& t) {
  switch (t.phase) {
    case TouchPhase::Began:
      Pointer::PressAt(t.position);
      break;
    case TouchPhase::Moved:
      Pointer::MoveTo(t.position);
      break;
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The last position goes in before the release, so the pointer lets go where the finger
      // ended and not at its previous Moved point.
      Pointer::MoveTo(t.position);
      Pointer::Release();
      break;
  }
}

}  // namespace

void InstallWidgetPresser() {
  if (WidgetPress::Installed()) return;
  WidgetPress::Install([](std::string_view path, WidgetAction action) -> std::string {
    std::string why;
    switch (action) {
      case WidgetAction::Press:
        Pointer::PressWidget(path, &why);
        return why;
      case WidgetAction::Release:
        return ReleaseAt(path);
      case WidgetAction::Click:
        Pointer::ClickWidget(path, &why);
        return why;
      case WidgetAction::Hold:
        return Hold(path, true);
      case WidgetAction::LetGo:
        return Hold(path, false);
    }
    return "unknown action";
  });
}

void FollowInputPointer() {
  Follow& f = F();
  // A second call in the same frame stops here; otherwise one button-down would press twice.
  if (f.frame == Time::frameCount()) return;
  f.frame = Time::frameCount();
  if (Input::touchCount() > 0) {
    FollowTouch(Input::GetTouch(0));
    return;
  }
  Vector3 m3 = Input::mousePosition();
  Vector2 m{m3.x, m3.y};
  if (Input::GetMouseButtonDown(0))
    Pointer::PressAt(m);
  else if (!(m == f.mouse))
    Pointer::MoveTo(m);
  // Tested apart from the press, so a button that goes down and up within one frame gives PressAt
  // and then Release.
  if (Input::GetMouseButtonUp(0)) Pointer::Release();
  f.mouse = m;
}

}  // namespace platform::UI
