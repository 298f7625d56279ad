// Pause, camera views, map areas, respawn and wear in the city, on the player's real car.
#include <gtest/gtest.h>

#include "core/CarKeeper.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Drives the city's menu object directly and reads the effects back from the car, the cameras, the
// map objects, the wheels and the log. SetUp brings the city up through the transit scene and then
// caches the two scene singletons, so each test starts in the chase view with the player's car
// placed. Nothing advances by itself: a test calls Step when an effect needs frames, and checks
// right after a call when it must see the state before physics runs. Settings that tests change,
// such as online mode and the advert timer, are static members of TheManager rather than fields of
// the fixture.
class CityViewsTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    // Must come before the two lookups below, because the singletons belong to the city scene and
    // exist once it has loaded.
    EnterCity();
    menu_ = MenuController::Instance.get();
    gpm_ = GamePlayManager::Instance.get();
  }
  // Counts matching log lines, not matches: a line that holds the text twice still adds one. Tests
  // use it to tell exactly one request from none or a repeated one.
  static int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const LogLine& line : Log::Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  MenuController* menu_ = nullptr;
  GamePlayManager* gpm_ = nullptr;
};

TEST_F(CityViewsTest, CameraButtonCyclesInsideHoodThirdPersonAndAnOutsideCallKeepsTheCycle) {
  EXPECT_EQ(menu_->currentCameraMode, "TPS");
  // The starting view, TPS, is last in the list, so three presses go once round and end where they
  // began.
  const char* cycle[] = {"Inside", "Hood", "TPS"};
  for (const char* view : cycle) {
    menu_->ChangeCamera();
    EXPECT_EQ(menu_->currentCameraMode, view);
  }
  const Ref<CarKeeper>& keeper = TheManager::carKeeper;
  menu_->ChangeCamera();  // inside: the cockpit pivot shown, the wheels hidden
  EXPECT_TRUE(keeper->insideCameraTransform->gameObject().activeSelf());
  EXPECT_FALSE(keeper->wheelTransforms->activeSelf());
  menu_->UseHoodCamera();  // from outside the cycle: the cycle position stays at inside
  EXPECT_EQ(menu_->currentCameraMode, "Hood");
  EXPECT_EQ(menu_->currentCameraModeNumber, 1);
  // The position is still 1, the inside view, so this press moves on to Hood, which is already
  // showing. The view seems not to change, and the press after it reaches TPS.
  menu_->ChangeCamera();
  EXPECT_EQ(menu_->currentCameraMode, "Hood");
  menu_->ChangeCamera();
  EXPECT_EQ(menu_->currentCameraMode, "TPS");
  EXPECT_TRUE(keeper->wheelTransforms->activeSelf());
  // Back in the chase rig, behind the car, not left on the hood's mount.
  const FollowCamera& chase = *TheManager::vehicleCamera;
  // Half a second at 60 frames per second, so that the chase camera has time to take its place
  // before it is measured.
  Step(30);
  const Transform& view = chase.cameraObject->transform();
  EXPECT_TRUE(view.IsChildOf(chase.transform()));
  const Transform& car = TheManager::carObject->transform();
  // The dot product is the camera's offset measured along the car's heading, so it does not depend
  // on which way the car faces. Below -2 means more than two units behind; a camera left on the
  // hood would not pass.
  EXPECT_LT(Vector3::Dot(view.position() - car.position(), car.forward()), -2);
}

// Once the scene is set up the pivots' joints hold the anchors they formed with, so a pivot shown
// again by a view switch comes back where it is mounted on the moving car.
TEST_F(CityViewsTest, TheCameraPivotsComeBackToTheirMountsAfterTheCarHasMoved) {
  const Ref<CarKeeper>& keeper = TheManager::carKeeper;
  Transform& car = TheManager::carObject->transform();
  for (const Ref<Transform>& pivot : {keeper->hoodCameraTransform, keeper->insideCameraTransform}) {
    ASSERT_TRUE(pivot);
    const auto joint = pivot->GetComponent<FixedJoint>();
    ASSERT_TRUE(joint);
    // With automatic configuration on, a joint works its connected anchor out afresh from where
    // the bodies happen to be when it forms. Off, it keeps the first anchor through hiding and
    // showing.
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
    EXPECT_FALSE(pivot->gameObject().activeSelf());
  }
  // Both measurements are taken in the car's own space, so the car's movement cancels out and what
  // is left is the pivot's drift from its mount.
  const Vector3 mounted = car.InverseTransformPoint(keeper->hoodCameraTransform->position());
  // Moves the car about 7.2 units while the pivot is inactive. A pivot that stayed at its old
  // world position would miss the 0.05 tolerance by far.
  car.set_position(car.position() + Vector3(6, 0, 4));
  Step(30);
  menu_->UseHoodCamera();
  // The pivot is active from here on, and these frames give its joint time to act before the
  // second measurement.
  Step(30);
  const Vector3 shown = car.InverseTransformPoint(keeper->hoodCameraTransform->position());
  EXPECT_LT((shown - mounted).magnitude(), 0.05f) << "the hood pivot rides at its mount";
}

