#pragma once
// The rules every screen of the game keeps, checked from the widget rects as the widget layer
// would draw them on the current screen size:
//   - no two text-bearing widgets (labels, buttons) overlap, unless one sits on the other's plate
//     by design (a caption on its button, a text on its card's background);
//   - no plate (a sprite, a picture or a fill) is drawn over part of a text, and no text
//     crosses the edge of a plate that is not its own;
//   - no visible text is an object or field name or another placeholder;
//   - every visible widget lies on the screen (backdrops that fill it may overflow);
//   - each text fits its plate (the button or card it is drawn on);
//   - each visible button shows a caption or an icon.
// Texts are measured as the window's font draws them, near enough: 0.62 of the font size per
// character, 1.2 of it high.
#include <string>
#include <vector>

namespace game::tests {

struct ScreenProblem {
  std::string rule;  // "overlap", "covered", "straddles", "placeholder", "off screen", "text overflows", "no caption"
  std::string what;  // the widget paths and figures
};

std::vector<ScreenProblem> CheckScreen();
std::string Describe(const std::vector<ScreenProblem>& problems);

// A text a player can see (no plate drawn above hides it): its path and the box its characters
// fill on the screen, in pixels from the lower left.
struct SeenText {
  std::string path, text;
  float x0, y0, x1, y1;
};
std::vector<SeenText> SeenTexts();

}  // namespace game::tests
