// The small car behaviours: spinners, timed destroyers, the layer and shadow fix-ups and the
// lens-flare faders.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrontLens.h"
#include "core/HandIK.h"
#include "core/LayerEditor.h"
#include "core/MeshShadowEditor.h"
#include "core/RearLensFlare.h"
#include "core/RigidbodyRotator.h"
#include "core/RotateObject.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "core/TimedDestroyer.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

using CarSmallBehavioursTest = CoreTest;

TEST_F(CarSmallBehavioursTest, RotateObjectOnUnscaledTimeKeepsTurningWhilePaused) {
  struct Case {
    bool unscaled, local;
    float expectedY;  // after 1 s of frames at time scale 0
  } cases[] = {{true, false, 90}, {true, true, 90}, {false, false, 0}, {false, true, 0}};
  for (const Case& c : cases) {
    // Each case starts from a reset runtime, so neither the previous spinner nor the time scale of
    // 0 set below carries over into it.
    Runtime::Reset();
    Ref<GameObject> go = GameObject::Create("Spinner");
    auto spin = go->AddComponent<RotateObject>();
    spin->rot_speed_y = 90;
    spin->useUnscaledTime = c.unscaled;
    spin->local = c.local;
    Time::set_timeScale(0);
    // Fifty frames of 0.02 s make one second of unscaled time, so 90 degrees per second gives 90.
    // Scaled time does not advance at all, which leaves the spinner at 0.
    Runtime::RunFrames(50, 0.02f);
    const float y = go->transform().eulerAngles().y;
    EXPECT_NEAR(std::fmod(y + 360, 360), c.expectedY, 0.05f)
        << "unscaled " << c.unscaled << " local " << c.local;
  }
}

TEST_F(CarSmallBehavioursTest, RotateObjectTurnsAboutOwnOrWorldAxes) {
  for (bool local : {false, true}) {
    Runtime::Reset();
    Ref<GameObject> go = GameObject::Create("Spinner");
    go->transform().set_rotation(Quaternion::Euler(0, 0, 90));  // own y axis lies along world -x
    auto spin = go->AddComponent<RotateObject>();
    spin->rot_speed_y = 45;
    spin->local = local;
    Runtime::RunFrames(50, 0.02f);
    // The order of the product decides the axis: a turn multiplied on the right is about the
    // object's own axes, one on the left about the world's. The start tilt of 90 degrees keeps the
    // two results well apart; with no tilt both cases would pass whichever way the code turned.
    const Quaternion expected = local ? Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 45, 0)
                                      : Quaternion::Euler(0, 45, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(go->transform().rotation(), expected), 0, 0.1f)
        << "local " << local;
  }
}

TEST_F(CarSmallBehavioursTest, RigidbodyRotatorTurnsAtSeventyPercentThroughThePhysics) {
  Ref<GameObject> spinner = GameObject::Create("Turnstile");
  auto body = spinner->AddComponent<RigidBody>();
  // A kinematic body is not moved by gravity or forces, so the rotation measured below comes from
  // the rotator alone.
  body->isKinematic = true;
  auto rotator = spinner->AddComponent<RigidbodyRotator>();
  rotator->rb = body;
  rotator->velocity = {0, 100, 0};
  Runtime::RunFrames(50, 0.02f);  // one second of physics steps
  EXPECT_NEAR(spinner->transform().eulerAngles().y, 70, 0.5f);
  // One physics step turns by 100 x 0.7 x 0.02 = 1.4 degrees, and fifty of them make the 70
  // checked above.
  EXPECT_NEAR(Quaternion::Angle(rotator->dr, Quaternion::Euler(0, 1.4f, 0)), 0, 1e-3f);
}

TEST_F(CarSmallBehavioursTest, TimedDestroyerWithTimeZeroGoesAtTheEndOfItsFirstFrame) {
  Ref<GameObject> zero = GameObject::Create("Zero");
  zero->AddComponent<TimedDestroyerMultiple>();
  // Adding the component does not destroy the object at once, even with a time of zero; the object
  // lives until the frame below ends.
  EXPECT_TRUE(zero);
  Runtime::Step(0.02f);
  EXPECT_FALSE(zero);
}