TEST_F(CityViewsTest, AreasFollowTheirJointRules) {
  // An empty reference counts as not shown, and so does an object whose parent is hidden. This
  // lets the table below treat areas and connections alike.
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  menu_->CheckCurrentArea("City");
  EXPECT_TRUE(shown(gpm_->cityParent));
  EXPECT_FALSE(shown(gpm_->portParent));
  EXPECT_FALSE(shown(gpm_->airportParent));
  EXPECT_FALSE(gpm_->offroadParent) << "the offroad area is made only when first shown";

  menu_->CheckCurrentArea("Airport");
  struct Row {
    const char* what;
    // A reference to the manager's own field, not a copy, so going through the same rows again
    // later reads the state at that moment.
    const Ref<GameObject>& object;
    bool shown;
  } rows[] = {{"city", gpm_->cityParent, false},
              {"airport", gpm_->airportParent, true},
              {"port", gpm_->portParent, false},
              {"city-airport", gpm_->cityAirportConnection, true},
              {"airport-offroad", gpm_->airportOffroadConnection, true},
              {"city-offroad", gpm_->cityOffroadConnection, false},
              {"port-city", gpm_->portCityConnection, false},
              {"details", gpm_->cityDetailsParent, false}};
  for (const Row& r : rows) EXPECT_EQ(shown(r.object), r.shown) << r.what;
  EXPECT_FLOAT_EQ(TheManager::mainGamePlayCam->farClipPlane, menu_->defaultCameraFar * 3);
  if (TheManager::headLight) {
    EXPECT_FLOAT_EQ(TheManager::headLight->range, 150);
  }

  // Hiding an area that is not shown touches no joint.
  menu_->DisablePort();
  menu_->DisableCity();
  menu_->DisableOffroad();
  // The far plane and the connections belong to the airport now, so a hide call for another area
  // must not put them back to that area's values.
  for (const Row& r : rows) EXPECT_EQ(shown(r.object), r.shown) << r.what << " after no-op hides";
  EXPECT_FLOAT_EQ(TheManager::mainGamePlayCam->farClipPlane, menu_->defaultCameraFar * 3);

  menu_->CheckCurrentArea("Moon");  // unknown: nothing changes
  EXPECT_TRUE(shown(gpm_->airportParent));

  // Back to the city from the airport: the airport's hide runs its city branch.
  menu_->CheckCurrentArea("City");
  EXPECT_FALSE(shown(gpm_->airportParent));
  EXPECT_FALSE(shown(gpm_->airportOffroadConnection));
  // The city brings back its connections to the port and the offroad area, while the
  // airport-offroad one, which does not touch the city, goes.
  EXPECT_TRUE(shown(gpm_->portCityConnection));
  EXPECT_TRUE(shown(gpm_->cityOffroadConnection));
  if (TheManager::headLight) {
    EXPECT_FLOAT_EQ(TheManager::headLight->range, menu_->defaultRange);
  }
  // Returns to the airport so that the offroad area is first shown from there, and the last switch
  // to the city has to clear both.
  menu_->CheckCurrentArea("Airport");

  menu_->EnableOffroad();
  // A copy, unlike the table's references: it holds on to the first object so that the comparison
  // after hiding and showing again would notice a second one.
  const Ref<GameObject> offroad = gpm_->offroadParent;
  ASSERT_TRUE(offroad);
  menu_->DisableOffroad();
  menu_->EnableOffroad();
  EXPECT_EQ(gpm_->offroadParent, offroad) << "made once";

  menu_->CheckCurrentArea("City");
  EXPECT_TRUE(shown(gpm_->cityParent));
  EXPECT_FALSE(shown(gpm_->offroadParent));
  EXPECT_FLOAT_EQ(TheManager::mainGamePlayCam->farClipPlane, menu_->defaultCameraFar);
}

