// The touch and tilt controls and MenuController::ResetCarInputs: they set their parts of the
// player's driver record (PlayerDriver), which goes to the car each step and online to the room.
#include "driving/Controls.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "driving/NOSButton.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WidgetCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

VehicleController* Car() { return TheManager::vehicleController.get(); }
// The record the controls fill; the car's driver hands it over each step.
VehicleControls* Asked() {
  PlayerDriver* driver = PlayerDriver::Current();
  // Null without a current driver, so callers check it before writing.
  return driver ? &driver->controls : nullptr;
}

// The pedal and lever pictures turn in 0.1 s.
void TurnPicture(const Ref<Transform>& picture, const char* axis, float angle, bool world) {
  if (!picture) return;
  // The pedals turn in local space and the handbrake lever in world space, as `world` selects.
  Tween::RotateTo(picture->gameObject(), Tween::Args(axis, angle, "time", 0.1f, "easetype",
                                                     "easeInQuad", "islocal", !world));
}

// Drift mode on or off and the wheels' friction refreshed, unless drift extreme holds it.
void SetDriftMode(bool on) {
  // Returning here keeps a handbrake release or an input reset from taking the drift friction away
  // during a drift challenge.
  if (TheManager::driftExtremeMode) return;
  TheManager::driftMode = on;
  if (VehicleController* car = Car()) {
    car->driftMode = on;
    car->RefreshFriction();
  }
}

void SetSteer(float steer) {
  if (VehicleControls* asked = Asked()) asked->steer = steer;
}

}  // namespace

// ---- Throttle --------------------------------------------------------------------------------

void GasButton::OnPress(bool pressing) {
  // Only the direction of the ramp changes here; Update moves the value. From rest, full throttle
  // takes 1/8 s, and a full release takes 1/10 s.
  direction = pressing ? kPressRate : kReleaseRate;
  TurnPicture(gasSpritePivot, "x", pressing ? 40 : 0, false);
  pressed = pressing;
}

void GasButton::Update() {
  input = Mathf::Clamp01(input + Time::deltaTime() * direction);
  Pressed();
}

void GasButton::Pressed() {
  if (PlayerDriver* driver = PlayerDriver::Current()) {
    // This is written on each Update, so a throttle set elsewhere lasts only until the next one
    // unless `input` is changed too.
    driver->controls.throttle = input;
    driver->gasPressed = pressed;
  }
  if (!TheManager::onlineMode && pressed) {
    TheManager::SetActiveLensFlares(false);  // the brake lights go out while accelerating
  }
}

// ---- Brakes ----------------------------------------------------------------------------------

void BrakeButton::OnPress(bool pressing) {
  if (VehicleControls* asked = Asked()) asked->brake = pressing ? 1.0f : 0.0f;
  // Release returns to the default glow, which need not be dark.
  TheManager::SetBrakeMaterial(pressing ? 1.0f : TheManager::brakeLightsOnDefaultEmmision);
  TheManager::SetActiveLensFlares(pressing);
  TurnPicture(brakeSpritePivot, "x", pressing ? 40 : 0, false);
}

void BrakeButtonForLight::OnPress(bool pressing) {
  TheManager::SetBrakeMaterial(pressing ? 0.7f : 0.0f);
  TheManager::SetActiveLensFlares(pressing);
}

// Releasing while the car still slides keeps drift mode: the drift's closing turns it off.
void HandBrakeButton::OnPress(bool pressing) {
  VehicleController* car = Car();
  if (pressing) {
    SetDriftMode(true);
  } else if (!(car && car->isDrifting())) {
    SetDriftMode(false);
  }
  if (VehicleControls* asked = Asked()) asked->handbrake = pressing ? 1.0f : 0.0f;
  TurnPicture(handBrakeSpritePivot, "z", pressing ? -30 : 0, true);
}

// ---- Nitro -----------------------------------------------------------------------------------

void NOSButton::OnPress(bool pressing) {
  VehicleController* car = Car();
  VehicleControls* asked = Asked();
  const Ref<Camera>& camera = TheManager::mainGamePlayCam;
  const Ref<MotionBlur> blur = camera ? camera->GetComponent<MotionBlur>() : Ref<MotionBlur>();
  pressed = pressing;
  if (pressing) {
    // The boost request goes out on any press: 1.51 with no extra, and 1 again on release. The
    // effects below need more.
    if (asked) asked->boost = extraNos + 1.51f;
    // Nitro and throttle are tested only at the moment of the press, so pressing the gas
    // afterwards doesn't start the effects.
    if (car && asked && car->nitroAmount > 10 && asked->throttle > 0.5f) {
      TheManager::boosting = true;
      if (useBlurEffect && blur) blur->set_enabled(true);
      if (camera) TheManager::lastFov = camera->fieldOfView;
      if (TheManager::nosLightEffectParent) TheManager::nosLightEffectParent->SetActive(true);
    }
  } else {
    if (asked) asked->boost = 1;
    // Release clears the boost state without asking whether it was started.
    TheManager::boosting = false;
    if (useBlurEffect && blur) blur->set_enabled(false);
    if (TheManager::nosLightEffectParent) TheManager::nosLightEffectParent->SetActive(false);
  }
}

