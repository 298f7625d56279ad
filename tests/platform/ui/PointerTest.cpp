/*
 * Checks which widget a screen point hits and what the pointer then sends to it. The first step is
 * the raycast, which orders widgets by panel depth and widget depth and leaves out those that are
 * clipped, filtered, inactive or covered; the second is the press, drag and release sequence,
 * whose events a Probe records. Presses by path go through the same hit rules and give a reason
 * when they fail. The pointer is static, so tests that press also release before they go on to the
 * next press.
 */
#include <functional>

#include "platform/app/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RayFilter.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCamera.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::Probe;

namespace {

class PointerTest : public ui_test::UiTest {};

// Lets hits through only while its object is active, like the game's own filter.
class OnlyWhenAllowed : public Behaviour, public RayFilter {
  COMPONENT(OnlyWhenAllowed)
 public:
  bool allow = true;
  // Gives the same answer for every point and camera, so a test switches the veto with the flag
  // alone.
  bool IsRaycastLocationValid(Vector2, const WidgetCamera*) override { return allow; }
};

// The widget must carry a Probe. The list is returned by value, so later events do not change a
// result already taken.
std::vector<std::string> Events(const Ref<Widget>& w) { return w->GetComponent<Probe>()->events; }

}  // namespace

TEST_F(PointerTest, ButtonPressedInsideGetsPressReleaseAndClick) {
  Ref<Sprite> sprite = Make<Sprite>("Go", {100, 50}, 200, 80);
  sprite->color = Color::white;
  sprite->gameObject().AddComponent<Probe>();
  Ref<Button> button = sprite->gameObject().AddComponent<Button>();
  int clicks = 0;
  // Button::current is set only while the click is being delivered; the check after the release
  // expects it to be empty again.
  button->onClick.Add([&] {
    ++clicks;
    EXPECT_TRUE(Button::current == button);
  });

  ASSERT_TRUE(UI::Pointer::PressAt(Screen(180, 80)));  // inside: x 0..200, y 10..90
  EXPECT_EQ(button->state(), Button::State::Pressed);
  EXPECT_EQ(sprite->color.r, button->pressed.r);
  UI::Pointer::Release();
  EXPECT_EQ(Events(sprite), (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Button::current);

  // The right edge lies at x = 200, so this misses by 5 pixels; the false result says that no
  // widget was hit.
  EXPECT_FALSE(UI::Pointer::ClickAt(Screen(205, 50)));  // just outside the right edge
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Events(sprite).size(), 3u);
}

// The disabled button lies on top of a larger widget, so a swallowed hit and a hit passed on can
// be told apart.
TEST_F(PointerTest, DisabledButtonGetsNothingAndTheHitFallsThrough) {
  Ref<Widget> below = Make("Below", {0, 0}, 300, 300, 0);
  below->gameObject().AddComponent<Probe>();
  Ref<Widget> top = Make("Top", {0, 0}, 100, 100, 5);
  top->gameObject().AddComponent<Probe>();
  Ref<Button> button = top->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  button->set_isEnabled(false);
  // The disabled colour is applied at once, without running a frame.
  EXPECT_EQ(top->color.r, button->disabledColor.r);

  UI::Pointer::ClickAt(Screen(0, 0));
  EXPECT_TRUE(Events(top).empty());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Events(below), (std::vector<std::string>{"press", "release", "click"}));
  // By path the call names the disabled button itself, so it fails instead of clicking the widget
  // underneath.
  EXPECT_FALSE(UI::Pointer::ClickWidget("UI Root/Top"));
  EXPECT_TRUE(Events(top).empty());

  button->set_isEnabled(true);
  UI::Pointer::ClickAt(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
}

// Two widgets share depth 3 to show the tie rule: the one created later is hit first.
TEST_F(PointerTest, HighestDepthIsHitFirstAndPanelDepthOrdersGroups) {
  Ref<Widget> low = Make("Low", {0, 0}, 200, 200, 1);
  Ref<Widget> high = Make("High", {0, 0}, 200, 200, 3);
  Ref<Widget> later = Make("SameDepthLater", {0, 0}, 200, 200, 3);
  std::vector<WidgetHit> hits = UI::RaycastAll(Screen(10, 10));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_TRUE(hits[0].widget == later);
  EXPECT_TRUE(hits[1].widget == high);
  EXPECT_TRUE(hits[2].widget == low);

  // A widget of depth 0 in a panel of depth 1 lies above every widget of the panel below.
  Ref<GameObject> overlay = GameObject::Create("Overlay", root->transform());
  overlay->AddComponent<Panel>()->depth = 1;
  Ref<Widget> popup = Make("Popup", {0, 0}, 50, 50, 0, &overlay->transform());
  EXPECT_TRUE(UI::Raycast(Screen(10, 10))->widget == popup);

  // Without a hit box a widget is not there for the pointer; nor is an inactive one.
  popup->hitBox = false;
  // With this one gone as well, the remaining widget of depth 3 is the topmost hit.
  later->gameObject().SetActive(false);
  EXPECT_TRUE(UI::Raycast(Screen(10, 10))->widget == high);
}