TEST_F(CityViewsTest, ResetRightsATouchedCarKeepingItsSpeedAndIgnoresAFreeFlight) {
  Step(30);
  CarCollision& contact = *TheManager::carCollision;
  Transform& car = TheManager::carObject->transform();
  const auto body = TheManager::carObject->GetComponent<RigidBody>();

  // Mid-air and untouched: nothing happens.
  contact.grounded = false;
  contact.touched = false;
  const Vector3 before = car.position();
  menu_->ResetCar();
  EXPECT_EQ(car.position(), before);
  EXPECT_FALSE(menu_->resetingCar);

  // On its side after a hit: upright, same heading, 3 up, the linear velocity kept.
  contact.touched = true;
  // Heading 30 degrees with a roll of 80, so the car's up vector has a height of about 0.17 before
  // the reset and must be 1 after it.
  car.set_rotation(Quaternion::Euler(0, 30, 80));
  body->set_velocity({1, 0, 5});
  body->set_angularVelocity({0, 2, 0});
  menu_->ResetCar();
  EXPECT_NEAR(car.eulerAngles().y, 30, 0.1f);
  EXPECT_NEAR(car.up().y, 1, 1e-4f);
  // The refused reset left the position alone and no frame has run since, so the height stored
  // earlier is still the starting point. For the same reason the kept velocity can be compared
  // exactly: gravity has had no chance to act.
  EXPECT_NEAR(car.position().y, before.y + 3, 1e-4f);
  EXPECT_EQ(body->velocity(), Vector3(1, 0, 5));
  EXPECT_EQ(body->angularVelocity(), Vector3::zero);
  EXPECT_FALSE(contact.touched);
  EXPECT_TRUE(menu_->resetingCar);
}

TEST_F(CityViewsTest, RestartZoneBrakesFloatsAndPutsTheCarDownThreeUp) {
  Transform& car = TheManager::carObject->transform();
  const auto body = TheManager::carObject->GetComponent<RigidBody>();
  const Ref<GameObject> point = GameObject::Create("RestartHere");
  point->transform().set_position({10, 0, 10});
  point->transform().set_rotation(Quaternion::Euler(0, 90, 0));
  // The first cut happens inside the call and divides the sideways speed by seven, 70 to 10. The
  // upward speed ends at 1, not at 15 / 7, about 2.14.
  body->set_velocity({70, 15, 7});
  menu_->RestartZone(car, point->transform());
  EXPECT_TRUE(menu_->faderpanel->activeSelf());
  EXPECT_FALSE(body->useGravity);
  EXPECT_FALSE(TheManager::vehicleController->engineRunning());
  EXPECT_NEAR(body->velocity().x, 10, 1e-3f);
  EXPECT_NEAR(body->velocity().y, 1, 1e-3f);
  int frames = 0;
  // Gravity coming back marks the moment the car is put down. The limit of 100 frames ends the
  // loop if that never happens, and the frame count below then fails.
  while (!body->useGravity && frames < 100) {
    Step(1, 0.02f);
    ++frames;
    // Frame 11 is at 0.22 s, just past the second cut, which takes 10 down to about 1.43. The wide
    // tolerance leaves room for what physics does to the speed between cuts.
    if (frames == 11) {
      EXPECT_NEAR(body->velocity().x, 10 / 7.0f, 0.3f) << "past 0.2 s: cut again";
    }
  }
  EXPECT_EQ(frames, 45) << "four cuts over 0.9 s, then it is put down";
  EXPECT_TRUE(body->useGravity);
  EXPECT_TRUE(TheManager::vehicleController->engineRunning());
  EXPECT_EQ(menu_->currentCameraMode, "TPS");
  EXPECT_NEAR(car.eulerAngles().y, 90, 0.5f);
  // The loop stops in the frame that puts the car down, before it can fall, so the height is the
  // point's 0 plus 3 within a tight tolerance.
  EXPECT_NEAR(car.position().y, 3, 1e-4f) << "3 m above the restart point";
  EXPECT_NEAR(car.position().x, 10, 1e-4f);
  EXPECT_EQ(body->velocity(), Vector3::zero);
}

TEST_F(CityViewsTest, AnotherCarInARestartZoneLeavesThePlayersEngineAndCamera) {
  const Ref<GameObject> other = Resources::Instantiate(
      Resources::Load<GameObject>("Misc/TrafficCars/Car0"), {87, 0.5f, 60}, Quaternion::identity);
  ASSERT_TRUE(other);
  // A restart of the player's car ends in TPS, so starting from the inside view makes an unwanted
  // camera switch visible.
  menu_->UseInsideCamera();
  const Ref<GameObject> point = GameObject::Create("RestartHere");
  point->transform().set_position({93, 0, 60});  // on the street between two blocks
  menu_->RestartZone(other->transform(), point->transform());
  EXPECT_TRUE(TheManager::vehicleController->engineRunning());
  EXPECT_FALSE(other->GetComponent<VehicleController>()->engineRunning());
  // 1.2 s, longer than the 0.9 s a restart takes, so the other car has been put down by the time
  // it is checked.
  Step(60, 0.02f);
  EXPECT_EQ(menu_->currentCameraMode, "Inside") << "the player's view stays";
  EXPECT_NEAR(other->transform().position().x, 93, 1e-3f);
}

