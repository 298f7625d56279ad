#pragma once
// The desktop window: SDL2 for the window, its events and gamepads, an OpenGL 3.3 core context
// drawn by the GL backend (installed in place of the null backend while the window is open).
// Events reach the game through platform/input and the widget pointer, the same way input
// scripts and tests feed them; the close button asks the application to quit.
#include <string>

namespace platform {

namespace gl {
class Backend;
}

struct WindowOptions {
  int width = 1280, height = 720;
  std::string title = "City Drive";
  std::string fontPath;      // empty: the default font
  std::string bindingsPath;  // key and gamepad bindings (JSON); empty: none
  bool hidden = false;       // tests and benchmarks draw without showing the window
};

struct WindowResult {
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

class Window {
 public:
  // True when the environment names a display to open a window on.
  static bool DisplayAvailable();
  // Opens the window and installs the GL backend; the screen size follows the window.
  static WindowResult Open(const WindowOptions& options);
  static bool IsOpen();
  // Handles every pending event: input, resizes, F12 screenshots, the close button.
  static void PumpEvents();
  // Puts the null backend back and closes the window (harmless when none is open).
  static void Close();
  // The GL backend while it draws; null otherwise.
  static gl::Backend* Renderer();
  // Resizes the window as a player dragging its edge would (the screen size follows).
  static void Resize(int width, int height);
  // Where F12 saved its last screenshot (empty when none).
  static const std::string& LastScreenshot();
};

}  // namespace platform