// ---- Steering --------------------------------------------------------------------------------

void ArrowsControlButton::OnPress(bool isPressed) {
  if (right) rpressing = isPressed;
  if (left) lpressing = isPressed;
}

void ArrowsControlButton::Update() {
  const float dt = Time::deltaTime();
  // Both inputs are static, so each arrow moves its own side and reads the other's. At a
  // sensitivity of 2 full lock takes 0.5 s, and at a gravity of 5 the return takes 0.2 s.
  if (right) rightInput = Mathf::Clamp01(rightInput + dt * (rpressing ? sensitivity : -gravity));
  if (left) leftInput = Mathf::Clamp01(leftInput + dt * (lpressing ? sensitivity : -gravity));
  // Holding both arrows fully cancels out to 0.
  SetSteer(rightInput - leftInput);
}

void AccelerometerInputSetter::Update() { SetSteer(Input::acceleration().x * sensitivity); }

void SteeringWheel::Start() {
  wheelRect = Ref<Transform>(&transform());
  // The centre is measured once, in screen coordinates like the finger's position.
  if (const auto ui = GetComponentInParent<WidgetCamera>())
    wheelCenter = ui->WorldToScreenPoint(transform().position());
}

float SteeringWheel::FingerAngle() const {
  return Vector2::Angle(Vector2(0, 1), touchPos - wheelCenter);
}

void SteeringWheel::OnPress(bool pressed) {
  isHold = pressed;
  touchPos = UI::Pointer::position();
  // Taking the finger's angle as the starting point keeps the wheel from jumping to the finger;
  // only later movement turns it.
  wheelTempAngle = FingerAngle();
}

void SteeringWheel::OnDrag(Vector2) { touchPos = UI::Pointer::position(); }

void SteeringWheel::Update() {
  SetSteer(GetInput());
  if (isHold && Interactable) {
    wheelNewAngle = FingerAngle();
    // Close to the centre a tiny movement swings the angle widely, so it is ignored. The last
    // angle is still updated below, which avoids a jump when the finger leaves this zone.
    if ((touchPos - wheelCenter).magnitude() > centerDeadZoneRadius) {
      const float turn = wheelNewAngle - wheelTempAngle;
      // The angle from straight up carries no side, so the sign comes from the finger's half.
      // Clockwise from 40 to 50 on the right adds 10; clockwise from 50 to 40 on the left also
      // adds 10. Adding up steps lets the wheel turn past 180 degrees.
      wheelAngle += touchPos.x > wheelCenter.x ? turn : -turn;
    }
    wheelAngle = std::clamp(wheelAngle, -maxAngle, maxAngle);
    wheelTempAngle = wheelNewAngle;
  } else if (!isHold && wheelAngle != 0) {
    // The last step lands on zero instead of swinging past it: 25 goes to 15, 5, then 0.
    if (wheelFreeSpeed > std::fabs(wheelAngle))
      wheelAngle = 0;
    else
      wheelAngle -= std::copysign(wheelFreeSpeed, wheelAngle);
  }
  // A positive wheelAngle is a clockwise turn, hence the minus sign.
  if (wheelRect) wheelRect->set_localRotation(Quaternion::Euler(0, 0, -wheelAngle));
}

float SteeringWheel::GetInput() const {
  if (maxAngle == 0) return 0;
  // An angle of 100 out of 300 gives 0.33.
  return Mathf::Round(wheelAngle / maxAngle * 100) / 100;
}

// ---- Back to rest ----------------------------------------------------------------------------

void MenuController::ResetCarInputs() {
  VehicleControls* asked = Asked();
  if (asked) asked->throttle = 0;
  if (gasButton) {
    // Value and direction are both reset, or a pedal still held would ramp the throttle up again
    // on the next Update.
    gasButton->input = 0;
    gasButton->direction = GasButton::kReleaseRate;
    if (const Ref<Transform>& pedal = gasButton->gasSpritePivot)
      pedal->set_localRotation(Quaternion::Euler(0, 0, pedal->localEulerAngles().z));
  }
  if (handBrakeButton && handBrakeButton->handBrakeSpritePivot)
    handBrakeButton->handBrakeSpritePivot->set_rotation(Quaternion::identity);
  if (asked) asked->steer = 0;
  // With the flags cleared, the arrows' own Update lets their values fall back by gravity.
  if (leftButton) leftButton->lpressing = false;
  if (rightButton) rightButton->rpressing = false;
  if (asked) {
    asked->handbrake = 0;
    asked->boost = 1;
    asked->brake = 0;
  }
  TheManager::SetActiveLensFlares(false);
  // Cleared before Pressed() is called, so that the driver record receives the released state
  // together with the zero throttle.
  GasButton::pressed = false;
  if (gasButton) gasButton->Pressed();
  TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  SetDriftMode(false);
}

}  // namespace game
