/*
 * Checks the HSB colour conversion on its own, then a picker made of a square, a strip and an
 * indicator under one parent object. Control enters either through pointer presses, whose results
 * come out as messages that PickerLogic stores, or through messages broadcast from the parent,
 * whose results show in the knob and the indicator. Widgets are placed in root coordinates, and
 * the fixture's Screen helper turns such coordinates into the screen points the pointer takes.
 */
#include <gtest/gtest.h>

#include "platform/math/HsbColor.h"
#include "platform/scene/Methods.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Pointer.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Compares each channel with a tolerance, because hues such as 1.0f / 3 have no exact float value.
void ExpectColor(const Color& got, const Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Hears what the picker's parts send to their parent's subtree and to their own objects.
class PickerLogic : public Behaviour {
  COMPONENT(PickerLogic)
  DECLARE_METHODS()
 public:
  // Both fields start at -1, outside the 0..1 range of real values, so a message that never
  // arrived cannot pass for a result.
  Vector2 sb{-1, -1};
  float hue = -1;
  void SetSaturationBrightness(Vector2 v) { sb = v; }
  void MyOnDrag(Vector3 p) { hue = p.x; }
};
DEFINE_METHODS(PickerLogic, Behaviour,
               {"SetSaturationBrightness", Method(&PickerLogic::SetSaturationBrightness)},
               {"MyOnDrag", Method(&PickerLogic::MyOnDrag)})

class ColorPickerTest : public ui_test::UiTest {};

}  // namespace

// Hue 1 is not wrapped round to hue 0: at full saturation and brightness hue 0 gives red but hue 1
// gives black.
TEST(HsbColorTest, ConversionTable) {
  struct Case {
    HsbColor hsb;
    Color rgb;
  } cases[] = {
      {{0, 1, 1, 1}, {1, 0, 0, 1}},
      {{1.0f / 3, 1, 1, 1}, {0, 1, 0, 1}},
      {{2.0f / 3, 1, 1, 0.5f}, {0, 0, 1, 0.5f}},
      {{0.5f, 0, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}},  // no saturation: grey whatever the hue
      {{0.3f, 1, 0, 1}, {0, 0, 0, 1}},              // no brightness: black
      {{1, 1, 1, 0.7f}, {0, 0, 0, 0.7f}},           // the strip's right end: black, alpha kept
      {{1, 0, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}},     // ... unless unsaturated
  };
  for (const Case& c : cases) ExpectColor(c.hsb.ToColor(), c.rgb);
}

TEST(HsbColorTest, RoundTripsThroughRgb) {
  for (Color c :
       {Color{0.2f, 0.5f, 0.9f, 1}, Color{0.9f, 0.1f, 0.3f, 0.5f}, Color{0.5f, 0.5f, 0.5f, 1}})
    ExpectColor(HsbColor::FromColor(c).ToColor(), c);
  // Black's largest channel is 0, so saturation cannot come from dividing by it; the exact
  // comparison would also fail on a NaN.
  EXPECT_EQ(HsbColor::FromColor(Color::black).s, 0);
}

TEST_F(ColorPickerTest, DragsReportPointsInUnitCoordinates) {
  Ref<GameObject> picker = GameObject::Create("Picker", root->transform());
  Ref<PickerLogic> logic = picker->AddComponent<PickerLogic>();
  Ref<Widget> square = Make("Square", {0, 0, 0}, 200, 200, 0, &picker->transform());
  Ref<SaturationBrightnessSquare> sb =
      square->gameObject().AddComponent<SaturationBrightnessSquare>();
  Ref<GameObject> knob = GameObject::Create("Knob", square->transform());
  sb->knob = Ref<Transform>(&knob->transform());
  Ref<Widget> strip = Make("Strip", {0, -200, 0}, 400, 40, 0, &picker->transform());
  Ref<HueStrip> hue = strip->gameObject().AddComponent<HueStrip>();
  // The strip reports to its own object, so it needs a listener there besides the one on the
  // parent.
  Ref<PickerLogic> stripLogic = strip->gameObject().AddComponent<PickerLogic>();

  // The square spans -100..100 on both axes, so x is (50 + 100) / 200 = 0.75 and y, counted from
  // the bottom edge, is (-50 + 100) / 200 = 0.25.
  UI::Pointer::PressAt(Screen(50, -50));  // a quarter in from the right, a quarter down
  EXPECT_NEAR(logic->sb.x, 0.75f, 1e-4f);
  EXPECT_NEAR(logic->sb.y, 0.25f, 1e-4f);
  // The knob is placed from the square's centre: (0.75 - 0.5) * 200 = 50.
  EXPECT_NEAR(knob->transform().localPosition().x, 50, 1e-3f);
  UI::Pointer::MoveTo(Screen(500, 500));  // past the corner: clamped
  EXPECT_NEAR(logic->sb.x, 1, 1e-4f);
  EXPECT_NEAR(logic->sb.y, 1, 1e-4f);
  UI::Pointer::Release();

  // The strip spans -200..200, so this point gives (-100 + 200) / 400 = 0.25.
  UI::Pointer::PressAt(Screen(-100, -200));
  EXPECT_NEAR(stripLogic->hue, 0.25f, 1e-4f);
  UI::Pointer::Release();

  hue->draggable = false;  // the game switches dragging off on release
  // This point would give 0.75; the stored 0.25 must survive the press.
  UI::Pointer::PressAt(Screen(100, -200));
  EXPECT_NEAR(stripLogic->hue, 0.25f, 1e-4f);
  UI::Pointer::Release();
}

TEST_F(ColorPickerTest, SetColorMovesTheSquareAndTintsTheIndicator) {
  Ref<GameObject> picker = GameObject::Create("Picker", root->transform());
  Ref<Widget> square = Make("Square", {0, 0, 0}, 200, 200, 0, &picker->transform());
  Ref<SaturationBrightnessSquare> sb =
      square->gameObject().AddComponent<SaturationBrightnessSquare>();
  Ref<GameObject> knob = GameObject::Create("Knob", square->transform());
  sb->knob = Ref<Transform>(&knob->transform());
  Ref<Widget> indicator = Make("Indicator", {300, 0, 0}, 50, 50, 0, &picker->transform());
  indicator->gameObject().AddComponent<ColorIndicator>();

  // Saturation 1 puts the knob at the right edge, (1 - 0.5) * 200 = 100, and brightness 0.5 puts
  // it at mid-height, 0.
  picker->BroadcastMessage("SetColor", HsbColor{0, 1, 0.5f, 1});
  EXPECT_NEAR(knob->transform().localPosition().x, 100, 1e-3f);
  EXPECT_NEAR(knob->transform().localPosition().y, 0, 1e-3f);
  ExpectColor(indicator->color, {0.5f, 0, 0, 1});
  // Only the hue changes: the indicator keeps brightness 0.5 and turns from half red to half
  // green.
  picker->BroadcastMessage("SetHue", 1.0f / 3);
  ExpectColor(indicator->color, {0, 0.5f, 0, 1});
  EXPECT_NEAR(sb->color().h, 1.0f / 3, 1e-6f);
}
