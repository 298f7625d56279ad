/*
 * Runs a follow camera behind a real car and checks its distance, field of view, parenting and
 * shake switch. The camera component sits on a rig object, and the lens is a child of it, so the
 * chase moves the rig while the lens keeps its own local offset. Speed comes from driving the car
 * for a few simulated seconds.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/TestScene.h"

namespace vehicle_test {
namespace {

// Does nothing itself; the tests only look at its enabled flag.
class Shake : public Behaviour {
  COMPONENT(Shake)
};

class FollowCameraTest : public VehicleTest {
 protected:
  CarParts car;
  Ref<FollowCamera> cam;
  Ref<GameObject> lens;
  void SetUp() override {
    VehicleTest::SetUp();
    // The car starts at z = -100 and the ramp at 300, which leaves 400 m of flat road ahead for
    // the full-throttle run.
    BuildTestScene(300, 40);
    car = PlaceCar(0, -100);
    Ref<GameObject> rig = GameObject::Create("Follow Camera");
    lens = GameObject::Create("Camera", rig->transform());
    cam = rig->AddComponent<FollowCamera>();
    cam->playerCar = Ref<Transform>(&car.root->transform());
    cam->cameraObject = lens;
    cam->shakeTween = rig->AddComponent<Shake>();
  }
};

TEST_F(FollowCameraTest, ChasesBehindAndAboveAndWidensWithSpeed) {
  // Lets the rig take its place behind the car before the car moves: 6 back and 2 up.
  Runtime::RunFrames(2);
  const Vector3 carAt = car.root->transform().position();
  const Vector3 camAt = cam->transform().position();
  EXPECT_NEAR(camAt.z, carAt.z - 6, 1e-3f);
  EXPECT_NEAR(camAt.y, carAt.y + 2, 1e-2f);
  EXPECT_NEAR(cam->fieldOfView(), 55, 0.5f);
  const Vector3 look = cam->transform().forward();
  EXPECT_GT(look.z, 0.9f);  // looking at the car
  // The lens camera and the engine sound are added after the chase has begun, so they must be
  // picked up while it runs.
  Ref<Camera> view = lens->AddComponent<Camera>();
  Ref<AudioSource> engine = car.root->AddComponent<AudioSource>();
  car.controller->effects.engineSound = engine;
  // Drive is called once; the throttle holds for the whole 8 s, which is 400 steps.
  car.controller->Drive({.throttle = 1});
  Seconds(8);
  EXPECT_GT(cam->fieldOfView(), 60);
  EXPECT_FLOAT_EQ(view->fieldOfView, cam->fieldOfView());  // the lens follows the chase
  EXPECT_FLOAT_EQ(engine->pitch, car.controller->engineSoundPitch());
  EXPECT_GT(engine->pitch, 1);
  // The offset of 6 back and 2 up has length sqrt(40), about 6.3; the margin of 1 leaves room for
  // lag at speed.
  EXPECT_NEAR((cam->transform().position() - car.root->transform().position()).magnitude(), 6.3f,
              1.0f);
}

TEST_F(FollowCameraTest, FirstPersonStaysOnItsMountAndThirdPersonTakesItBack) {
  Runtime::RunFrames(2);
  Ref<GameObject> hood = GameObject::Create("Hood", car.root->transform());
  // The mode is set directly and the rig mounted by hand, so the frames that follow show whether
  // the camera leaves its mount alone.
  cam->cameraMode = CameraMode::FirstPerson;
  cam->transform().SetParent(&hood->transform());
  cam->transform().set_localPosition({0, 0, 3});
  lens->transform().set_localPosition({0, 0.1f, 0});
  Runtime::RunFrames(5);
  EXPECT_EQ(cam->transform().localPosition().z, 3);
  // Leaving the mount happens inside the call: the parent is dropped, the lens offset cleared and
  // the rig put 6 behind the car, with no frame run in between.
  cam->ChangeCamera(CameraMode::ThirdPerson);
  EXPECT_FALSE(cam->transform().parent());
  EXPECT_EQ(lens->transform().localPosition(), Vector3{});
  EXPECT_NEAR(cam->transform().position().z, car.root->transform().position().z - 6, 1e-3f);
}

TEST_F(FollowCameraTest, ShakeSwitchTurnsTheTweenOnAndOff) {
  // Off comes first, so the later check for on can't pass just because nothing was ever switched.
  cam->SetShake(false);
  EXPECT_FALSE(cam->shakeTween->enabled());
  cam->SetShake(true);
  EXPECT_TRUE(cam->shakeTween->enabled());
}

}  // namespace
}  // namespace vehicle_test
