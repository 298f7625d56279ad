// The HUD's speed texts, the player's place (ties included), the computer driver's speed,
// steering and avoidance, the pause menu's save and restore, and the cameras' timing.
#include <gtest/gtest.h>

#include "lapRace/AiControl.h"
#include "lapRace/RaceCameras.h"
#include "lapRace/RaceMenus.h"
#include "lapRace/UiManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Collision.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "tests/lapRace/LapRaceTest.h"

namespace game::tests {

// Tests the race's rules on objects built by hand, without loading the race scene. The text and
// place tests call the rules directly; the derived fixtures add a computer-driven car with a
// movable target, a pause toggle with its menu, and a helper that runs frames by the second. Where
// a component acts on waking, its object is kept inactive until its fields are set. The tests read
// component fields directly, so renaming or retiming one of them shows up here.
class RaceRulesTest : public testing_support::EngineTest {};

TEST_F(RaceRulesTest, TheGearReadsFromOneAndRBackwards) {
  EXPECT_EQ(GearText(0, false), "1");
  EXPECT_EQ(GearText(4, false), "5");
  EXPECT_EQ(GearText(0, true), "R");
  // A negative gear index counts as the first gear, so the readout does not show 0.
  EXPECT_EQ(GearText(-1, false), "1");
}

TEST_F(RaceRulesTest, SpeedTextsPadKilometresAndNotMiles) {
  const struct {
    float mph, kph;
    bool useMph;
    const char *digits, *unit, *panel;
  } cases[] = {
      {5.9f, 9.5f, false, "009", "Km/h", "009 Km/h"},
      {28, 45.9f, false, "045", "Km/h", "045 Km/h"},
      {85, 123, false, "123", "Km/h", "123 Km/h"},
      {0.3f, 0.4f, false, "000", "Km/h", "000 Km/h"},
      {7.8f, 11, true, "7", "mph", "7 mph"},
      {0, 0, false, "000", "", ""},
      {-3, -4.3f, true, "000", "", ""},
  };
  for (const auto& c : cases) {
    const SpeedTexts t = FormatSpeed(c.mph, c.kph, c.useMph);
    // Fractions are dropped, not rounded: 45.9 km/h reads 045 and 7.8 mph reads 7. At zero or
    // below, the digits are 000 with no unit in either system, while 0.4 km/h still counts as
    // moving and keeps its unit.
    EXPECT_EQ(t.digits, c.digits) << c.kph;
    EXPECT_EQ(t.unit, c.unit) << c.kph;
    EXPECT_EQ(t.panel, c.panel) << c.kph;
  }
}

TEST_F(RaceRulesTest, ThePlaceCountsTheCarsStrictlyAheadSoTiesFavourThePlayer) {
  auto holder = GameObject::Create("Race");
  // Kept asleep so that the manager does no work of its own; the test fills in just the fields
  // that the place rule uses.
  holder->SetActive(false);
  auto race = holder->AddComponent<UiManager>();
  std::vector<Ref<TrackManager>> trackers;
  for (int k = 0; k < 4; ++k)
    trackers.push_back(GameObject::Create("Car")->AddComponent<TrackManager>());
  race->carControl = trackers;
  race->pos1 = GameObject::Create("Pos")->AddComponent<Text>();
  race->txtFinal = GameObject::Create("Final")->AddComponent<Text>();
  const struct {
    float d[4];
    int place;
    const char* text;
  } cases[] = {
      {{50, 10, 20, 30}, 1, "You finished 1st."}, {{25, 10, 20, 30}, 2, "You finished 2nd."},
      {{15, 10, 20, 30}, 3, "You finished 3rd."}, {{5, 10, 20, 30}, 4, "You finished 4th."},
      {{0, 0, 0, 0}, 1, "You finished 1st."},     {{20, 20, 30, 10}, 2, "You finished 2nd."},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 4; ++k) trackers[k]->_progressDistance = c.d[k];
    // The place is one more than the number of cars with a greater distance than car 0. For 20,
    // 20, 30, 10 only the 30 is ahead, so the player is second. One call updates the place text,
    // the tracker's place and the finish sentence.
    race->Posicao();
    EXPECT_EQ(race->pos1->text, std::to_string(c.place));
    EXPECT_EQ(trackers[0]->_startPosition, c.place);
    EXPECT_EQ(race->txtFinal->text, c.text);
  }
  trackers[2] = nullptr;  // a car without a tracker is left out, not a crash
  race->carControl = trackers;
  // Car 0 is at 1 with two cars at 5, so it is third. Counting the empty slot as a car ahead would
  // make it fourth.
  for (int k : {0, 1, 3}) trackers[k]->_progressDistance = k == 0 ? 1 : 5;
  race->Posicao();
  EXPECT_EQ(race->pos1->text, "3");
}

