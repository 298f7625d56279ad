/*
 * Checks widgets through their public values and through simulated pointer input: alpha, fills,
 * sliders, toggles, handler lists, anchors and placement over world points. Positions are in the
 * root's units, where one unit is one screen pixel, so a click at a widget's own coordinates lands
 * on it. Tests that depend on per-frame work run a frame themselves; the others read results
 * straight after the call.
 */
#include <cmath>

#include "platform/app/Log.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/HandlerList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetCamera.h"
#include "platform/ui/WorldPlacement.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::Probe;

namespace {

class WidgetTest : public ui_test::UiTest {};

}  // namespace

// A widget's final alpha is its own times that of the panels above it: 0.8 x 0.5 x 0.5 = 0.2 for
// the label. The sprite hangs from the outer object only, so it gets 0.5. With no panel above, the
// widget's own alpha stands.
TEST_F(WidgetTest, AlphaMultipliesThroughNestedPanels) {
  Ref<GameObject> outer = GameObject::Create("Outer", root->transform());
  Ref<Panel> outerPanel = outer->AddComponent<Panel>();
  Ref<GameObject> inner = GameObject::Create("Inner", outer->transform());
  Ref<Panel> innerPanel = inner->AddComponent<Panel>();
  Ref<Label> label = Make<Label>("Title", {}, 100, 20, 0, &inner->transform());
  Ref<Sprite> beside = Make<Sprite>("Beside", {}, 10, 10, 0, &outer->transform());
  outerPanel->set_alpha(0.5f);
  innerPanel->set_alpha(0.5f);
  label->color.a = 0.8f;
  EXPECT_FLOAT_EQ(innerPanel->finalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(beside->finalAlpha(), 0.5f);
  outerPanel->set_alpha(0);
  EXPECT_FALSE(label->isVisible());
  Ref<Label> loose = Make<Label>("NoPanel", {});
  loose->color.a = 0.3f;
  EXPECT_FLOAT_EQ(loose->finalAlpha(), 0.3f);
}

TEST_F(WidgetTest, SpriteFillIsClampedToZeroOne) {
  Ref<Sprite> s = Make<Sprite>("Fill", {});
  // NAN needs a case of its own: it compares false with both limits, so a plain pair of range
  // checks would let it through.
  const std::pair<float, float> cases[] = {
      {0.375f, 0.375f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}, {1, 1}};
  for (auto [in, out] : cases) {
    s->set_fillAmount(in);
    EXPECT_FLOAT_EQ(s->fillAmount(), out) << in;
  }
}

TEST_F(WidgetTest, SliderClampsSnapsAndReportsChanges) {
  Ref<Widget> track = Make("Volume", {0, 0}, 200, 20);
  Ref<Slider> slider = track->gameObject().AddComponent<Slider>();
  Ref<Sprite> bar = Make<Sprite>("Bar", {0, 0}, 200, 20, 1, &track->transform());
  // The bar lies over the track at a higher depth. Without a hit box it doesn't take the presses
  // meant for the slider.
  bar->hitBox = false;
  bar->type = SpriteType::Filled;
  slider->foreground = bar;
  std::vector<float> seen;
  // Slider::current names the slider that is reporting, so the handler can read the new value
  // without capturing it.
  slider->onChange.Add([&] { seen.push_back(Slider::current->value()); });

  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {1.5f, 1}, {-3, 0}, {NAN, 0}, {0.6f, 0.6f}};
  for (auto [in, out] : cases) {
    slider->set_value(in);
    EXPECT_FLOAT_EQ(slider->value(), out) << in;
  }
  // NAN becomes 0 while the value is already 0, so five calls give four reports.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0, 0.6f})) << "no report without a change";
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);

  slider->numberOfSteps = 5;  // 0, 0.25, 0.5, 0.75, 1
  // 0.6 x 4 = 2.4 rounds to step 2, and 2 / 4 = 0.5.
  slider->set_value(0.6f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // Zero steps turns snapping off again, which the 0.75 below would not show by itself, as it is
  // also a step.
  slider->numberOfSteps = 0;

  // The track runs from -100 to 100, so x = 50 is (50 + 100) / 200 = 0.75.
  UI::Pointer::PressAt(Screen(50, 0));  // three quarters along the bar
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  UI::Pointer::DragBy({500, 0});  // past the end
  EXPECT_FLOAT_EQ(slider->value(), 1);
  UI::Pointer::Release();

  // A click at the left end would ask for 0; with thumbDraggable off the value stays at 1.
  slider->thumbDraggable = false;
  UI::Pointer::ClickAt(Screen(-100, 0));
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(WidgetTest, SliderMovesItsThumbAlongTheTrack) {
  Ref<Widget> track = Make("Track", {0, 100}, 200, 20);
  Ref<Slider> slider = track->gameObject().AddComponent<Slider>();
  Ref<GameObject> thumb = GameObject::Create("Thumb", track->transform());
  slider->thumb = Ref<Transform>(thumb->transform());
  slider->direction = SliderDirection::RightToLeft;
  slider->set_value(0.25f);
  // The thumb is a child of the track, so its position is taken to root space to include the
  // track's y of 100. From the right end, a quarter of 200 units leads to 100 - 50 = 50.
  Vector3 local = root->transform().InverseTransformPoint(thumb->transform().position());
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, 100, 1e-3f);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  std::vector<Ref<Toggle>> t;
  int changes = 0;
  for (int i = 0; i < 3; ++i) {
    // Widgets are 100 wide and 200 apart, so a click at one centre can't hit its neighbour.
    Ref<Widget> w = Make("Option" + std::to_string(i), {i * 200.0f, 0});
    Ref<Toggle> toggle = w->gameObject().AddComponent<Toggle>();
    toggle->group = 4;
    toggle->onChange.Add([&] { ++changes; });
    t.push_back(toggle);
  }
  t[0]->set_value(true);
  UI::Pointer::ClickAt(Screen(200, 0));
  EXPECT_FALSE(t[0]->value());
  EXPECT_TRUE(t[1]->value());
  EXPECT_TRUE(Toggle::GetActiveToggle(4) == t[1]);
  UI::Pointer::ClickAt(Screen(200, 0));  // the one that is on stays on
  EXPECT_TRUE(t[1]->value());
  // One change for t[0] going on, then two for the click that turns t[1] on and t[0] off. The
  // repeated click adds none.
  EXPECT_EQ(changes, 3);

  // Outside a group a second click does turn a toggle off, and the group's choice is not
  // disturbed.
  Ref<Widget> lone = Make("Alone", {0, 300});
  Ref<Toggle> single = lone->gameObject().AddComponent<Toggle>();
  UI::Pointer::ClickAt(Screen(0, 300));
  UI::Pointer::ClickAt(Screen(0, 300));
  EXPECT_FALSE(single->value());
  EXPECT_TRUE(t[1]->value());
}

