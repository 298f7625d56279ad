#pragma once
// The hub's handling switches reach the player's car through this component: the vehicle
// controller never reads game state, so each physics step (before the vehicle step) the drift,
// drift-extreme, burned-tyre and downforce switches and the nitro tank are written into the
// controller on the same object, and the wheels' friction is refreshed when a friction switch
// changed. The player car builder adds it; other cars (computer, remote) never get one.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class VehicleController;
}

namespace game {

// Writes the switches into `vc` now; refreshes the four wheels' friction (front left, front right,
// rear left, rear right) when drift, drift extreme or burned tyres differ from what it had.
// Code that flips a switch and needs the new grip at once (the drift buttons) may call it.
void WriteHandlingSwitches(VehicleController& vc);

class HandlingSwitches final : public Behaviour {
  COMPONENT(HandlingSwitches)

 public:
  // Adds the component to the car once; a car already carrying one keeps it.
  static void AttachTo(GameObject& car);

 protected:
  void FixedUpdate() override;
};

}  // namespace game
