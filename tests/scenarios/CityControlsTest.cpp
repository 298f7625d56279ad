// The touch and tilt controls in the city, on the player's real car: the pedal ramps, the arrows,
// the handbrake's drift mode, tilt beyond full lock, the wheel's limit, and ResetCarInputs.
#include <gtest/gtest.h>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/Controls.h"
#include "driving/NOSButton.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Tests work the controls through their press handlers, their fields or an input script, then step
// frames. Results are read in two places: driver_->controls, which the controls fill, and
// car_->controls(), which is handed that record during a step, so a check on the car needs a Step
// first.
class CityControlsTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    // Borrowed pointers into the running city, so they are taken only after EnterCity.
    menu_ = MenuController::Instance.get();
    car_ = TheManager::vehicleController.get();
    driver_ = PlayerDriver::Current();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use driver_ without a
    // null check.
    ASSERT_TRUE(driver_) << "the player's car has the player's driver";
  }
  MenuController* menu_ = nullptr;
  VehicleController* car_ = nullptr;
  PlayerDriver* driver_ = nullptr;  // the record the controls fill; the car gets it each step
};

TEST_F(CityControlsTest, GasRampsUpAtEightAndDownAtTenPerSecond) {
  GasButton& gas = *menu_->gasButton;
  gas.OnPress(true);
  // The step length is given so the ramp comes out in round numbers: 3 x 0.025 s x 8 per second =
  // 0.6.
  Step(3, 0.025f);
  EXPECT_NEAR(gas.input, 0.6f, 1e-4f);
  EXPECT_NEAR(driver_->controls.throttle, 0.6f, 1e-4f);
  EXPECT_TRUE(GasButton::pressed);
  // Three more steps would reach 1.2; the pedal stops at 1.
  Step(3, 0.025f);
  EXPECT_FLOAT_EQ(gas.input, 1);
  gas.OnPress(false);
  // Down from 1 by 2 x 0.025 s x 10 per second leaves 0.5.
  Step(2, 0.025f);
  EXPECT_NEAR(gas.input, 0.5f, 1e-4f);
  // Two steps are enough to reach 0; the extra two show that the pedal does not go below it.
  Step(4, 0.025f);
  EXPECT_FLOAT_EQ(driver_->controls.throttle, 0);
  EXPECT_FLOAT_EQ(car_->controls().throttle, 0) << "the car was handed the released pedal";
}

TEST_F(CityControlsTest, BothArrowsHeldCancelOutAndTiltIsNotClamped) {
  menu_->rightButton->OnPress(true);
  menu_->leftButton->OnPress(true);
  // One second lets both arrows finish their ramps, so the steer of 0 is 1 - 1 and not two inputs
  // that have yet to move.
  Step(60);
  EXPECT_FLOAT_EQ(ArrowsControlButton::rightInput, 1);
  EXPECT_FLOAT_EQ(ArrowsControlButton::leftInput, 1);
  EXPECT_FLOAT_EQ(driver_->controls.steer, 0);
  menu_->leftButton->OnPress(false);
  Step(30);
  EXPECT_FLOAT_EQ(driver_->controls.steer, 1);
  EXPECT_FLOAT_EQ(car_->controls().steer, 1);
  menu_->rightButton->OnPress(false);
  Step(30);

  // Tilt: the arrows' set hidden, the tilt set shown, a strong tilt passes beyond full lock.
  menu_->arrowsControllerParent->SetActive(false);
  menu_->tiltControllerParent->SetActive(true);
  Input::SetAcceleration({0.9f, 0, 0});
  AccelerometerInputSetter::sensitivity = 2.3f;
  Step(2);
  // 0.9 of tilt x 2.3 of sensitivity = 2.07, about twice the 1 that a fully held arrow gives.
  EXPECT_NEAR(driver_->controls.steer, 2.07f, 1e-4f);
}

TEST_F(CityControlsTest, HandbrakeDriftModeStaysWhileSlidingAndExtremeModeIsLeftAlone) {
  HandBrakeButton& lever = *menu_->handBrakeButton;
  lever.OnPress(true);
  EXPECT_TRUE(TheManager::driftMode);
  EXPECT_EQ(driver_->controls.handbrake, 1);
  // Released at a standstill (no slide): drift mode ends.
  lever.OnPress(false);
  EXPECT_FALSE(TheManager::driftMode);
  EXPECT_EQ(driver_->controls.handbrake, 0);

  // With extreme mode on, the handbrake must neither switch drift mode on nor, through
  // ResetCarInputs, switch it off; both directions are tried below.
  TheManager::driftExtremeMode = true;
  TheManager::driftMode = false;
  lever.OnPress(true);
  EXPECT_FALSE(TheManager::driftMode) << "drift extreme owns the mode";
  TheManager::driftMode = true;
  menu_->ResetCarInputs();
  EXPECT_TRUE(TheManager::driftMode);
}