TEST_F(PointerTest, ClippingPanelAndRayFilterHideHits) {
  Ref<GameObject> list = GameObject::Create("List", root->transform());
  Ref<Panel> panel = list->AddComponent<Panel>();
  panel->clipping = true;
  // The region spans -100..100 around the list, so the widget at x = 300, covering 275..325, lies
  // wholly outside it.
  panel->clipSize = {200, 200};
  Ref<Widget> inside = Make("Inside", {0, 0}, 50, 50, 0, &list->transform());
  Ref<Widget> outside = Make("Outside", {300, 0}, 50, 50, 0, &list->transform());
  EXPECT_TRUE(UI::Raycast(Screen(0, 0))->widget == inside);
  EXPECT_FALSE(UI::Raycast(Screen(300, 0)).has_value());
  panel->clipping = false;
  EXPECT_TRUE(UI::Raycast(Screen(300, 0))->widget == outside);

  // A filter above the widget vetoes; the next widget down takes the hit.
  Ref<Widget> back = Make("Back", {0, 0}, 400, 400, -1);
  Ref<OnlyWhenAllowed> filter = list->AddComponent<OnlyWhenAllowed>();
  filter->allow = false;
  EXPECT_TRUE(UI::Raycast(Screen(0, 0))->widget == back);
  // The flag is still false here: a disabled filter is not asked at all.
  filter->set_enabled(false);
  EXPECT_TRUE(UI::Raycast(Screen(0, 0))->widget == inside);
}

TEST_F(PointerTest, DragsGoToThePressedObjectAndALongDragIsNoClick) {
  Ref<Widget> area = Make("DragArea", {0, 0}, 400, 400);
  Ref<Probe> probe = area->gameObject().AddComponent<Probe>();
  // Puts the root's centre at world x = 0, so the world positions below can be worked out from
  // pixels alone.
  root->transform().set_position({0, 0, 0});

  UI::Pointer::PressAt(Screen(0, 0));
  EXPECT_NEAR(UI::Pointer::lastWorldPosition().x, 0, 1e-5f);
  // The area reaches only 200 pixels to each side. At 2 / 1080 units per pixel, 540 pixels make 1
  // world unit.
  UI::Pointer::DragBy({540, 0});  // leaves the area: drags still reach it
  EXPECT_EQ(UI::Pointer::dragDelta(), (Vector2{540, 0}));
  // The widget camera spans 2 units over 1080 pixels.
  EXPECT_NEAR(UI::Pointer::lastWorldPosition().x, 1.0f, 1e-4f);
  // The pointer returns to where it was pressed, yet no click follows: the distance dragged on the
  // way counts, not the final offset.
  UI::Pointer::MoveTo(Screen(0, 0));
  UI::Pointer::Release();
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"press", "drag", "drag", "release", "dragEnd"}));

  probe->events.clear();
  UI::Pointer::PressAt(Screen(0, 0));
  // The drag is 5 pixels long, since 4 and 3 are the sides of a right triangle.
  UI::Pointer::DragBy({4, 3});  // within the click threshold
  UI::Pointer::Release();
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"press", "drag", "release", "dragEnd", "click"}));
}