TEST_F(WidgetTest, ContentBoundHandlersResolveByNameAtCallTime) {
  Ref<GameObject> controller = GameObject::Create("Controller");
  // Three handlers are bound by name and one is code. The code handler comes last, so its count
  // proves that a failed lookup doesn't stop the list.
  HandlerList list;
  list.Bind(controller, "Hello");
  list.Bind(controller, "NoSuchMethod");
  list.Bind(controller, "Say", std::string("hi"));
  int code = 0;
  list.Add([&] { ++code; });

  list.Invoke();  // the receiver arrives after binding: names resolve when the list runs
  EXPECT_EQ(Log::Count("NoSuchMethod"), 1);
  Ref<Probe> probe = controller->AddComponent<Probe>();
  // The first run logged too, so the log is emptied to count only the second run's lines.
  Log::Clear();
  list.Invoke();
  EXPECT_EQ(probe->events, (std::vector<std::string>{"hello", "say hi"}));
  EXPECT_EQ(Log::Count("NoSuchMethod"), 1) << "one line per unknown name per call";
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(code, 2);

  Destroy(controller);
  // A frame is run so that the destroy has taken effect before the list is invoked again.
  Runtime::RunFrames(1);
  Log::Clear();
  list.Invoke();
  // One line for each of the three bound handlers, as they share the lost target.
  EXPECT_EQ(Log::Count("target object is missing"), 3);
  EXPECT_EQ(code, 3);
}