TEST_F(CarSmallBehavioursTest, TimedDestroyerFromTemplateHonoursItsTime) {
  // The detached prototype is not part of a scene, so it serves as a template only.
  // AttachComponent takes ownership of the destroyer and returns a reference to the base type,
  // hence the cast.
  auto proto = GameObject::NewDetached("Puff");
  auto& destroyer =
      static_cast<TimedDestroyer&>(proto->AttachComponent(std::make_unique<TimedDestroyer>()));
  // The time is set on the prototype before it is copied, so the test passes only if Instantiate
  // carries the field over to the puff.
  destroyer.time = 0.5f;
  Ref<GameObject> puff = Instantiate(*proto);
  Time::set_timeScale(0);
  // Three seconds of frames pass, six times the destroyer's 0.5 s, yet none of it counts while the
  // time scale is 0.
  Runtime::RunFrames(30, 0.1f);
  EXPECT_TRUE(puff) << "time scale 0 postpones the destruction";
  Time::set_timeScale(1);
  // Four frames reach 0.4 s and two more reach 0.6 s. The checks keep clear of 0.5 itself, where
  // the rounding of summed frame times could decide the outcome.
  Runtime::RunFrames(4, 0.1f);
  EXPECT_TRUE(puff);
  Runtime::RunFrames(2, 0.1f);
  EXPECT_FALSE(puff);
}

TEST_F(CarSmallBehavioursTest, LayerEditorSetsDescendantsOnly) {
  Ref<GameObject> mount = GameObject::Create("Parts");
  Ref<GameObject> child = GameObject::Create("Rim", mount->transform());
  Ref<GameObject> grandchild = GameObject::Create("Caliper", child->transform());
  // The child starts on a layer of its own, which shows that an existing layer is overwritten and
  // not just a default one filled in.
  child->set_layer(3);
  auto editor = mount->AddComponent<LayerEditor>();
  editor->layerNo = 9;
  editor->callManually = true;
  editor->EditLayers();
  EXPECT_EQ(mount->layer(), 0);
  EXPECT_EQ(child->layer(), 9);
  EXPECT_EQ(grandchild->layer(), 9);
}

TEST_F(CarSmallBehavioursTest, MeshShadowEditorTouchesOnlyChosenFlagsOfActiveRenderers) {
  Ref<GameObject> car = GameObject::Create("Car");
  auto body = car->AddComponent<MeshRenderer>();
  Ref<GameObject> hidden = GameObject::Create("Hidden", car->transform());
  auto hiddenRenderer = hidden->AddComponent<MeshRenderer>();
  // Deactivated before the editor is added, so the renderer is out of reach for both the creation
  // step and the manual call.
  hidden->SetActive(false);

  auto editor = car->AddComponent<MeshShadowEditor>();  // creation step with every flag off
  EXPECT_EQ(body->shadowCastingMode, ShadowCastingMode::On);
  EXPECT_TRUE(body->receiveShadows);

  // The edit flag says whether casting is touched, and castShadows says what it becomes. Receiving
  // has its edit flag off, so its value must stay as it was.
  editor->editCastingShadows = true;
  editor->castShadows = false;
  editor->EditRenderers();
  EXPECT_EQ(body->shadowCastingMode, ShadowCastingMode::Off);
  EXPECT_TRUE(body->receiveShadows) << "receiving is not edited";
  EXPECT_EQ(hiddenRenderer->shadowCastingMode, ShadowCastingMode::On)
      << "inactive descendants are passed over";
}

