// The garage as a player sees it in the window: the car on show in its paint at the centre, a
// vinyl on it, the labels' text, and the showroom driven by a mouse click and by a key, through
// the window's own event queue.
#include <algorithm>
#include <cmath>

#include "core/TheManager.h"
#include "garage/GarageStatus.h"
#include "platform/app/Paths.h"
#include "platform/app/Screen.h"
#include "platform/math/HsbColor.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetCamera.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

constexpr const char* kRightArrow =
    "UI Root/ScreenRatioPivot/MainMenu/MainButtons/CarsMenu/RightArrowCars";

std::string Shown() {
  std::string line = game::GarageStatusLine();
  auto at = line.find("shown=");
  return at == std::string::npos ? "" : line.substr(at + 6, 3);
}

// The colour of the shown car's main body paint.
std::optional<Color> Paint() {
  for (const Ref<MeshRenderer>& r : FindObjectsOfType<MeshRenderer>())
    if (r && r->sharedMaterial() && r->sharedMaterial()->name().find("carpaint_main") == 0)
      return r->sharedMaterial()->color();
  return std::nullopt;
}

// A pixel of that paint under some light: its hue, and clearly coloured.
bool LooksPainted(Color pixel, Color paint) {
  HsbColor p = HsbColor::FromColor(pixel), q = HsbColor::FromColor(paint);
  float hue = std::abs(p.h - q.h);
  return std::min(hue, 1 - hue) < 0.05f && p.s > 0.4f && p.b > 0.15f;
}

class GarageWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    WindowOptions options;
    options.bindingsPath = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
    ASSERT_TRUE(Open(options));
    EnterGarage();
  }
};

}  // namespace

TEST_F(GarageWindowTest, TheCarOnShowIsAtTheCentreInItsPaintAndTheLabelsShowTheirText) {
  Frames(90);  // past the fade-in
  ASSERT_EQ(Screen::Width(), 1280);
  std::optional<Color> paint = Paint();
  ASSERT_TRUE(paint) << "the car on show has a painted body";
  const int w = Screen::Width(), h = Screen::Height();
  std::vector<Color> centre = Pixels(w / 2 - 100, h / 2 - 100, 200, 200);
  long painted =
      std::count_if(centre.begin(), centre.end(), [&](Color c) { return LooksPainted(c, *paint); });
  EXPECT_GT(painted, long(centre.size() / 10))
      << "paint " << paint->r << " " << paint->g << " " << paint->b;

  // The title's text: bright pixels inside its rectangle that the sky behind it has not.
  Ref<GameObject> title = GameObject::Find("UI Root/ScreenRatioPivot/TopBar/Title");
  ASSERT_TRUE(title);
  Ref<Label> label = title->GetComponent<Label>();
  ASSERT_EQ(label->text, "GARAGE");
  Vector2 c = WidgetCentre("UI Root/ScreenRatioPivot/TopBar/Title");
  std::vector<Color> text = Pixels(int(c.x) - 60, int(c.y) - 12, 120, 24);
  long bright = std::count_if(text.begin(), text.end(),
                              [](Color p) { return p.r > 0.85f && p.g > 0.85f && p.b > 0.85f; });
  EXPECT_GT(bright, 60) << "the title's letters";
  std::vector<Color> beside = Pixels(int(c.x) - 320, int(c.y) - 12, 120, 24);
  EXPECT_EQ(std::count_if(beside.begin(), beside.end(),
                          [](Color p) { return p.r > 0.85f && p.g > 0.85f && p.b > 0.85f; }),
            0)
      << "no letters beside the title";
}

TEST_F(GarageWindowTest, AVinylShowsOnTheCarBodyAndThePlainOneBringsThePaintBack) {
  Frames(90);
  const int w = Screen::Width(), h = Screen::Height();
  auto centre = [&] { return Pixels(w / 2 - 100, h / 2 - 100, 200, 200); };
  auto differing = [](const std::vector<Color>& a, const std::vector<Color>& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.1f;
    return n;
  };
  // As the vinyl menus set it: body, hood and roof, under the picker's colour.
  auto setVinyl = [](const char* path) {
    const Ref<Texture> vinyl = Resources::Load<Texture>(path);
    ASSERT_TRUE(vinyl) << path;
    for (const Ref<Material>& m :
         {game::TheManager::carMainMaterial, game::TheManager::hoodMat, game::TheManager::roofMat})
      if (m) m->SetTexture(Material::kOverlayTexture, vinyl);
  };
  ASSERT_TRUE(game::TheManager::carMainMaterial);
  const std::vector<Color> painted = centre();
  ASSERT_EQ(differing(painted, centre()), 0) << "the car on show stands still";

  setVinyl("Vinyls/Camouflage/001");
  Frames(2);
  EXPECT_GT(differing(painted, centre()), long(painted.size() / 10)) << "the vinyl is on screen";
  setVinyl("Vinyls/Plain/000");
  Frames(2);
  EXPECT_EQ(differing(painted, centre()), 0) << "the plain vinyl shows the paint alone";
}

