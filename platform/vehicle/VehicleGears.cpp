// The gearbox: shifts asked for by the game, automatic shifts, each gear's top speed.
#include <algorithm>

#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleControllerDetail.h"
#include "platform/vehicle/VehicleSettings.h"

namespace platform {
namespace {

// Up near the top of a gear; down when low in it, to the highest gear that leaves room below its
// top (well apart, so a shift never undoes itself).
constexpr float kShiftUpAt = 0.92f;
constexpr float kShiftDownBelow = 0.4f;
constexpr float kShiftDownTo = 0.85f;

}  // namespace

Routine VehicleController::ChangeGear(int gear) {
  BeginShift(gear);
  return ShiftRoutine(Ref<VehicleController>(this));
}

Routine VehicleController::ShiftRoutine(Ref<VehicleController> self) {
  // The shift itself runs in the physics step, so it completes even if this routine is stopped.
  while (self && self->changingGear()) co_await WaitFixedStep();
}

void VehicleController::BeginShift(int gear) {
  changingGear_ = true;
  targetGear_ = gear;
  shiftTimer_ = std::max(gearShiftingDelay, 0.0f);
}

void VehicleController::AdvanceShift(float dt) {
  if (!changingGear_ || (shiftTimer_ -= dt) > 0) return;
  changingGear_ = false;
  if (targetGear_ < 0) {
    direction_ = -1;
    currentGear_ = 0;
  } else {
    direction_ = 1;
    currentGear_ = std::clamp(targetGear_, 0, std::max(totalGears() - 1, 0));
  }
}

float VehicleController::GearTopSpeed(int gear) const {
  const float top = std::max(maxSpeed, 1.0f) / vehicle_detail::kMsToKmh;
  if (gearRatios.empty()) return top;
  const float ratio = gearRatios[std::clamp(gear, 0, totalGears() - 1)];
  const float last = gearRatios.back();
  return ratio > 0 && last > 0 ? top * last / ratio : top;
}

void VehicleController::AutomaticGears(float fraction) {
  if (!VehicleSettings::automaticGear || changingGear_ || direction_ < 0 || gearRatios.empty())
    return;
  const float roadSpeed = fraction * GearTopSpeed(currentGear_);
  if (currentGear_ < totalGears() - 1 && fraction > kShiftUpAt && in_.throttle > 0.1f) {
    BeginShift(currentGear_ + 1);
    return;
  }
  if (currentGear_ == 0 || fraction >= kShiftDownBelow) return;
  // Down to the highest gear that still has room below its top, in one shift.
  int best = currentGear_ - 1;
  while (best > 0 && roadSpeed < kShiftDownTo * GearTopSpeed(best - 1)) --best;
  if (roadSpeed < kShiftDownTo * GearTopSpeed(best)) BeginShift(best);
}

}  // namespace platform