class AiControlTest : public RaceRulesTest {
 protected:
  void SetUp() override {
    RaceRulesTest::SetUp();
    ground = MakeGround();
    car = MakeRaceCar(0, 0, false);
    ai = car.parts.root->AddComponent<AiControl>();
    target = GameObject::Create("Target");
    // Set before the first step, so the driver has something to aim at when it first runs.
    ai->SetTarget(Ref<Transform>(&target->transform()));
    Runtime::RunFrames(1, Time::fixedDeltaTime());
  }
  Ref<GameObject> ground, target;
  RaceCar car;
  Ref<AiControl> ai;
};

TEST_F(AiControlTest, FullCautionAtTheTargetLeavesAFifthOfATenthOfTopSpeed) {
  target->transform().set_position(car.parts.root->transform().position());
  // Spin is cleared so that the result rests on the distance to the target alone. At the target
  // the speed comes down to 9, a twentieth of the 180 allowed far away.
  car.parts.body->set_angularVelocity(Vector3::zero);
  EXPECT_NEAR(ai->DesiredSpeed(), 9, 1e-3f);
  target->transform().set_position({0, 0, 150});  // beyond the cautious distance
  EXPECT_NEAR(ai->DesiredSpeed(), 180, 1e-3f);
  // The same spot that gave 9 above now gives 180, because this condition ignores the distance.
  ai->_brakeCondition = BrakeCondition::NeverBrake;
  target->transform().set_position(car.parts.root->transform().position());
  EXPECT_NEAR(ai->DesiredSpeed(), 180, 1e-3f);
}

TEST_F(AiControlTest, SteeringIsFullLockAtTwentyDegreesAndHalfAtTen) {
  const Vector3 at = car.parts.root->transform().position();
  // Gives a point 40 m away at an angle from the nose, positive to the right. It goes through the
  // car's own axes, so the car's heading and tilt on its springs do not alter the angle. For 20
  // degrees it is about 13.7 m right and 37.6 m ahead.
  auto aimAt = [&](float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    return at + car.parts.root->transform().TransformDirection({std::sin(a), 0, std::cos(a)}) * 40;
  };
  EXPECT_NEAR(ai->SteerToward(aimAt(20)), 1, 1e-3f);
  EXPECT_NEAR(ai->SteerToward(aimAt(10)), 0.5f, 1e-3f);
  // Each degree is worth 0.05 of steering, so -45 would be -2.25 and is clamped to full lock.
  EXPECT_NEAR(ai->SteerToward(aimAt(-45)), -1, 1e-3f);
}

TEST_F(AiControlTest, OnlyAnotherRaceCarStartsAvoidanceAwayFromItsSide) {
  auto wall = GameObject::Create("Wall");
  auto wallBody = wall->AddComponent<RigidBody>();
  Collision contact;
  contact.rigidbody = wallBody;
  // Handed in directly, with no physics contact needed. A body that is not a race car must leave
  // the avoidance time untouched.
  ai->OnCollisionStay(contact);
  EXPECT_EQ(ai->_avoidOtherCarTime, 0);

  // This car has an engine but no AiControl, so a race car has to be recognised without a computer
  // driver on it.
  RaceCar other = MakeRaceCar(-2, -5, false);  // behind and to the left
  contact.rigidbody = other.parts.body;
  ai->OnCollisionStay(contact);
  // Avoidance lasts one second from the contact.
  EXPECT_NEAR(ai->_avoidOtherCarTime, Time::time() + 1, 1e-4f);
  EXPECT_EQ(ai->_avoidOtherCarSlowdown, 1);                  // touched from behind: no slowing
  EXPECT_EQ(ai->_avoidPathOffset, 3);                        // aim moves right, away from it
  other.parts.root->transform().set_position({2, 0.4f, 6});  // ahead and to the right
  // A new contact replaces the earlier answer: with the other car ahead the slowdown goes from 1
  // to 0.5, and with it on the right the offset turns from 3 to -3.
  ai->OnCollisionStay(contact);
  EXPECT_EQ(ai->_avoidOtherCarSlowdown, 0.5f);
  EXPECT_EQ(ai->_avoidPathOffset, -3);
}

