// The garage's screens in the real frame, one window through several of them: the first menu, a
// paint menu and the bank. Every text a player can see there (the screen check's list) draws
// characters in the box it stands in, short labels ("X", "$") as much as long ones. With
// CITYDRIVE_SHOTS set to a folder, each screen is also saved there as NAME.png to look at. The
// paint picker draws its hues, and its square takes the hue a touch on the strip chose.
#include <cmath>
#include <cstdlib>

#include "platform/math/HsbColor.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"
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

  // The screen point at (u, v) across the widget at `path` (0, 0 lower left to 1, 1 upper right).
  static Vector2 PointIn(const std::string& path, float u, float v) {
    Ref<GameObject> object = GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {};
    Ref<Widget> widget = object->GetComponent<Widget>();
    Ref<WidgetCamera> camera = UI::CameraOf(*object);
    if (!widget || !camera) return {};
    const std::array<Vector3, 4> c = widget->worldCorners();  // lower left, upper left, upper right
    const Vector2 origin = camera->WorldToScreenPoint(c[0]);
    const Vector2 up = camera->WorldToScreenPoint(c[1]) - origin;
    const Vector2 right = camera->WorldToScreenPoint(c[3]) - origin;
    return origin + right * u + up * v;
  }
  static HsbColor PixelAt(Vector2 p) {
    return HsbColor::FromColor(Pixels(int(p.x), int(p.y), 1, 1).at(0));
  }
  static float HueGap(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 1 - d);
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

TEST_F(GarageScreensTest, ThePaintPickerShowsItsHuesAndTheSquareTakesTheHueTouchedOnTheStrip) {
  ASSERT_TRUE(Open());
  EnterGarage();
  Seconds(5);
  Press(std::string(kCars) + "CustomizationButtons/CustomizeButton");
  Press(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/PaintButton");
  Press(std::string(kScreen) + "MainMenu/VisualParent/PaintButtonsParent/PaintButtonsPivot/FullPaint");
  const std::string strip = std::string(kScreen) + "ColorSetter/HueStrip";
  const std::string square = std::string(kScreen) + "ColorSetter/Square";

  for (float hue : {1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6}) {
    SCOPED_TRACE(hue);
    const HsbColor seen = PixelAt(PointIn(strip, hue, 0.2f));
    EXPECT_LT(HueGap(seen.h, hue), 0.03f) << seen.h;
    EXPECT_GT(seen.s, 0.9f);
    EXPECT_GT(seen.b, 0.9f);
  }

  for (float hue : {2.0f / 3, 1.0f / 3}) {
    SCOPED_TRACE(hue);
    PushClick(PointIn(strip, hue, 0.5f));
    Frames(4);
    const HsbColor corner = PixelAt(PointIn(square, 0.98f, 0.98f));
    EXPECT_LT(HueGap(corner.h, hue), 0.03f) << "the square's full colour is the strip's hue";
    EXPECT_GT(corner.s, 0.85f);
    const HsbColor middle = PixelAt(PointIn(square, 0.5f, 0.5f));
    EXPECT_LT(HueGap(middle.h, hue), 0.03f);
    EXPECT_NEAR(middle.s, 0.5f, 0.1f);
    EXPECT_NEAR(middle.b, 0.5f, 0.1f);
    EXPECT_LT(PixelAt(PointIn(square, 0.02f, 0.98f)).s, 0.1f) << "white at the upper left";
    EXPECT_LT(PixelAt(PointIn(square, 0.5f, 0.02f)).b, 0.1f) << "black along the bottom";
  }
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace window_test