TEST_F(WidgetTest, AnchorsFollowTheirTargetAfterReset) {
  Ref<Sprite> bar = Make<Sprite>("TopBar", {});
  // Offsets go left, bottom, right, top. Width is 1920 - 20 = 1900, height is 1080 - 980 = 100,
  // and the centre lies at 540 - 50 = 490.
  bar->SetAnchor(root->transform(), 10, 980, 10, 0);  // the top 100 pixels, 10 in from each side
  EXPECT_EQ(bar->width, 1900);
  EXPECT_EQ(bar->height, 100);
  Vector3 p = bar->transform().localPosition();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, 490, 1e-3f);

  Ref<Widget> box = Make("Box", {300, 0}, 200, 200);
  Ref<Sprite> badge = Make<Sprite>("Badge", {}, 20, 20);
  // Only the left edge is anchored: it sits 5 past the box's right edge, and half the badge's
  // width of 20 takes that to its centre.
  badge->leftAnchor.Set(box->transform(), 1, 5);  // just right of the box; its width stays
  badge->ResetAnchors();
  badge->UpdateAnchors();
  EXPECT_NEAR(badge->transform().localPosition().x, 300 + 100 + 5 + 10, 1e-3f);
  EXPECT_EQ(badge->width, 20);

  box->transform().set_localPosition({0, 0, 0});
  Runtime::RunFrames(1);  // anchors update every frame by default
  // With the box at 0 the sum is 100 + 5 + 10.
  EXPECT_NEAR(badge->transform().localPosition().x, 115, 1e-3f);
}

TEST_F(WidgetTest, WidgetFollowsAWorldPointThroughBothCameras) {
  Ref<Sprite> offer = Make<Sprite>("Offer", {});
  // A stand-in world camera: x and y in -10..10 fill the viewport.
  ViewportProjection camera = [](const Vector3& w) {
    return Vector3{(w.x + 10) / 20, (w.y + 10) / 20, w.z};
  };
  // x gives (5 + 10) / 20 = 0.75 and y gives (-5 + 10) / 20 = 0.25 of the screen.
  EXPECT_TRUE(PlaceOverWorldPoint(offer->transform(), {5, -5, 3}, camera, *root->camera()));
  Vector2 screen = root->camera()->WorldToScreenPoint(offer->transform().position());
  EXPECT_NEAR(screen.x, 1920 * 0.75f, 1e-2f);
  EXPECT_NEAR(screen.y, 1080 * 0.25f, 1e-2f);
  Vector3 before = offer->transform().position();
  // A negative z means behind the camera: the call reports false and leaves the widget exactly
  // where it was.
  EXPECT_FALSE(PlaceOverWorldPoint(offer->transform(), {0, 0, -1}, camera, *root->camera()));
  EXPECT_EQ(offer->transform().position(), before);
}

TEST_F(WidgetTest, WidgetFollowsAPointSeenByARenderCamera) {
  Ref<GameObject> camObject = GameObject::Create("Main Camera");
  Ref<Camera> cam = camObject->AddComponent<Camera>();
  // Starts away from the centre, so reading 0, 0 afterwards proves that the marker moved.
  Ref<Sprite> marker = Make<Sprite>("Marker", {300, 300});
  // Straight ahead of the camera: the middle of the screen, the root's centre.
  EXPECT_TRUE(PlaceOverWorldPoint(marker->transform(), {0, 0, 10}, *cam, *root->camera()));
  Vector3 local = marker->transform().localPosition();
  EXPECT_NEAR(local.x, 0, 1e-2f);
  EXPECT_NEAR(local.y, 0, 1e-2f);
  EXPECT_FALSE(PlaceOverWorldPoint(marker->transform(), {0, 0, -10}, *cam, *root->camera()));
}
