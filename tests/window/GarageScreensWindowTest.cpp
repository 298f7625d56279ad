// The garage's screens in the real frame, one window through several of them: the first menu, a
// paint menu and the bank. Every text a player can see there (the screen check's list) draws
// characters in the box it stands in, short labels ("X", "$") as much as long ones. With
// CITYDRIVE_SHOTS set to a folder, each screen is also saved there as NAME.png to look at.
#include <cstdlib>

#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Runtime.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kCars = "UI Root/ScreenRatioPivot/MainMenu/MainButtons/CarsMenu/";

class GarageScreensTest : public WindowTest {
 protected:
  static void Press(const std::string& path) {
    PushClick(WidgetCentre(path));
    Frames(2);  // a click is read over two frames
    Seconds(1.2f);
  }

  // Each text the player sees holds drawn characters; returns the texts that do not.
  static std::string TextsWithoutCharacters(const std::string& screen) {
    if (const char* dir = std::getenv("CITYDRIVE_SHOTS"); dir && *dir) {
      ScreenCapture::SetDirectory(dir);
      EXPECT_TRUE(ScreenCapture::CaptureScreenshot(screen + ".png").ok()) << screen;
    }
    std::string missing;
    const std::vector<game::tests::SeenText> texts = game::tests::SeenTexts();
    EXPECT_GT(texts.size(), 3u) << screen;
    for (const game::tests::SeenText& t : texts) {
      const float area = (t.x1 - t.x0) * (t.y1 - t.y0);
      const int lit = TextPixels(t.x0, t.y0, t.x1, t.y1);
      if (lit < 4 || lit < 0.03f * area)
        missing += "  " + t.path + " (\"" + t.text + "\": " + std::to_string(lit) + " pixels)\n";
    }
    return missing;
  }
};

TEST_F(GarageScreensTest, EveryTextAPlayerSeesDrawsItsCharacters) {
  ASSERT_TRUE(Open());
  EnterGarage();
  Seconds(5);  // past the entry's fades

  Press(std::string(kCars) + "CustomizationButtons/SelectCarButton");
  EXPECT_EQ(TextsWithoutCharacters("garage-first-menu"), "") << "the first menu";

  Press(std::string(kScreen) + "MainMenu/MainButtons/FirstMenu/CarsButton");
  Press(std::string(kCars) + "CustomizationButtons/CustomizeButton");
  Press(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/PaintButton");
  Press(std::string(kScreen) + "MainMenu/VisualParent/PaintButtonsParent/PaintButtonsPivot/FullPaint");
  EXPECT_EQ(TextsWithoutCharacters("custom-paint"), "") << "the paint menu";

  for (int k = 0; k < 3; ++k) Press(std::string(kScreen) + "BackButton");
  Press(std::string(kScreen) + "TopLeftButtons/OpenMarketButton");
  EXPECT_EQ(TextsWithoutCharacters("bank"), "") << "the bank";
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace window_test