TEST_F(CityViewsTest, EachPauseReleasesThePictureOfTheOneBefore) {
  menu_->PauseGame();
  // Frames still run while the game is paused, and the still picture is there after a few of them.
  Step(3);
  const Ref<RenderTexture> first = menu_->gameplayRenderTexture;
  ASSERT_TRUE(first);
  menu_->PlayGame();
  menu_->PauseGame();
  Step(3);
  EXPECT_TRUE(menu_->gameplayRenderTexture);
  // A reference turns false once its object is destroyed, and holding this copy does not keep the
  // picture alive.
  EXPECT_FALSE(first) << "the earlier still picture is gone";
  menu_->PlayGame();
  EXPECT_TRUE(TheManager::mainGamePlayCam->enabled());
}

TEST_F(CityViewsTest, BurstTyresTwiceThenATyrePickupRestoresTheFirstGrip) {
  WheelCollider& rl = *TheManager::vehicleController->RearLeftWheel.collider;
  // Read before the first burst, as these are the values the pickup has to bring back.
  const float forward = rl.forwardFriction.stiffness, sideways = rl.sidewaysFriction.stiffness;
  menu_->BurnedTires();
  EXPECT_FLOAT_EQ(rl.forwardFriction.stiffness, 0.5f);
  menu_->BurnedTires();
  // If the second burst stored the current grip as the default, it would store the burst value of
  // 0.5 and the pickup would restore that.
  EXPECT_FLOAT_EQ(menu_->defaultForwardFriction, forward) << "the second burst keeps the grip";
  const Ref<GameObject> pickup = GameObject::Create("TyrePickup");
  menu_->TireTrigger(pickup);
  EXPECT_FLOAT_EQ(rl.forwardFriction.stiffness, forward);
  EXPECT_FLOAT_EQ(rl.sidewaysFriction.stiffness, sideways);
  EXPECT_FALSE(menu_->burnedTires);
  EXPECT_FALSE(pickup->activeSelf());
}

TEST_F(CityViewsTest, PauseStopsTimeOfflineAndResumeRestoresIt) {
  // The stored 1.37 is not used as it stands: the slider opens at 1, and after the resume the
  // camera distance is 1.75 times the stock one.
  Saved::Set(keys::CarViewDistanceMultiplier, 1.37f);
  menu_->PauseGame();
  EXPECT_TRUE(menu_->paused);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(TheManager::vehicleController->enabled());
  EXPECT_NEAR(menu_->cameraViewDistanceSlider->value(), 1, 1e-4f);
  // Set before the resume because the request is logged from PlayGame, and exactly one is
  // expected.
  TheManager::noAdTime = 30;
  menu_->PlayGame();
  EXPECT_FALSE(menu_->paused);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(TheManager::vehicleController->enabled());
  EXPECT_EQ(LogLinesWith("InterstitialRequest where:menuControllerPlayGame"), 1);
  EXPECT_NEAR(TheManager::vehicleCamera->distance, TheManager::stockCarViewDistance() * 1.75f,
              1e-3f);

  // ESP twice gives both switches back, even when they started different.
  VehicleController& car = *TheManager::vehicleController;
  // A toggle that gave both switches one shared value would lose the difference between them after
  // two presses.
  car.ESP = true;
  car.TCS = false;
  menu_->EspButton();
  menu_->EspButton();
  EXPECT_TRUE(car.ESP);
  EXPECT_FALSE(car.TCS);
}

TEST_F(CityViewsTest, OnlinePauseKeepsTimeRunningAndAsksForNoAdvert) {
  TheManager::onlineMode = true;
  // Twice the value that brings a request in the offline test, so the missing request here goes
  // with online mode and not with a shorter time.
  TheManager::noAdTime = 60;
  menu_->PauseGame();
  EXPECT_EQ(Time::timeScale(), 1);
  menu_->PlayGame();
  EXPECT_EQ(LogLinesWith("InterstitialRequest where:menuControllerPlayGame"), 0);
}

}  // namespace game::tests

namespace game::tests {

// The pause shows each switch's state from the first look, not only once it has been pressed.
TEST_F(CityViewsTest, ThePauseShowsEverySwitchsState) {
  menu_->PauseGame();
  Step(2);
  // Each pair holds the object for the state at the start and the one for its opposite; exactly
  // the first must be visible. For the third pair these are grip and drift.
  for (const auto& [on, off] : {std::pair{menu_->absOnObject, menu_->absOffObject},
                                std::pair{menu_->espOnObject, menu_->espOffObject},
                                std::pair{menu_->gripOnObject, menu_->driftOnObject}}) {
    EXPECT_TRUE(Shown(on) && !Shown(off)) << (on ? on->name() : "missing");
  }
  menu_->AbsButton();
  EXPECT_TRUE(Shown(menu_->absOffObject) && !Shown(menu_->absOnObject));
  menu_->PlayGame();
}

}  // namespace game::tests