// Every finish a player can buy on the car's body model: a gloss colour from the picker, and the
// metal finishes of the metal menu (chrome, gold, graphite, as gen_garage lists them), each
// drawn in its own colour where the car stands.
TEST_F(GarageWindowTest, TheCarOnShowDrawsInEveryPaintAPlayerCanBuy) {
  Frames(90);
  const int w = Screen::Width(), h = Screen::Height();
  auto mean = [&] {
    std::vector<Color> px = Pixels(w / 2 - 90, h / 2 - 85, 80, 40);  // the front door, low
    Color sum{0, 0, 0, 0};
    for (Color c : px) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
    const float n = float(px.size());
    return Color{sum.r / n, sum.g / n, sum.b / n, 1};
  };
  struct Finish {
    const char* name;
    Color colour;
    float metallic, gloss;
  } finishes[] = {{"gloss red", {0.85f, 0.05f, 0.05f, 1}, 0, 0.89f},
                  {"gloss blue", {0.05f, 0.2f, 0.85f, 1}, 0, 0.89f},
                  {"chrome", {0.8f, 0.8f, 0.85f, 1}, 1.0f, 0.9f},
                  {"gold", {1, 0.78f, 0.3f, 1}, 0.9f, 0.9f},
                  {"graphite", {0.2f, 0.2f, 0.22f, 1}, 0.6f, 0.9f}};
  std::vector<Color> seen;
  for (const Finish& f : finishes) {
    SCOPED_TRACE(f.name);
    for (const Ref<Material>& m :
         {game::TheManager::carMainMaterial, game::TheManager::hoodMat, game::TheManager::roofMat}) {
      ASSERT_TRUE(m);
      m->set_color(f.colour);
      m->SetFloat("_Metallic", f.metallic);
      m->SetFloat("_Glossiness", f.gloss);
    }
    Frames(2);
    seen.push_back(mean());
  }
  const Color red = seen[0], blue = seen[1], chrome = seen[2], gold = seen[3], graphite = seen[4];
  EXPECT_GT(red.r, 2 * red.g);
  EXPECT_GT(red.r, 2 * red.b);
  EXPECT_GT(blue.b, 2 * blue.r);
  EXPECT_GT(gold.r, gold.b + 0.12f) << "gold is warm";
  EXPECT_GT(gold.g, gold.b);
  // Chrome is a cool grey (blue 0.05 over red) and mirrors the room's cool walls from the
  // showroom's distance, but stays far from gold's warmth.
  EXPECT_LT(std::abs(chrome.r - chrome.b), 0.12f) << "chrome is neutral: " << chrome.r << " "
                                                  << chrome.g << " " << chrome.b;
  EXPECT_GT(chrome.r + chrome.g + chrome.b, graphite.r + graphite.g + graphite.b + 0.3f)
      << "chrome is brighter than graphite";
  EXPECT_LT(std::abs(graphite.r - graphite.b), 0.08f);
}

TEST_F(GarageWindowTest, AClickOnTheRightArrowThroughTheEventQueueChangesTheCarOnShow) {
  Frames(5);
  const std::string before = Shown();
  ASSERT_FALSE(before.empty());
  PushClick(WidgetCentre(kRightArrow));
  Frames(10);
  EXPECT_NE(Shown(), before);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GarageWindowTest, AKeyBindingHoldsTheArrowUntilTheKeyComesUp) {
  Frames(5);
  const std::string before = Shown();
  Ref<Button> arrow = GameObject::Find(kRightArrow)->GetComponent<Button>();
  ASSERT_TRUE(arrow);
  PushKey(SDLK_RIGHT, true);
  Frames(3);
  EXPECT_EQ(arrow->state(), Button::State::Pressed) << "held by the key";
  EXPECT_EQ(Shown(), before) << "a press alone is no click";
  PushKey(SDLK_RIGHT, false);
  Frames(10);
  EXPECT_NE(arrow->state(), Button::State::Pressed);
  EXPECT_NE(Shown(), before) << "letting go clicks it";
}

}  // namespace window_test
