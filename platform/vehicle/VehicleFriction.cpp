// The handling switches (drift, drift extreme, burned tyres) put into the wheels' friction curves,
// always from the curves each wheel had when it was first refreshed, so grip mode gives them back
// exactly.
#include <algorithm>

#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {

const VehicleController::Baseline& VehicleController::BaselineOf(int corner) {
  Baseline& b = baseline_[corner];
  const Ref<WheelCollider>& wheel = wheels()[corner]->collider;
  if (!(b.wheel == wheel) && wheel)
    b = Baseline{wheel, wheel->forwardFriction, wheel->sidewaysFriction};
  return b;
}

void VehicleController::RefreshFriction(VehicleWheel& wheel) {
  std::array<VehicleWheel*, 4> corners = wheels();
  const int corner = int(std::find(corners.begin(), corners.end(), &wheel) - corners.begin());
  WheelCollider* c = wheel.collider.get();
  if (corner >= 4 || !c) return;
  const Baseline& base = BaselineOf(corner);
  const bool rear = corner >= 2;
  WheelFrictionCurve forward = base.forward, sideways = base.sideways;
  if (driftExtremeMode) {
    if (rear) {
      sideways.stiffness *= 0.45f;
      sideways.asymptoteValue *= 0.8f;
      forward.stiffness *= 0.85f;
    } else {
      sideways.stiffness *= 1.1f;
    }
  } else if (driftMode && rear) {
    sideways.stiffness *= 0.55f;
    sideways.asymptoteValue *= 0.85f;
    forward.stiffness *= 0.9f;
  }
  if (burnedTires && rear) {
    forward.stiffness = std::min(forward.stiffness, 0.5f);
    sideways.stiffness = std::min(sideways.stiffness, 0.5f);
  }
  c->forwardFriction = forward;
  c->sidewaysFriction = sideways;
}

void VehicleController::RefreshFriction() {
  for (VehicleWheel* w : wheels()) RefreshFriction(*w);
}

}  // namespace platform
