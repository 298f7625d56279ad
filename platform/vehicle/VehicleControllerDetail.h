#pragma once
// Small helpers the VehicleController's files share.
#include "platform/vehicle/VehicleController.h"

namespace platform::vehicle_detail {

constexpr float kMsToKmh = 3.6f;

inline bool Driven(Drivetrain d, int corner) {
  return d == Drivetrain::AWD || (d == Drivetrain::FWD ? corner < 2 : corner >= 2);
}

inline bool Rear(int corner) { return corner >= 2; }

}  // namespace platform::vehicle_detail
