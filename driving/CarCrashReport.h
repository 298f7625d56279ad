#pragma once
// The player's crash report: while a drift challenge runs and a drift is open, the car hitting
// something solid hard loses that drift (`MenuController::CollidedCar`), once per crash.
//
// Hard: the solver changed the car's speed along the contact normal by at least
// kCrashSpeedChange in one physics step (the contact impulse over the car's mass), so a wall or
// a parked car taken head-on counts, while a graze along a wall, a kerb brushed at an angle or a
// light prop knocked away does not. The ground the car drives and lands on (contact normals
// pointing up) and props that break never count.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
struct Collision;
}

namespace game {

class CarCrashReport : public Behaviour {
  COMPONENT(CarCrashReport)

 public:
  // m/s in one step: about 18 km/h taken straight into a wall.
  static constexpr float kCrashSpeedChange = 5.0f;
  // A contact whose normal has at least this much upward part is ground (slopes up to ~45°).
  static constexpr float kGroundNormalUp = 0.7f;
  // Contacts this soon after a report (scaled seconds) belong to the same crash: the bounce, the
  // scrape along the wall, the second corner touching.
  static constexpr float kOneCrash = 1.0f;

  void OnCollisionEnter(const Collision& collision) override { Judge(collision); }
  void OnCollisionStay(const Collision& collision) override { Judge(collision); }

  // The change of speed along the contact's mean normal that the step's impulse gave a body of
  // `mass`, and whether that normal points up like ground; 0 without contacts.
  struct Hit {
    float speedChange = 0;
    bool ground = false;
  };
  static Hit Measure(const Collision& collision, float mass);

 private:
  void Judge(const Collision& collision);
  float reportedAt_ = -1e9f;
};

}  // namespace game