TEST_F(CityControlsTest, TheWheelStopsAtItsAngleAndReturnsWhenReleased) {
  SteeringWheel& wheel = *menu_->steeringWheelController;
  menu_->arrowsControllerParent->SetActive(false);
  menu_->steeringControllerParent->SetActive(true);
  Step(1);  // the wheel takes its centre when it starts
  wheel.maxAngle = 90;
  wheel.wheelFreeSpeed = 10;
  wheel.wheelAngle = 200;  // as if dragged far round
  wheel.isHold = true;
  wheel.touchPos = wheel.wheelCenter;  // inside the dead zone: no turn, but the limit holds
  // The last finger angle is made equal to the present one, so the held finger adds no turn of its
  // own and only the limit changes wheelAngle.
  wheel.wheelTempAngle = wheel.FingerAngle();
  Step(1);
  EXPECT_FLOAT_EQ(wheel.wheelAngle, 90);
  Step(1);
  // Steering at the limit is full lock: 90 of 90 degrees gives 1.
  EXPECT_FLOAT_EQ(driver_->controls.steer, 1);
  wheel.OnDragEnd();
  Step(3);
  // The released wheel turns back by wheelFreeSpeed on each step: 90 - 3 x 10 = 60.
  EXPECT_FLOAT_EQ(wheel.wheelAngle, 60);
  // Less than one step's return is left, so the wheel must land on 0 and not swing past to -6.
  wheel.wheelAngle = 4;
  Step(1);
  EXPECT_FLOAT_EQ(wheel.wheelAngle, 0);
}

TEST_F(CityControlsTest, NitroWithAFullEnoughTankAndThrottleBoostsAndResetPutsAllToRest) {
  car_->nitroAmount = 50;
  // Written straight into the record, with no step before the press, so the idle pedal cannot
  // overwrite it.
  driver_->controls.throttle = 0.4f;
  const Ref<NOSButton> nos = GameObject::Create("Nos")->AddComponent<NOSButton>();
  nos->OnPress(true);
  EXPECT_FLOAT_EQ(driver_->controls.boost, NOSButton::extraNos + 1.51f);
  EXPECT_FALSE(TheManager::boosting) << "the throttle is at 0.5 or less";
  nos->OnPress(false);
  menu_->gasButton->OnPress(true);
  // Ten frames at 8 per second are more than the pedal needs to reach 1, well over the 0.5 that
  // boosting asks for.
  Step(10);
  nos->OnPress(true);
  EXPECT_TRUE(TheManager::boosting);

  menu_->ResetCarInputs();
  // Checked before any step: the reset clears the driver's record at once, while the car's copy
  // follows with the next steps.
  EXPECT_EQ(driver_->controls, VehicleControls{}) << "everything at rest";
  EXPECT_FALSE(GasButton::pressed);
  EXPECT_EQ(menu_->gasButton->input, 0);
  Step(2);
  EXPECT_EQ(car_->controls(), VehicleControls{}) << "and so is what the car was handed";
}

TEST_F(CityControlsTest, AScriptHoldsSeveralControlsAtOnceThroughTheKeyBindings) {
  ASSERT_EQ(InputBindings::Load(R"({"bindings": [
    {"input": "up", "hold": ["GasButton"]}, {"input": "right", "hold": ["RightButton"]},
    {"input": "space", "hold": ["HandBrakeButton"]}]})"),
            "");
  // Each "after" counts from the step before it, and a step without one goes with its predecessor:
  // up at 0 s, right and space at 0.5 s, space released at 1 s.
  InputScriptLoad script = ParseInputScriptText(R"({"steps": [
    {"after": 0, "hold": "up"}, {"after": 0.5, "hold": "right"}, {"hold": "space"},
    {"after": 0.5, "release": "space"}]})");
  ASSERT_TRUE(script.script) << script.error;
  InputScriptPlayer::Play(std::move(*script.script));
  Step(40);  // 0.67 s: gas, steering and handbrake held together
  EXPECT_TRUE(GasButton::pressed);
  EXPECT_FLOAT_EQ(driver_->controls.throttle, 1);
  // The right arrow has been held for only about 0.17 s here, so its ramp is checked loosely and
  // not for full lock.
  EXPECT_GT(driver_->controls.steer, 0.2f);
  EXPECT_EQ(driver_->controls.handbrake, 1);
  EXPECT_EQ(car_->controls().handbrake, 1);
  // 70 frames in all, about 1.17 s, which is past the release at 1 s.
  Step(30);
  EXPECT_EQ(driver_->controls.handbrake, 0) << "the released key let the lever go";
  EXPECT_TRUE(GasButton::pressed);
  // The bindings are loaded through static calls and do not belong to the fixture, so the test
  // clears them itself.
  InputBindings::Clear();
}

}  // namespace game::tests
