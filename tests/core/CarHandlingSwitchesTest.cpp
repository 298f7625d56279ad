// The hub's handling switches reach the player's car controller each physics step, and a change
// of a friction switch regrips or loosens the wheels at once.
#include <gtest/gtest.h>

#include "core/HandlingSwitches.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "tests/core/CarBuildFixture.h"

namespace game::tests {
namespace {

// Starts each test with car "040" bought and built, and reads grip straight from the wheel
// colliders, where a switch has its physical effect.
class CarHandlingSwitchesTest : public CarBuildFixture {
 protected:
  void SetUp() override {
    // The base SetUp must come first: it creates the start point that BuildBought uses.
    CarBuildFixture::SetUp();
    BuildBought("040");
  }
  static float RearSideStiffness() {
    return Controller().RearLeftWheel.collider->sidewaysFriction.stiffness;
  }
  static float FrontSideStiffness() {
    return Controller().FrontLeftWheel.collider->sidewaysFriction.stiffness;
  }
  // Advancing by exactly the fixed time step is meant to run one physics step, so a switch that
  // needs longer to arrive fails.
  static void OnePhysicsStep() { Runtime::Step(Time::fixedDeltaTime()); }
};

TEST_F(CarHandlingSwitchesTest, TheBuiltCarCarriesTheSwitchesOnce) {
  ASSERT_TRUE(TheManager::carObject->GetComponent<HandlingSwitches>());
  // The build has already attached the component; a second call must find it and not add another.
  HandlingSwitches::AttachTo(*TheManager::carObject);
  EXPECT_EQ(TheManager::carObject->GetComponents<HandlingSwitches>().size(), 1u);
}

TEST_F(CarHandlingSwitchesTest, EachSwitchReachesTheControllerOnTheNextPhysicsStep) {
  // A case pairs a write to the hub with a read from the controller. The downforce pair is
  // inverted: setting dontApplyDownforce must clear applyDownforce.
  struct Case {
    const char* name;
    void (*flip)();
    bool (*reached)(const VehicleController&);
  } cases[] = {
      {"driftMode", [] { TheManager::driftMode = true; },
       [](const VehicleController& vc) { return vc.driftMode; }},
      {"driftExtremeMode", [] { TheManager::driftExtremeMode = true; },
       [](const VehicleController& vc) { return vc.driftExtremeMode; }},
      {"burnedTires", [] { TheManager::burnedTires = true; },
       [](const VehicleController& vc) { return vc.burnedTires; }},
      {"dontApplyDownforce", [] { TheManager::dontApplyDownforce = true; },
       [](const VehicleController& vc) { return !vc.applyDownforce; }},
      {"maxNosTank", [] { TheManager::maxNosTank = 300; },
       [](const VehicleController& vc) { return vc.nitroCap == 300; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilding the car for each case keeps a switch set by the previous one from passing the
    // next check.
    TearDown();
    SetUp();
    ASSERT_FALSE(c.reached(Controller())) << "the built car starts without it";
    c.flip();
    OnePhysicsStep();
    EXPECT_TRUE(c.reached(Controller()));
  }
}

TEST_F(CarHandlingSwitchesTest, DriftSwitchLoosensTheRearAndReleasingItRegrips) {
  // The grip is measured before the switch is touched, so the release can be compared with this
  // car's own values.
  const float gripRear = RearSideStiffness(), gripFront = FrontSideStiffness();
  TheManager::driftMode = true;
  OnePhysicsStep();
  EXPECT_LT(RearSideStiffness(), gripRear);
  EXPECT_FLOAT_EQ(FrontSideStiffness(), gripFront);
  TheManager::driftMode = false;
  OnePhysicsStep();
  EXPECT_FLOAT_EQ(RearSideStiffness(), gripRear);
}

TEST_F(CarHandlingSwitchesTest, BurnedTyresCapTheRearGripAndCanBeAppliedAtOnce) {
  TheManager::burnedTires = true;
  // Called directly, without a physics step, so the cap has to be in place when the call returns.
  WriteHandlingSwitches(Controller());
  EXPECT_LE(RearSideStiffness(), 0.5f);
  EXPECT_LE(Controller().RearRightWheel.collider->forwardFriction.stiffness, 0.5f);
}

TEST_F(CarHandlingSwitchesTest, OtherCarsDoNotFollowTheHub) {
  // A copy of the player's car, as an offer showroom or a computer car would have it.
  const Ref<GameObject> other = Resources::Instantiate(TheManager::carObject);
  ASSERT_TRUE(other);
  const Ref<VehicleController> vc = other->GetComponent<VehicleController>();
  TheManager::driftMode = true;
  TheManager::dontApplyDownforce = true;
  OnePhysicsStep();
  EXPECT_TRUE(Controller().driftMode);
  EXPECT_FALSE(vc->driftMode);
  EXPECT_TRUE(vc->applyDownforce);
}

}  // namespace
}  // namespace game::tests
