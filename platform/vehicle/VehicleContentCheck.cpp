// Content that cannot drive is refused when the car goes live: a gear ratio or final drive of 0 or
// below, a body or wheel mass, wheel radius or spring of 0 or below (or not a number) falls back to
// the default, with one log line for the car naming what was refused.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

bool Usable(float value) { return std::isfinite(value) && value > 0; }

struct Refusals {
  std::string text;
  void Note(const std::string& what, float value) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", double(value));
    text += (text.empty() ? "" : ", ") + what + " " + number;
  }
  // Puts the fallback in place of a value that cannot drive, and notes it.
  void Check(float& value, float fallback, const std::string& what) {
    if (Usable(value)) return;
    Note(what, value);
    value = fallback;
  }
};

}  // namespace

void VehicleController::CheckContent() {
  Refusals refused;
  bool gearsUsable = true;
  for (std::size_t i = 0; i < gearRatios.size(); ++i)
    if (!Usable(gearRatios[i])) {
      refused.Note("gear ratio " + std::to_string(i + 1), gearRatios[i]);
      gearsUsable = false;
    }
  if (!gearsUsable) gearRatios.assign(kDefaultGearRatios.begin(), kDefaultGearRatios.end());
  refused.Check(finalDriveRatio, kDefaultFinalDrive, "final drive ratio");
  if (RigidBody* body = GetComponent<RigidBody>().get())
    refused.Check(body->mass, kDefaultBodyMass, "body mass");
  for (VehicleWheel* w : wheels()) {
    WheelCollider* c = w->collider.get();
    if (!c) continue;
    const std::string name = "'" + c->gameObject().name() + "'";
    refused.Check(c->radius, WheelCollider::kDefaultRadius, "radius of " + name);
    refused.Check(c->mass, WheelCollider::kDefaultMass, "mass of " + name);
    refused.Check(c->suspensionSpring.spring, SuspensionSpring::kDefaultSpring,
                  "spring of " + name);
  }
  if (!refused.text.empty())
    Log::Error("VehicleController on '" + gameObject().name() + "' refused " + refused.text +
               "; the defaults drive instead");
}

}  // namespace platform