// The samples fit sb - d * d / 70 with a floor at 0, for source brightness sb and distance d. With
// sb = 1, d * d = 35 gives 0.5 and 70 gives 0, while d = 9 would give 1 - 81/70, below zero, and
// is held at 0.
TEST_F(CarSmallBehavioursTest, FlareBrightnessCurve) {
  EXPECT_FLOAT_EQ(FlareBrightness(1, 0), 1);
  EXPECT_NEAR(FlareBrightness(1, std::sqrt(35.0f)), 0.5f, 1e-5f);
  EXPECT_NEAR(FlareBrightness(1, std::sqrt(70.0f)), 0, 1e-5f);
  EXPECT_FLOAT_EQ(FlareBrightness(1, 9), 0);
  EXPECT_NEAR(FlareBrightness(2, std::sqrt(140.0f)), 0, 1e-5f) << "dark from sqrt(70 sb)";
}

TEST_F(CarSmallBehavioursTest, HandIKAimsBothHandsAtTheirTargetsAtFullWeight) {
  Ref<GameObject> wheel = GameObject::Create("SteeringWheel");
  Ref<GameObject> left = GameObject::Create("Left", wheel->transform());
  Ref<GameObject> right = GameObject::Create("Right", wheel->transform());
  wheel->transform().set_position({0, 1, 0.5f});
  // The wheel is moved and turned so that the targets' world poses differ from their local ones; a
  // solver that used local values would fail the checks.
  wheel->transform().set_rotation(Quaternion::Euler(0, 0, 30));
  left->transform().set_localPosition({-0.2f, 0, 0});
  right->transform().set_localPosition({0.2f, 0, 0});

  Ref<GameObject> driver = GameObject::Create("Driver");
  auto animator = driver->AddComponent<Animator>();
  auto hands = driver->AddComponent<HandIK>();
  hands->leftHandTarget = Ref<Transform>(left->transform());
  hands->rightHandTarget = Ref<Transform>(right->transform());
  // Just the left hand gets an offset, so the right hand shows the plain target pose.
  hands->leftHandOffset = {0, 0.05f, 0};
  Runtime::Step(0.02f);

  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::LeftHand), 1);
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 1);
  // The offset is added along the world axes. Turned with the wheel by 30 degrees it would point
  // elsewhere and miss the tolerance.
  EXPECT_NEAR(Vector3::Distance(animator->GetIKPosition(IKGoal::LeftHand),
                                left->transform().position() + Vector3(0, 0.05f, 0)),
              0, 1e-5f);
  EXPECT_NEAR(
      Vector3::Distance(animator->GetIKPosition(IKGoal::RightHand), right->transform().position()),
      0, 1e-5f);
  EXPECT_NEAR(
      Quaternion::Angle(animator->GetIKRotation(IKGoal::RightHand), right->transform().rotation()),
      0, 0.01f);
}

// A flare on a car, a camera and the car's pivots.
class FlareTest : public CoreTest {
 protected:
  // The pivots and the camera are left where they are created, so the distance is zero until a
  // test moves one of them.
  Ref<GameObject> car, camera, headPivot, rearPivot;
  void SetUp() override {
    CoreTest::SetUp();
    car = GameObject::Create("Car");
    car->AddComponent<StockCarProperties>();
    camera = GameObject::Create("Camera");
    headPivot = GameObject::Create("HeadPivot");
    rearPivot = GameObject::Create("RearPivot");
    // The faders reach the camera and the pivots through static fields, so these must be set
    // before a frame runs with a fader in it.
    TheManager::cameraPosition = Ref<Transform>(camera->transform());
    FrontLens::pivot = Ref<Transform>(headPivot->transform());
    RearLensFlare::pivot = Ref<Transform>(rearPivot->transform());
  }
  // Makes a lamp under the car with a flare and the given fader. The brightness is set to 1 before
  // the fader is attached, so the fader finds that value from its creation step on.
  template <class Fader>
  Ref<LensFlare> Flare(const char* name) {
    Ref<GameObject> lamp = GameObject::Create(name, car->transform());
    auto flare = lamp->AddComponent<LensFlare>();
    flare->brightness = 1;
    lamp->AddComponent<Fader>();
    return flare;
  }
};

