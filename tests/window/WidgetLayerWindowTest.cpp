// The widget layer's texts live on shared atlas pages: a screen of plates and labels draws in one
// call, and texts keep their letters while new ones fill the pages and old pages start again.
#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/window/GlBackend.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

class WidgetLayerWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(Open());
    root = UIRoot::Create("UI Root", 0);  // one virtual pixel per screen pixel, centred
  }
  Ref<Label> AddLabel(const std::string& name, const std::string& text, Vector3 at, int size) {
    Ref<Label> label = GameObject::Create(name, root->transform())->AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    label->width = 600;
    label->height = size + 20;
    label->depth = 1;
    label->transform().set_localPosition(at);
    return label;
  }
  // The box a label's rectangle covers on screen, as pixels from the lower left.
  std::vector<Color> Box(const Ref<Label>& label) {
    Vector2 c = WidgetCentre(label->gameObject().name());
    return Pixels(int(c.x) - label->width / 2, int(c.y) - label->height / 2, label->width,
                  label->height);
  }
  static int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      n += std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                     std::abs(a[i].b - b[i].b)}) > 1.5f / 255;
    return n;
  }
  Ref<UIRoot> root;
};

}  // namespace

TEST_F(WidgetLayerWindowTest, PlatesAndTheirTextsDrawInOneCall) {
  for (int k = 0; k < 20; ++k) {
    const Vector3 at{-480.0f + 240 * (k % 5), -240.0f + 120 * (k / 5), 0};
    Ref<Sprite> plate = GameObject::Create("Plate" + std::to_string(k), root->transform())
                            ->AddComponent<Sprite>();
    plate->width = 220;
    plate->height = 90;
    plate->transform().set_localPosition(at);
    AddLabel("Text" + std::to_string(k), "Item " + std::to_string(k), at, 28)->width = 200;
  }
  Frames(2);
  ASSERT_TRUE(Window::Renderer());
  EXPECT_EQ(Window::Renderer()->stats().batches, 1) << "one texture, one state: one draw";
  for (int k = 0; k < 20; ++k) {
    Vector2 c = WidgetCentre("Text" + std::to_string(k));
    EXPECT_GT(TextPixels(c.x - 90, c.y - 20, c.x + 90, c.y + 20), 40) << "Item " << k;
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(WidgetLayerWindowTest, TextsKeepTheirLettersWhileNewOnesFillThePages) {
  Ref<Label> kept = AddLabel("Kept", "KEEP 123", {-300, 250, 0}, 40);
  Ref<Label> again = AddLabel("Again", "AGAIN 42", {-300, 150, 0}, 40);
  Frames(2);
  const std::vector<Color> keptBefore = Box(kept), againBefore = Box(again);
  const Vector2 c = WidgetCentre("Kept");
  ASSERT_GT(TextPixels(c.x - 150, c.y - 25, c.x + 150, c.y + 25), 100) << "the kept text is drawn";
  again->gameObject().SetActive(false);
  // A big text that changes every frame fills every page; the pages used longest ago start
  // again, but never the one the kept text is on, which is drawn every frame. The hidden text
  // is let go meanwhile and made again when it shows.
  Ref<Label> flood = AddLabel("Flood", "", {0, -200, 0}, 110);
  flood->width = 1200;
  flood->height = 140;
  for (int i = 0; i < 130; ++i) {
    flood->text = "Flood " + std::to_string(i) + " WWW";
    Frames(1);
  }
  ASSERT_TRUE(Window::Renderer());
  EXPECT_EQ(Window::Renderer()->textPages(), gl::TextCache::kMaxPages) << "full, and no more";
  again->gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(Differing(Box(kept), keptBefore), 0);
  EXPECT_EQ(Differing(Box(again), againBefore), 0) << "made again, the same";
  EXPECT_EQ(Errors(), "");
}

}  // namespace window_test
