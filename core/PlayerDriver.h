#pragma once
// The player's driver of the car. The touch controls (and the keys bound to them) and the scene's
// resets each set their part of one record; each physics step, before the vehicle step reads it,
// this hands the whole record to the car on the same object. Online, the car's stream sends the
// record as it stands. The player car builder adds it; computer, remote and showroom cars are
// driven by their own drivers.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/VehicleControls.h"

namespace game {

class PlayerDriver final : public Behaviour {
  COMPONENT(PlayerDriver)

 public:
  VehicleControls controls;  // as the controls and the resets last left it
  bool gasPressed = false;   // the pedal is held: the stream carries it beside the throttle

  // The driver of the player's car (TheManager::vehicleController); null while it has none.
  static PlayerDriver* Current();
  // Adds the component to the car once; a car already carrying one keeps it.
  static void AttachTo(GameObject& car);

 protected:
  void FixedUpdate() override;
};

}  // namespace game
