#pragma once
// A real window on the virtual display the test fixture started, over the game as the player
// gets it: an empty store, every component registered, the game's own content. Tests skip with
// one line when there is no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/window/Window.h"
#include "tests/support/GameTest.h"

namespace window_test {

class WindowTest : public game::tests::GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Opens the window (1280×720 unless said otherwise); false (and the test fails) when it cannot.
  bool Open(platform::WindowOptions options = {});
  // Loads the first scene of the build list ("MainGarage") and steps into it.
  void EnterGarage();
  // Pumps the window's events and steps frames, as the game's loop does.
  static void Frames(int count);
  // Game time passed in steps of a tenth of a second (fewer frames drawn while a screen waits,
  // the tweens run out all the same), then two frames drawn.
  static void Seconds(float seconds);

  // Pixels of the last frame, rows from the bottom.
  static std::vector<platform::Color> Pixels(int x, int y, int width, int height);
  // The pixels of a box of the last frame (pixels from the lower left) that stand out from the
  // box's own backdrop, the commonest colour along its edge, as drawn characters do: a short
  // label counts against its own small box, not against the screen.
  static int TextPixels(float x0, float y0, float x1, float y1);
  // The screen point (pixels from the lower left) at the centre of the active widget at `path`.
  static platform::Vector2 WidgetCentre(const std::string& path);
  // Events as the window system would send them.
  static void PushClick(platform::Vector2 screen);
  static void PushKey(SDL_Keycode key, bool down);

  // Every error line logged so far.
  static std::string Errors();
};

// True when the fixture found no display (the tests then skip).
bool NoDisplay();

}  // namespace window_test
