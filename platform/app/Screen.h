#pragma once
// The screen the game lays its widgets out on. Headless default: 1920x1080 at 96 dpi.
namespace platform {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace platform
