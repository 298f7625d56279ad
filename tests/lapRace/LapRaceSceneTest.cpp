// The race scene as the player gets it: the grid camera's flight and hand-over, the lamps, the
// release, places and laps on the HUD, the pause menu, and the finish screen.
#include <gtest/gtest.h>

#include "lapRace/AiControl.h"
#include "lapRace/LapRaceComponents.h"
#include "lapRace/RaceCameras.h"
#include "lapRace/RaceMenus.h"
#include "lapRace/RaceStatus.h"
#include "lapRace/UiManager.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/runtime/Time.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WidgetCamera.h"
#include "tests/support/EngineTest.h"

namespace game::tests {

class LapRaceSceneTest : public testing_support::EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlatformComponents();
    RegisterLapRaceComponents();
    ASSERT_TRUE(SceneManager::LoadScene("LapRace"));
    Runtime::Step(kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "LapRace");
    race = GameObject::Find("RaceManager")->GetComponent<UiManager>();
    ASSERT_TRUE(race);
    ASSERT_EQ(race->car.size(), 4u);
    grid = GameObject::Find("Cameras/Start Grid Camera");
    ASSERT_TRUE(grid);
  }
  static void Step(int frames) {
    for (int k = 0; k < frames; ++k) Runtime::Step(kFrame);
  }
  static void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f)); }
  // Steps until the grid camera hands over; the scaled time then.
  float HandOver() {
    for (int k = 0; k < 600 && grid->activeSelf(); ++k) Step(1);
    EXPECT_FALSE(grid->activeSelf());
    return Time::time();
  }
  bool Lamp(int k) const { return race->startLights[k]->activeSelf(); }
  bool AnyCarReleased() const {
    for (const auto& c : race->car)
      if (c->_start) return true;
    return false;
  }
  Ref<MenuPause> Pause() const { return race->instMenuUi->GetComponentInChildren<MenuPause>(); }

  Ref<UiManager> race;
  Ref<GameObject> grid;
};

TEST_F(LapRaceSceneTest, TheRaceWaitsOnTheGridWithTheLightsOffAndRed) {
  EXPECT_FALSE(AnyCarReleased());
  EXPECT_FALSE(race->running);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(Lamp(k));
  EXPECT_EQ(race->rendStartLight->sharedMaterial(), race->lightTextureR);
  EXPECT_EQ(race->txtCamName->text, "Change camera");
  EXPECT_FALSE(race->speedometer->activeSelf());
  ASSERT_TRUE(race->instMenuUi);  // the pause menu, made once
  EXPECT_TRUE(EventSystem::current());
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(race->carControl[k], race->car[k]->GetComponent<TrackManager>());
}

TEST_F(LapRaceSceneTest, TheStatusLineFollowsTheRaceFromTheGrid) {
  EXPECT_EQ(RaceStatusLine(), " race=grid lap=0/3 place=1 speed=0mph");
  HandOver();
  for (int k = 0; k < 60 * 15 && !race->running; ++k) Step(1);
  ASSERT_TRUE(race->running);
  EXPECT_EQ(RaceStatusLine().rfind(" race=running lap=", 0), 0u) << RaceStatusLine();
}

TEST_F(LapRaceSceneTest, TheShippedRaceStartsWithoutAnErrorLine) {
  Step(5);
  for (const LogLine& line : Log::Lines())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;  // e.g. the pause picture unreadable
}

TEST_F(LapRaceSceneTest, TheGridCameraHandsOverAndTheLampsCountDownToTheRelease) {
  const float t0 = HandOver();
  EXPECT_NEAR(t0, 2.25f, 0.1f);  // 12 m from its goal at 4 m/s, stopping 3 m short
  EXPECT_TRUE(race->cameras[0]->activeSelf());
  EXPECT_TRUE(race->btoCams->activeSelf());
  EXPECT_TRUE(race->speedometer->activeSelf());
  // The hand-over starts the count again: lamps at +5, +7 and +9 s, green at +11 s.
  Seconds(4.9f);
  EXPECT_FALSE(Lamp(0));
  Seconds(0.2f);
  EXPECT_TRUE(Lamp(0));
  Seconds(2);
  EXPECT_FALSE(Lamp(0));
  EXPECT_TRUE(Lamp(1));
  Seconds(2);
  EXPECT_FALSE(Lamp(1));
  EXPECT_TRUE(Lamp(2));
  EXPECT_FALSE(AnyCarReleased());
  Seconds(2);
  EXPECT_TRUE(race->running);
  for (const auto& c : race->car) EXPECT_TRUE(c->_start);
  EXPECT_TRUE(Lamp(2));  // the last lamp stays lit
  EXPECT_EQ(race->rendStartLight->sharedMaterial(), race->lightTextureG);
}

TEST_F(LapRaceSceneTest, PausingDuringTheCountdownHoldsTheLampsAndResumingGoesOn) {
  HandOver();
  Seconds(4);
  Pause()->menuToggle->set_isOn(true);
  Pause()->OnMenuStatusChange();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(AudioListener::volume(), 0);
  Seconds(20);
  EXPECT_FALSE(Lamp(0));
  EXPECT_FALSE(AnyCarReleased());
  race->instMenuUi->GetComponent<MainMenu>()->Resume();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(AudioListener::volume(), 1);
  Seconds(1.1f);
  EXPECT_TRUE(Lamp(0));
}

