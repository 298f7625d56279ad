// The city's screens in the real frame: the HUD's figures and captions draw as text where their
// rects are, and the pause menu shows the frozen road dimmed, not a black screen. With
// CITYDRIVE_SHOTS set to a folder, each state is also saved there as NAME.png to look at.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/SceneLoaderManager.h"
#include "driving/MenuController.h"
#include "core/TheManager.h"
#include "platform/app/Paths.h"
#include "platform/app/Screen.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetCamera.h"
#include "tests/core/CarPurchaseRecord.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

constexpr const char* kHud = "UI Root/Screen/Hud/GamePlayParent/";

float Brightness(const std::vector<Color>& pixels) {
  if (pixels.empty()) return 0;
  float sum = 0;
  for (const Color& c : pixels) sum += (c.r + c.g + c.b) / 3;
  return sum / float(pixels.size());
}

class CityScreensTest : public WindowTest {
 protected:
  void EnterCity() {
    WindowOptions options;
    options.bindingsPath = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
    ASSERT_TRUE(Open(options));
    game::tests::BuyCar("010");
    game::SceneLoaderManager::sceneNameToLoad = "Freeroam";
    ASSERT_TRUE(SceneManager::LoadScene("SceneLoader"));
    for (int k = 0; k < 10 && SceneManager::GetActiveScene().name() != "Freeroam"; ++k) Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Freeroam") << Errors();
    Seconds(1.5f);  // past the opening fade
  }

  // Saves the last frame as NAME.png in $CITYDRIVE_SHOTS, when that is set.
  static void Keep(const std::string& name) {
    const char* dir = std::getenv("CITYDRIVE_SHOTS");
    if (!dir || !*dir) return;
    ScreenCapture::SetDirectory(dir);
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot(name + ".png").ok()) << name;
  }

  // The share of the label's rect whose pixels stand out from the plate under it as text does.
  static float TextShare(const std::string& path) {
    Ref<GameObject> object = GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return 0;
    Ref<Label> label = object->GetComponent<Label>();
    Ref<WidgetCamera> camera = UI::CameraOf(*object);
    EXPECT_TRUE(label && camera) << path;
    if (!label || !camera) return 0;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& c : label->worldCorners()) {
      Vector2 s = camera->WorldToScreenPoint(c);
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    const int x = std::max(0, int(x0)), y = std::max(0, int(y0));
    const int w = std::min(Screen::Width(), int(x1)) - x, h = std::min(Screen::Height(), int(y1)) - y;
    if (w <= 0 || h <= 0) return 0;
    std::vector<Color> pixels = Pixels(x, y, w, h);
    const long lit = std::count_if(pixels.begin(), pixels.end(),
                                   [](Color c) { return (c.r + c.g + c.b) / 3 > 0.55f; });
    return float(lit) / float(std::max<std::size_t>(1, pixels.size()));
  }
};

TEST_F(CityScreensTest, TheHudsFiguresAndCaptionsDrawAsTextInTheirRects) {
  EnterCity();
  Keep("city-driving");
  for (const std::string& path :
       {std::string(kHud) + "SpeedGauge/SpeedLabel", std::string(kHud) + "SpeedGauge/UnitLabel",
        std::string(kHud) + "SpeedGauge/GearLabel", std::string(kHud) + "GasButton/Caption",
        std::string(kHud) + "BrakeButton/Caption", std::string(kHud) + "PauseButton/Caption",
        std::string("UI Root/Screen/Hud/TopBarParent/CashPlate/CashLabel")})
    EXPECT_GT(TextShare(path), 0.02f) << path << " shows no text where it stands";
  EXPECT_EQ(Errors(), "");
}

TEST_F(CityScreensTest, ThePausedFrameShowsTheRoadDimmedNotBlack) {
  EnterCity();
  const int w = Screen::Width(), h = Screen::Height();
  const float driving = Brightness(Pixels(0, 0, w, h));
  PushClick(WidgetCentre(std::string(kHud) + "PauseButton"));
  Frames(20);
  ASSERT_TRUE(game::MenuController::Instance->paused) << "the pause button took the click";
  Keep("city-pause");
  const float paused = Brightness(Pixels(0, 0, w, h));
  EXPECT_GT(paused, driving * 0.4f) << "the paused frame is dark: " << paused << " against "
                                    << driving;
  EXPECT_GT(TextShare("UI Root/Screen/Pause/PauseParent/Title"), 0.02f);
  EXPECT_GT(TextShare("UI Root/Screen/Pause/PauseParent/ResumeButton/Caption"), 0.02f);
  // Escape resumes, as it paused.
  PushKey(SDLK_ESCAPE, true);
  Frames(2);
  PushKey(SDLK_ESCAPE, false);
  Frames(5);
  EXPECT_FALSE(game::MenuController::Instance->paused) << "a second Escape resumes";
  EXPECT_EQ(Errors(), "");
}

// A time trial as the player meets it: the entry card in the starter, the countdown, the timer
// and gate count while driving, then the results card.
TEST_F(CityScreensTest, TheChallengeScreensDrawTheirTexts) {
  EnterCity();
  game::MenuController& menu = *game::MenuController::Instance;
  // Into time trial 3's starter, a few metres up the road, and at rest there.
  Transform& car = game::TheManager::carObject->transform();
  car.set_position({33, car.position().y, -52});
  if (auto body = game::TheManager::carObject->GetComponent<RigidBody>()) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
  Frames(30);
  ASSERT_TRUE(menu.eventTriggerParent->activeInHierarchy()) << "the entry card opens";
  Keep("challenge-entry");
  const std::string entry = "UI Root/Screen/Challenge/EventTriggerParent/FirstParent/";
  EXPECT_GT(TextShare(entry + "FirstTitlePivot/EventTitleLabel"), 0.02f);
  EXPECT_GT(TextShare(entry + "StartEventButton/Caption"), 0.02f);
  PushClick(WidgetCentre(entry + "StartEventButton"));
  for (int k = 0; k < 30 && menu.runOutcome != game::MenuController::RunOutcome::Running; ++k)
    Frames(1);
  ASSERT_EQ(menu.runOutcome, game::MenuController::RunOutcome::Running);
  for (int k = 0; k < 5 * 60 && !menu.starterWaitParent->activeInHierarchy(); ++k) Frames(1);
  Frames(20);  // "3", faded in
  Keep("challenge-countdown");
  EXPECT_GT(TextShare("UI Root/Screen/Challenge/StarterWaitParent/StarterWaitLabel"), 0.02f);
  Seconds(3.5f);
  Keep("challenge-running");
  EXPECT_GT(TextShare("UI Root/Screen/Challenge/TimeTrialDashboardParent/TimeTrialTimerLabel"),
            0.02f);
  menu.FinishedEvent();  // the run's own end, as the last gate would call it
  Seconds(8);
  Keep("challenge-results");
  EXPECT_TRUE(menu.finishedParent->activeInHierarchy());
}

}  // namespace
}  // namespace window_test