// A press by path is a touch at the widget's centre: it reaches the widget only where a player's
// finger would, and otherwise says why.
TEST_F(PointerTest, WidgetsPressedByPathOnlyWhereAPlayerCouldTouchThem) {
  Ref<Widget> cover = Make("Cover", {0, 0}, 500, 500, 10);
  Ref<GameObject> pause = GameObject::Create("Pause", root->transform());
  Ref<Widget> resume = Make("Resume", {40, 0}, 100, 100, 0, &pause->transform());
  Ref<Probe> probe = resume->gameObject().AddComponent<Probe>();
  // The cover spans -250..250 at depth 10, so it hides the centre of the widget below.
  EXPECT_TRUE(UI::Raycast(Screen(40, 0))->widget == cover);

  std::string why;
  EXPECT_FALSE(UI::Pointer::ClickWidget("UI Root/Pause/Resume", &why));
  EXPECT_EQ(why, "it is covered by \"UI Root/Cover\"");
  EXPECT_TRUE(probe->events.empty());

  cover->gameObject().SetActive(false);
  EXPECT_TRUE(UI::Pointer::ClickWidget("UI Root/Pause/Resume", &why));
  EXPECT_EQ(probe->events, (std::vector<std::string>{"press", "release", "click"}));
  // The pointer really moves to the widget's centre; a press by path is not a bare event sent to
  // the object.
  EXPECT_EQ(UI::Pointer::position(), Screen(40, 0));
  // Unlike a click this leaves the pointer down, so pressedObject can be read before the release.
  EXPECT_TRUE(UI::Pointer::PressWidget("UI Root/Pause/Resume"));
  EXPECT_TRUE(UI::Pointer::pressedObject() == resume->gameObject().self());
  UI::Pointer::Release();

  // Each entry breaks one condition and names the exact reason expected. In the off-screen case
  // the centre is 960 + 1000 = 1960, just past a screen 1920 wide.
  struct Case {
    std::function<void()> arrange;
    const char* path;
    const char* why;
  } cases[] = {
      {[] {}, "UI Root/Pause/Missing", "no such widget"},
      {[&] { pause->SetActive(false); }, "UI Root/Pause/Resume", "it is inactive"},
      {[&] { resume->transform().set_localPosition({1000, 0, 0}); }, "UI Root/Pause/Resume",
       "it is off screen (its centre is at (1960, 540) on a 1920x1080 screen)"},
      {[&] { resume->hitBox = false; }, "UI Root/Pause/Resume", "it takes no touches (no hit box)"},
      {[&] { root->camera()->set_enabled(false); }, "UI Root/Pause/Resume",
       "it is under no widget root with an active camera"},
  };
  // Everything an entry may have changed is restored before the next is arranged, so the cases do
  // not depend on their order.
  for (const Case& c : cases) {
    pause->SetActive(true);
    resume->transform().set_localPosition({40, 0, 0});
    resume->hitBox = true;
    root->camera()->set_enabled(true);
    c.arrange();
    EXPECT_FALSE(UI::Pointer::ClickWidget(c.path, &why)) << c.why;
    EXPECT_EQ(why, c.why);
  }
}

// The widget layer draws a plate over a button; the button must not take touches through it.
TEST_F(PointerTest, APlateDrawnAboveHidesTheWidgetsBelowItButNotItsOwnIcon) {
  Ref<Widget> button = Make<Sprite>("Button", {0, 0}, 200, 100, 0);
  Ref<Sprite> icon = Make<Sprite>("Icon", {0, 0}, 40, 40, 5, &button->transform());
  icon->hitBox = false;
  EXPECT_TRUE(UI::Raycast(Screen(0, 0))->widget == button) << "its icon is part of it";

  Ref<Sprite> card = Make<Sprite>("Card", {0, 0}, 600, 400, 3);
  card->hitBox = false;  // drawn, takes no touches itself
  // The icon's depth 5 is above the card's 3, but without a hit box it cannot be hit, and the
  // button at depth 0 is covered.
  EXPECT_FALSE(UI::Raycast(Screen(0, 0)).has_value());
  std::string why;
  EXPECT_FALSE(UI::Pointer::ClickWidget("UI Root/Button", &why));
  EXPECT_EQ(why, "it is covered by \"UI Root/Card\"");

  // Only the alpha changes; the card stays active at the same depth, so what hides a widget is
  // what is visibly drawn.
  card->color.a = 0;  // faded out: nothing is drawn
  EXPECT_TRUE(UI::Raycast(Screen(0, 0))->widget == button);
}

TEST_F(PointerTest, ButtonColoursFollowHoverAndDefaultColourChanges) {
  Ref<Sprite> sprite = Make<Sprite>("B", {0, 0});
  // The colour is set before the Button is added, because the button returns to it when the
  // pointer leaves.
  sprite->color = {0.2f, 0.4f, 0.6f, 0.5f};
  Ref<Button> button = sprite->gameObject().AddComponent<Button>();
  UI::Pointer::MoveTo(Screen(0, 0));
  EXPECT_EQ(button->state(), Button::State::Hover);
  EXPECT_FLOAT_EQ(sprite->color.r, button->hover.r);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << "the tint never touches the alpha";
  UI::Pointer::MoveTo(Screen(400, 0));
  EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
  // The button is in its normal state, so the new default shows at once; green's own alpha of 1
  // does not replace the sprite's 0.5.
  button->set_defaultColor(Color::green);
  EXPECT_EQ(sprite->color, (Color{0, 1, 0, 0.5f}));
}
