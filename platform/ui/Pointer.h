#pragma once
// The one pointer of the widget toolkit, driven by tests, input scripts and the window. Screen
// points are pixels from the lower-left corner. A press goes to the highest widget hit; moves
// while pressed are drags of that object; the release sends press(false), drag end (after a
// drag) and click (when released over the pressed object within `clickThreshold` pixels of
// travel).
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace platform::UI {

class Pointer {
 public:
  // True when a widget took the press.
  static bool PressAt(Vector2 screen);
  static void MoveTo(Vector2 screen);
  static void DragBy(Vector2 delta) { MoveTo(position() + delta); }
  static void Release();
  static bool ClickAt(Vector2 screen);
  // Touches the widget at a path ("UI Root/Pause/Resume") at its centre on screen, as a player
  // would: false when that touch would not reach it (inactive, under no widget camera, off
  // screen, covered, disabled; see UI::ReachWidget), with the reason in `why` when given.
  static bool PressWidget(std::string_view path, std::string* why = nullptr);
  static bool ClickWidget(std::string_view path, std::string* why = nullptr);

  static Vector2 position();
  // The last press or drag point in the world space of the widget camera under it.
  static Vector3 lastWorldPosition();
  // The delta of the drag event being delivered, in screen pixels.
  static Vector2 dragDelta();
  static bool isPressed();
  static Ref<GameObject> pressedObject();
  static Ref<GameObject> hoveredObject();

  static float clickThreshold();
  static void set_clickThreshold(float pixels);
  // Forgets the pointer state (Runtime::Reset does this too).
  static void Reset();
};

}  // namespace platform::UI
