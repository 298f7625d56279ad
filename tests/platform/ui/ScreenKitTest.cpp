// The lap race's screen-space kit on the toolkit: a pixel canvas, a range slider, a pause toggle.
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RayFilter.h"
#include "platform/ui/ScreenKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetCamera.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// Lets a press through only where the image's texture is opaque enough.
class AlphaHit : public Behaviour, public RayFilter {
  COMPONENT(AlphaHit)
 public:
  // Turns the screen point into the image's local space, then into a 0..1 fraction of its size,
  // then into a texel of the sprite rect. With a centred pivot and a texture 2 texels wide, a
  // point 20 pixels right of the centre of a 100-pixel image gives 0.7 * 2 = 1.4, texel 1; 20
  // pixels left gives 0.6, texel 0. It needs an Image holding a Texture2D on the same object.
  bool IsRaycastLocationValid(Vector2 sp, const WidgetCamera* cam) override {
    Ref<Image> image = GetComponent<Image>();
    auto* tex = dynamic_cast<Texture2D*>(image->texture.get());
    Vector3 local = image->transform().InverseTransformPoint(cam->ScreenToWorldPoint(sp));
    Vector2 n{image->pivotOffset().x + local.x / image->width,
              image->pivotOffset().y + local.y / image->height};
    Rect r = image->spriteRect();
    return tex->GetPixel(static_cast<int>(r.x + n.x * r.width),
                         static_cast<int>(r.y + n.y * r.height))
               .a > 0.1f;
  }
};

class ScreenKitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The screen points in the tests count on this size, whose centre is (640, 360).
    Screen::SetSize(1280, 720);
    Ref<GameObject> go = GameObject::Create("Canvas");
    canvas = go->AddComponent<Canvas>();
  }
  // The screen size is static, so it is put back here and does not carry over into later tests.
  void TearDown() override {
    EngineTest::TearDown();
    Screen::Reset();
  }
  // Positions are relative to the canvas centre, in pixels. The hit box is switched on for every
  // widget, so each can take touches; W must have width, height and hitBox members.
  template <class W>
  Ref<W> Make(const char* name, Vector3 at, int w, int h) {
    Ref<GameObject> go = GameObject::Create(name, canvas->transform());
    go->transform().set_localPosition(at);
    Ref<W> widget = go->AddComponent<W>();
    widget->width = w;
    widget->height = h;
    widget->hitBox = true;
    return widget;
  }
  Ref<Canvas> canvas;
};

}  // namespace

TEST_F(ScreenKitTest, CanvasIsLaidOutInScreenPixels) {
  ASSERT_TRUE(canvas->camera());
  EXPECT_EQ(canvas->virtualSize(), (Vector2{1280, 720}));
  // From the screen centre this is 640 - 540 = 100 across and 360 + 300 = 660 up.
  Ref<Text> speed = Make<Text>("Speed", {-540, 300}, 200, 40);
  speed->text = "045";
  Vector2 s = canvas->camera()->WorldToScreenPoint(speed->worldCenter());
  EXPECT_NEAR(s.x, 100, 1e-2f);
  EXPECT_NEAR(s.y, 660, 1e-2f);
}

TEST_F(ScreenKitTest, SliderTakesValuesInItsRange) {
  Ref<Image> bar = Make<Image>("Rpm", {0, 0}, 400, 20);
  // The same image serves as the slider's foreground, so its fill shows the normalized value: 2000
  // / 8000 = 0.25.
  bar->type = SpriteType::Filled;
  Ref<Slider> rpm = bar->gameObject().AddComponent<Slider>();
  rpm->foreground = bar;
  rpm->minValue = 0;
  rpm->maxValue = 8000;
  rpm->set_value(2000);
  EXPECT_FLOAT_EQ(rpm->value(), 2000);
  EXPECT_FLOAT_EQ(rpm->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
  // Values beyond the range are clamped to its end, not refused.
  rpm->set_value(9500);
  EXPECT_FLOAT_EQ(rpm->value(), 8000);
  // The bar spans 440..840 on screen, so the click lies at (740 - 440) / 400 = 0.75 of it, which
  // is 6000 of 8000.
  UI::Pointer::ClickAt({640 + 100, 360});
  EXPECT_FLOAT_EQ(rpm->value(), 6000);
}

TEST_F(ScreenKitTest, PauseToggleReportsValueChangesAndAnImageCanFilterHits) {
  Ref<Image> image = Make<Image>("Pause", {0, 0}, 100, 100);
  Ref<Texture2D> tex = RuntimeAssets::Make<Texture2D>(2, 1, Color::clear);  // left half clear
  tex->SetPixel(1, 0, Color::white);
  image->texture = tex;
  Ref<Toggle> toggle = image->gameObject().AddComponent<Toggle>();
  std::vector<bool> changes;
  // Toggle::current names the toggle during the callback, so the listener reads the new state from
  // it.
  toggle->onChange.Add([&] { changes.push_back(Toggle::current->isOn()); });

  // Without a filter both halves of the image count, so the two clicks switch the toggle on and
  // off again.
  UI::Pointer::ClickAt({640 + 20, 360});
  UI::Pointer::ClickAt({640 - 20, 360});
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  image->gameObject().AddComponent<AlphaHit>();
  UI::Pointer::ClickAt({640 - 20, 360});  // the clear half lets the press through
  EXPECT_EQ(changes.size(), 2u);
  // The toggle was left off and the filtered click did not change it, so this one switches it on.
  UI::Pointer::ClickAt({640 + 20, 360});
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(ScreenKitTest, EventSystemIsFoundWhenPresent) {
  EXPECT_FALSE(EventSystem::current());
  Ref<GameObject> es = GameObject::Create("EventSystem");
  Ref<EventSystem> system = es->AddComponent<EventSystem>();
  // Both components sit on one object, and current() finds the system without a frame being run.
  es->AddComponent<StandaloneInputModule>()->forceModuleActive = true;
  EXPECT_TRUE(EventSystem::current() == system);
}
