/*
 * Turns screen points into press, hover, drag and click messages for widgets, working from one
 * State behind S(). A press fixes the target: until Release, moves go to that object whatever lies
 * under the pointer, while unpressed moves only raycast and update the hover. Presses by path ask
 * ReachWidget first and then go through PressAt, so they send the same messages as presses by
 * point.
 */
#include "platform/ui/Pointer.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PlayerPress.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"
#include "platform/ui/WidgetEvents.h"

namespace platform::UI {
namespace {

struct State {
  Vector2 position;
  Vector3 world;
  Vector2 dragDelta;
  bool pressed = false;
  bool dragged = false;
  float travel = 0;
  float clickThreshold = 10;
  Ref<GameObject> pressedObject;
  Ref<GameObject> hovered;
};

// The first call registers the reset hook. A reset assigns a fresh State, which also puts
// clickThreshold back to 10.
State& S() {
  static State s;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Runtime::AddResetHook("ui.pointer", [] { S() = State{}; });
  }
  return s;
}

void Hover(Ref<GameObject> object) {
  State& s = S();
  if (s.hovered == object) return;
  Ref<GameObject> old = s.hovered;
  // Stored before either message goes out, so a handler that reads hoveredObject() already sees
  // the new object.
  s.hovered = object;
  if (old) SendHover(*old, false);
  if (object) SendHover(*object, true);
}

void Press(GameObject& target) {
  State& s = S();
  s.pressed = true;
  s.dragged = false;
  s.travel = 0;
  s.pressedObject = target.self();
  Hover(target.self());
  // Hover handlers have just run and may have released or reset the pointer, so the target is
  // tested again.
  if (s.pressedObject) SendPress(*s.pressedObject, true);
}

}  // namespace

bool Pointer::PressAt(Vector2 screen) {
  if (S().pressed) Release();
  State& s = S();
  s.position = screen;
  std::optional<WidgetHit> hit = Raycast(screen);
  if (!hit) {
    Hover({});
    return false;
  }
  s.world = hit->worldPoint;
  Press(hit->widget->gameObject());
  return true;
}

void Pointer::MoveTo(Vector2 screen) {
  State& s = S();
  Vector2 delta = screen - s.position;
  s.position = screen;
  if (!s.pressed) {
    std::optional<WidgetHit> hit = Raycast(screen);
    if (hit) s.world = hit->worldPoint;
    Hover(hit ? hit->widget->gameObject().self() : Ref<GameObject>());
    return;
  }
  if (Ref<WidgetCamera> cam = s.pressedObject ? CameraOf(*s.pressedObject) : Ref<WidgetCamera>())
    s.world = cam->ScreenToWorldPoint(screen);
  // Travel is the length of the path, not the distance from the press: 6 pixels right and 6 back
  // make 12, over the default threshold of 10, so no click follows.
  s.travel += delta.magnitude();
  if (!s.pressedObject || delta == Vector2{}) return;  // no move, no drag
  s.dragged = true;
  s.dragDelta = delta;
  SendDrag(*s.pressedObject, delta);
}

void Pointer::Release() {
  State& s = S();
  if (!s.pressed) return;
  // Cleared before any handler runs, so a nested Release returns at once; the local `target`
  // serves the rest of the sequence.
  s.pressed = false;
  Ref<GameObject> target = s.pressedObject;
  s.pressedObject = {};
  if (!target) return;
  SendPress(*target, false);
  if (s.dragged && target) SendDragEnd(*target);
  std::optional<WidgetHit> hit = Raycast(s.position);
  const bool over = hit && hit->widget->gameObject().self() == target;
  if (over && s.travel <= s.clickThreshold && target && AcceptsEvents(*target)) SendClick(*target);
}

bool Pointer::ClickAt(Vector2 screen) {
  bool hit = PressAt(screen);
  Release();
  return hit;
}

bool Pointer::PressWidget(std::string_view path, std::string* why) {
  // An earlier press ends first, so reach is judged after its release handlers have run.
  if (S().pressed) Release();
  Reach reach = ReachWidget(path);
  if (!reach.ok()) {
    if (why) *why = reach.why;
    return false;
  }
  return PressAt(reach.screen);
}

bool Pointer::ClickWidget(std::string_view path, std::string* why) {
  if (!PressWidget(path, why)) return false;
  Release();
  return true;
}

Vector2 Pointer::position() { return S().position; }
Vector3 Pointer::lastWorldPosition() { return S().world; }
Vector2 Pointer::dragDelta() { return S().dragDelta; }
bool Pointer::isPressed() { return S().pressed; }
Ref<GameObject> Pointer::pressedObject() { return S().pressedObject; }
Ref<GameObject> Pointer::hoveredObject() { return S().hovered; }
float Pointer::clickThreshold() { return S().clickThreshold; }
void Pointer::set_clickThreshold(float pixels) { S().clickThreshold = pixels; }
void Pointer::Reset() { S() = State{}; }

}  // namespace platform::UI