TEST_F(FlareTest, HeadFlareFollowsCameraDistanceAndStrength) {
  Ref<LensFlare> flare = Flare<FrontLens>("Head");
  TheManager::currentHeadLensFlareStrenght = 0;
  Runtime::Step(0.02f);
  EXPECT_FLOAT_EQ(flare->brightness, 0) << "dark until the garage has shown a car";

  TheManager::currentHeadLensFlareStrenght = 2;
  camera->transform().set_position({std::sqrt(35.0f), 0, 0});
  Runtime::Step(0.02f);
  // At d * d = 35 the curve gives 0.5, and strength 2 brings it back up to 1.
  EXPECT_NEAR(flare->brightness, 1, 1e-4f);
  // The square of 8.5 is 72.25, just past 70, so the flare is dark even at strength 2. The
  // strength scales the result and does not widen the range, as a source brightness of 2 would.
  camera->transform().set_position({0, 0, 8.5f});
  Runtime::Step(0.02f);
  EXPECT_FLOAT_EQ(flare->brightness, 0);
}

TEST_F(FlareTest, RearFlareReadsTheStaticPivotEveryFrameAndGoesDarkInShowroom) {
  Ref<LensFlare> flare = Flare<RearLensFlare>("Rear");
  camera->transform().set_position({0, 0, 5});
  Runtime::Step(0.02f);
  EXPECT_NEAR(flare->brightness, 1 - 25.0f / 70, 1e-5f);

  Ref<GameObject> nearer = GameObject::Create("NewPivot");
  nearer->transform().set_position({0, 0, 5});
  // The new pivot lies at the camera, so the distance drops to 0 and the brightness returns to 1.
  // A fader that had kept the first pivot would stay at 0.64.
  RearLensFlare::pivot = Ref<Transform>(nearer->transform());
  Runtime::Step(0.02f);
  EXPECT_FLOAT_EQ(flare->brightness, 1);

  Ref<GameObject> showroomCamera = GameObject::Create("ShowroomCamera");
  // The showroom camera is 5 away from the pivot, where the curve would still give 0.64. The zero
  // below therefore comes from showroom mode and not from the distance.
  flare->GetComponent<RearLensFlare>()->SetOfferCameraForLens(showroomCamera->transform());
  Runtime::Step(0.02f);
  EXPECT_FLOAT_EQ(flare->brightness, 0);
}

TEST_F(FlareTest, HeadFlareInGarageTakesTheNearerSidePivot) {
  TheManager::menu = true;
  car->GetComponent<StockCarProperties>()->adjustFrontLens = true;
  Ref<GameObject> right = GameObject::Create("Right"), left = GameObject::Create("Left");
  // With the camera at the origin the right pivot is 5 away and the left one 2, so the left one
  // must win. A choice by signed x would also pick the left, but it is the distance that the lens
  // goes by.
  right->transform().set_position({5, 0, 0});
  left->transform().set_position({-2, 0, 0});
  FrontLens::pivotRight = Ref<Transform>(right->transform());
  FrontLens::pivotLeft = Ref<Transform>(left->transform());
  Flare<FrontLens>("Head");
  Runtime::Step(0.02f);
  auto lens = GameObject::Find("Car/Head")->GetComponent<FrontLens>();
  EXPECT_EQ(lens->currentPivot, FrontLens::pivotLeft);

  // With the flag off the garage uses the ordinary pivot although both side pivots are still set.
  // A fresh lamp is added, so it starts without a pivot chosen under the old flag.
  car->GetComponent<StockCarProperties>()->adjustFrontLens = false;
  Flare<FrontLens>("Head2");
  Runtime::Step(0.02f);
  EXPECT_EQ(GameObject::Find("Car/Head2")->GetComponent<FrontLens>()->currentPivot,
            FrontLens::pivot);
}

}  // namespace
}  // namespace game::tests