TEST_F(AiControlTest, InactiveDriversHandOverZeroInputsAndSeedsDiffer) {
  ai->_start = false;
  // A leftover input that only a real hand-over of zeros can clear. A driver that merely stopped
  // sending would leave the car at 0.7 throttle.
  car.engine->_controllerThrottle = 0.7f;
  Runtime::RunFrames(1, Time::fixedDeltaTime());
  EXPECT_EQ(car.engine->_controllerThrottle, 0);
  RaceCar second = MakeRaceCar(5, 0, false);
  auto other = second.parts.root->AddComponent<AiControl>();
  // Read without a step in between, so the seed is already drawn when the component is added.
  EXPECT_NE(other->_randomPerlin, ai->_randomPerlin);
  EXPECT_GE(other->_randomPerlin, 0);
  EXPECT_LE(other->_randomPerlin, 100);
}

class PauseMenuTest : public RaceRulesTest {
 protected:
  void SetUp() override {
    RaceRulesTest::SetUp();
    auto root = GameObject::Create("Menu");
    // Asleep until the toggle, the pause and the menu all exist, so that they wake together and
    // the menu can find its pause.
    root->SetActive(false);
    auto toggleObject = GameObject::Create("PauseToggle", root->transform());
    toggle = toggleObject->AddComponent<Toggle>();
    pause = toggleObject->AddComponent<MenuPause>();
    menu = root->AddComponent<MainMenu>();
    root->SetActive(true);
    Runtime::Step(1.0f / 60);
  }
  // Does what a press on the toggle does. Nothing in this fixture connects the toggle to the
  // handler, so the handler is called by hand after the state has changed.
  void Flip(bool on) {
    toggle->set_isOn(on);
    pause->OnMenuStatusChange();
  }
  Ref<Toggle> toggle;
  Ref<MenuPause> pause;
  Ref<MainMenu> menu;
};

TEST_F(PauseMenuTest, PausingSavesTimeAndVolumeAndResumingRestoresThem) {
  menu->Resume();  // never paused: restores the saved 1 and 1
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(AudioListener::volume(), 1);
  // Values other than 1, so that a resume which merely reset both to their normal 1 would fail.
  Time::set_timeScale(0.5f);
  AudioListener::set_volume(0.8f);
  Flip(true);
  EXPECT_TRUE(pause->paused);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(AudioListener::volume(), 0);
  menu->Resume();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
  // Resume turns the toggle off with the pause, so its menu closes and one press pauses again.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(Time::timeScale(), 0.5f);
  // One flip is enough because Resume has already turned the toggle off; had it stayed on, the
  // first press would only have switched it off.
  Flip(true);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseMenuTest, TheMenuMakesOneEventSystemAndAnUnreadablePictureOnlyLogs) {
  EXPECT_EQ(menu->menuPause, pause);
  ASSERT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
  EXPECT_TRUE(EventSystem::current()->GetComponent<StandaloneInputModule>()->forceModuleActive);
  // The second menu must find the event system that the first one made and use it instead of
  // adding another.
  GameObject::Create("Menu2")->AddComponent<MainMenu>();  // the scene has one already
  EXPECT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
  EXPECT_TRUE(Log::Contains(MenuPause::kUnreadableTexture));
}

class RaceCameraTest : public RaceRulesTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // Rounds to the nearest whole frame. Plain truncation could lose a frame when the division lands
  // just under a whole number; 0.45 s is 27 frames.
  static void Seconds(float s) { Runtime::RunFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
};

