#pragma once
// Keys and gamepad controls bound to widgets and axes, read from content, so the game's touch
// controls work unchanged from a keyboard or a pad. A binding names its input ("up", "left shift",
// "pad a", "pad leftx-", "pad righttrigger"), the widgets it holds down while the input is held
// (the first of them that is active at the press) and the axis it drives:
//
//   {"bindings": [
//     {"input": "up", "hold": ["GasButton"]},
//     {"input": "pad leftx-", "hold": ["LeftButton"], "axis": "Horizontal", "value": -1}
//   ]}
//
// Sticks and triggers ("leftx+", "leftx-", "lefty+", "lefty-", "rightx±", "righty±",
// "lefttrigger", "righttrigger") hold their widgets beyond half travel and drive their axis in
// proportion. Letting go of a held widget also clicks it, so buttons (pause, camera) act on a
// key. Bindings never read game state: they name widget paths and axes only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace platform {

struct InputBinding {
  std::string input;
  std::vector<std::string> hold;
  std::string axis;
  float value = 1;
};

class InputBindings {
 public:
  // Replaces the bindings with the document's; on an error (returned) the old ones stay.
  static std::string Load(std::string_view json);
  static std::string LoadFile(const std::string& path);
  static const std::vector<InputBinding>& All();
  static void Clear();

  // A key went down or up (the window calls these with its key events).
  static void Key(KeyCode key, bool down);
  // A pad button ("a", "b", "x", "y", "start", "back", "leftshoulder", "dpup", ...).
  static void PadButton(std::string_view button, bool down);
  // A stick axis (-1..1) or trigger (0..1).
  static void PadAxis(std::string_view axis, float value);
  // Lets go of everything held (the window lost focus, a pad was unplugged).
  static void ReleaseAll();
};

}  // namespace platform