// The pause toggle is a round plate: a touch on it pauses, one in its clear corner passes through.
TEST_F(LapRaceSceneTest, ATouchPausesOnThePlateButNotInItsClearCorner) {
  Step(1);
  Ref<MenuPause> pause = Pause();
  ASSERT_TRUE(pause);
  ASSERT_TRUE(pause->image);
  Ref<WidgetCamera> camera = UI::CameraOf(pause->gameObject());
  ASSERT_TRUE(camera);
  const Transform& at = pause->transform();
  const float half = pause->image->width / 2;
  const Vector2 corner = camera->WorldToScreenPoint(at.TransformPoint({half - 2, half - 2, 0}));
  const Vector2 centre = camera->WorldToScreenPoint(at.position());

  UI::Pointer::ClickAt(corner);
  Step(1);
  EXPECT_FALSE(pause->paused);
  EXPECT_EQ(Time::timeScale(), 1);
  UI::Pointer::ClickAt(centre);
  Step(1);
  EXPECT_TRUE(pause->paused);
  EXPECT_EQ(Time::timeScale(), 0);
}

// The race opens on its grid with no menu up; the toggle opens it and RESUME closes it again, so
// the next press pauses once more.
TEST_F(LapRaceSceneTest, ThePauseMenuShowsOnlyAfterAPressAndResumeClosesIt) {
  Step(1);  // the toggle takes its place in its corner
  const Ref<GameObject> menu = race->instMenuUi->transform().Find("Buttons")->gameObject().self();
  EXPECT_FALSE(menu->activeInHierarchy()) << "the first frame shows the pause menu";
  Ref<MenuPause> pause = Pause();
  Ref<WidgetCamera> camera = UI::CameraOf(pause->gameObject());
  ASSERT_TRUE(camera);
  const Vector2 toggle = camera->WorldToScreenPoint(pause->transform().position());
  UI::Pointer::ClickAt(toggle);
  Step(1);
  ASSERT_TRUE(pause->paused);
  ASSERT_TRUE(menu->activeInHierarchy());
  const Ref<GameObject> resume = menu->transform().Find("Resume")->gameObject().self();
  UI::Pointer::ClickAt(camera->WorldToScreenPoint(resume->transform().position()));
  Step(1);
  EXPECT_FALSE(pause->paused);
  EXPECT_FALSE(menu->activeInHierarchy()) << "RESUME leaves the menu up";
  UI::Pointer::ClickAt(toggle);
  Step(1);
  EXPECT_TRUE(pause->paused) << "one press pauses again after a resume";
}

TEST_F(LapRaceSceneTest, ReleasedTheCarsRaceAndThePlayerIsPlacedAndFinishes) {
  HandOver();
  Seconds(11.2f);
  ASSERT_TRUE(race->running);
  Input::SetAxis("Vertical", 1);
  Seconds(8);
  // The computer cars follow their targets up the straight; the HUD shows the player's car.
  for (size_t k = 1; k < 4; ++k) {
    EXPECT_GT(race->carControl[k]->_progressDistance, 20) << "car " << k;
    EXPECT_LT(std::abs(race->car[k]->transform().position().x), 12)
        << "car " << k << " left the road";
  }
  EXPECT_GT(race->car[0]->GetCurrentKPH(), 10);
  EXPECT_NE(race->txtSpeed->text, "000");
  EXPECT_EQ(race->txtKm->text, "Km/h");
  // The gear reads as a figure, the one the engine is in, shifted up by now.
  ASSERT_TRUE(race->txtGear);
  EXPECT_EQ(race->txtGear->text, std::to_string(race->car[0]->GetCurrentGear() + 1));
  EXPECT_GT(race->car[0]->GetCurrentGear(), 0);
  const int place = race->Place();
  EXPECT_EQ(race->pos1->text, std::to_string(place));
  EXPECT_EQ(race->carControl[0]->_startPosition, place);
  EXPECT_EQ(race->txtLap->text, "1");
  EXPECT_FALSE(race->finalMenu->activeSelf());

  // Three laps done: the finish screen shows and the place no longer changes.
  race->carControl[0]->_progressDistance = 3 * TrackManager::kLapLength;
  for (size_t k = 1; k < 4; ++k) race->carControl[k]->_progressDistance = 0;
  Step(1);
  EXPECT_TRUE(race->finished());
  EXPECT_TRUE(race->finalMenu->activeSelf());
  EXPECT_TRUE(race->finalCam->activeSelf());
  EXPECT_FALSE(race->btoCams->activeSelf());
  EXPECT_FALSE(race->txtCamName->gameObject().activeSelf()) << "the camera caption outlives its button";
  for (const auto& camera : race->cameras) EXPECT_FALSE(camera->activeSelf());
  EXPECT_EQ(race->txtFinal->text, "You finished 1st.");
  EXPECT_EQ(race->txtLap->text, "3") << "the readout counts a fourth lap of three";
  for (size_t k = 1; k < 4; ++k) race->carControl[k]->_progressDistance = 9000;
  Step(2);
  EXPECT_EQ(race->txtFinal->text, "You finished 1st.");
  EXPECT_EQ(race->pos1->text, "1");
}

TEST_F(LapRaceSceneTest, TheCameraButtonCyclesTheViewsAndTheDriverViewSwapsTheCockpit) {
  HandOver();
  const auto& cams = race->cameras;
  std::vector<std::string> names;
  for (size_t k = 0; k < cams.size(); ++k) {
    race->NextCamera();
    names.push_back(race->txtCamName->text);
    int shown = 0;
    for (const auto& c : cams) shown += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    const bool driver = race->txtCamName->text == "Driver Camera";
    EXPECT_EQ(race->car[0]->interiorActive, driver ? 1 : 0);
    EXPECT_EQ(race->interiorHi->activeSelf(), driver);
    EXPECT_EQ(race->speedometer->activeSelf(), !driver);
  }
  EXPECT_EQ(race->currentActiveCam, 0);  // the last wrapped to the first
  EXPECT_EQ(names.back(), cams[0]->name());
}

}  // namespace game::tests
