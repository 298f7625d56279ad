#pragma once
// The player's input: named axes, keys, mouse buttons and pointer, touches and the device's
// accelerometer. Everything is settable, so tests, input scripts and (later) the window feed it
// the same way. Per-frame edges (GetKeyDown/Up, touch phases) last one frame: they clear at the
// end of each frame (a Runtime end-of-frame hook), so a key pressed before or during frame N
// reads as down in frame N's updates and as held after it.
//
// Axes: "Horizontal" (right/d positive, left/a negative), "Vertical" (up/w, down/s), "Jump"
// (space), "Mouse X", "Mouse Y", "Mouse ScrollWheel". A key-driven axis eases towards its keys
// (GetAxis) or jumps (GetAxisRaw); SetAxis holds a value on both until ClearAxis.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  // Unknown axis names read 0 (and log once per name).
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // False (and a log line) for an unknown axis.
  static bool SetAxis(std::string_view name, float value);
  static void ClearAxis(std::string_view name);
  static bool HasAxis(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By name ("space", "f9"); unknown names read false (and log once per name).
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Buttons 0 (left), 1 (right), 2 (middle); others read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  // Pixels from the lower-left corner of the screen (z is 0).
  static Vector3 mousePosition();
  static void SetPointer(Vector2 position);

  // A touch begins in phase Began, is Moved or Stationary in later frames, and is gone the frame
  // after it Ended or was Canceled.
  static int touchCount();
  // The touch at `index`; a default touch (and a log line) out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId);
  static void CancelTouch(int fingerId);

  // Device tilt in units of gravity (x right, y up the screen, z out of the screen); zero on
  // devices without one.
  static Vector3 acceleration();
  static void SetAcceleration(Vector3 acceleration);

  // Runs at each end of frame, after the edges are cleared (input scripts step here).
  static void AddFrameHook(std::string name, std::function<void()> hook);
  // The end of a frame: edges clear, touches age, key axes ease. Called by the runtime.
  static void EndFrame();
  // Everything released and zeroed (the runtime's reset does this).
  static void Reset();
};

}  // namespace platform
