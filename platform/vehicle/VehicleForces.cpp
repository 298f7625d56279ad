// The forces on the body besides the tyres: downforce in the air, air and rolling resistance, the
// nitro push and the drag of off-road ground.
#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {
namespace {

// Resistance: ½·ρ·Cd·A of a small car and its rolling resistance.
constexpr float kAirDrag = 0.36f;
constexpr float kRolling = 0.012f;
constexpr float kNitroThrust = 3;     // m/s² for each unit of boost above 1
constexpr float kDownforce = 600;     // kg: the extra weight of an airborne car
constexpr float kOffroadDrag = 1.5f;  // m/s² at speed, divided by the off-road ability

}  // namespace

void VehicleController::ApplyForces(RigidBody& body, const Readings& wheels) {
  const Vector3 up = transform().up();
  if (applyDownforce && !wheels.allGrounded)
    body.AddForce(up * (Physics::gravity().y * kDownforce));

  const Vector3 velocity = body.velocity();
  const float v = velocity.magnitude();
  if (v > 0) {
    float resist = kAirDrag * v * v;
    // Rolling resistance holds like friction: its full force, but never more than stops the car
    // within the step, so a car at rest stays at rest rather than creeping on what is left of a
    // force fading with its speed.
    if (wheels.anyGrounded)
      resist += std::min(kRolling * body.mass * Physics::gravity().magnitude(),
                         body.mass * v / Time::fixedDeltaTime());
    if (wheels.offroad)
      resist += body.mass * kOffroadDrag * std::min(v / 5, 1.0f) / std::max(offroadAbility, 0.2f);
    body.AddForce(velocity * (-resist / v));
  }
  if (boosting_ && wheels.anyGrounded)
    body.AddForce(transform().forward() * (body.mass * kNitroThrust * (in_.boost - 1)));
}

void VehicleController::FollowOffroad(bool offroad) {
  if (offroad == offroad_) return;
  offroad_ = offroad;
  if (onOffroadChanged) onOffroadChanged(offroad);
}

}  // namespace platform