TEST_F(RaceCameraTest, TheGridCameraLooksAtHalfASecondAndHandsOverAtTwoAndAQuarter) {
  auto target = GameObject::Create("Car");
  auto camObject = GameObject::Create("Grid");
  camObject->transform().set_position({0, 0, -12});
  auto cam = camObject->AddComponent<StartingGridDollyCam>();
  cam->target = Ref<Transform>(&target->transform());
  Seconds(0.45f);
  EXPECT_FALSE(cam->lookAtTarget);
  Seconds(0.1f);
  EXPECT_TRUE(cam->lookAtTarget);
  // This brings the total to 2.2 s. The camera covers the 9 m from 12 m out to 3 m short of the
  // car at 4 m/s, which takes 2.25 s, so the hand-over falls within the next 0.1 s.
  Seconds(1.65f);
  EXPECT_TRUE(camObject->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(camObject->activeSelf());  // no manager set: it only switches itself off
  EXPECT_NEAR(camObject->transform().position().z, -2.95f, 0.1f);
  camObject->SetActive(true);  // back to where it started
  ExpectNear(camObject->transform().position(), {0, 0, -12});
}

TEST_F(RaceCameraTest, TheDriverViewWidensWithSpeedUpToFifty) {
  MakeGround();
  RaceCar car = MakeRaceCar();
  auto seat = GameObject::Create("Seat", car.parts.root->transform());
  auto camObject = GameObject::Create("Driver Camera");
  camObject->SetActive(false);
  auto camera = camObject->AddComponent<Camera>();
  // Set while the object is still asleep: 40 is the view the driver camera widens from and shows
  // when standing.
  camera->fieldOfView = 40;
  auto driver = camObject->AddComponent<DriverCam>();
  driver->_car = car.engine;
  driver->_target = Ref<Transform>(&seat->transform());
  camObject->SetActive(true);
  Runtime::RunFrames(100, Time::fixedDeltaTime());  // settled on its springs: standing
  EXPECT_NEAR(camera->fieldOfView, 40, 0.05f);
  car.parts.body->set_velocity({0, 0, 20});
  Runtime::RunFrames(1, Time::fixedDeltaTime());
  // Compared exactly after a single step, so the widening is not smoothed over time and is clamped
  // at the limit.
  EXPECT_EQ(camera->fieldOfView, DriverCam::kMaxFov);
}

TEST_F(RaceCameraTest, TheAerialCameraCirclesInTwelveSecondsAtThirtyDegreesASecond) {
  auto target = GameObject::Create("Car");
  auto aerial = GameObject::Create("Aerial")->AddComponent<ArielCam>();
  aerial->Target = Ref<Transform>(&target->transform());
  aerial->Offset = {0, 10, -20};
  aerial->OrbitSpeed = 30;
  float lowest = 360, highest = 0;
  // 720 frames at 60 a second are 12 s, and 30 degrees a second makes that one full turn.
  for (int k = 0; k < 720; ++k) {
    Runtime::Step(kFrame);
    lowest = std::min(lowest, aerial->_orbitAngle);
    highest = std::max(highest, aerial->_orbitAngle);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 360);
  // fmod lets a final 360 count as 0, and the tolerance is just over the half degree covered in
  // one frame.
  EXPECT_NEAR(std::fmod(aerial->_orbitAngle, 360.0f), 0, 0.6f);
  EXPECT_NEAR(WrapAngle(-10), 350, 1e-4f);
  EXPECT_NEAR(WrapAngle(370), 10, 1e-4f);
}

TEST_F(RaceCameraTest, TheMapCameraTintsItsMaterialGreyWhenOnAndBlackWhenOff) {
  Material shared;
  auto material = Ref<Material>(shared);
  auto gps = GameObject::Create("Map");
  // Asleep until the material is set, because the grey is applied on switching on and the black on
  // switching off, with no frame run for either.
  gps->SetActive(false);
  gps->AddComponent<GpsCam>()->MiniMapMaterial = material;
  gps->SetActive(true);
  EXPECT_EQ(material->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
  gps->SetActive(false);
  EXPECT_EQ(material->GetColor("_Color"), Color(0, 0, 0, 1));
}

}  // namespace game::tests
