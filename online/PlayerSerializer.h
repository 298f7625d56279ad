#pragma once
// Every car's online state record and stream. The car's owner (the player for a human car, the
// master for a computer car) fills the inputs and sends them with the car's pose and velocity
// through the room's per-object stream; on the other clients the same component takes each record
// in, moves the car smoothly towards the received pose and feeds the inputs to the car's vehicle
// controller. A record from a peer is outside input: one that is not exactly the car layout with
// finite, plausible values is refused whole, with one log line. Offline the component removes
// itself and the car's network view.
#include "core/Prelude.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/VehicleControls.h"

namespace platform {
class RigidBody;
class VehicleController;
namespace rooms {
class NetworkView;
}
}  // namespace platform

namespace game {

class TheManagerOnline;

class PlayerSerializer : public Behaviour {
  COMPONENT(PlayerSerializer)

 public:
  // A remote car this far (or farther) from the received position jumps to it.
  static constexpr float kSnapDistance = 15;
  // The blend towards the received pose per second of physics time.
  static constexpr float kSmoothing = 5;

  Vector3 correctPlayerPos;
  Quaternion correctPlayerRot;
  Vector3 currentVelocity;
  float updateTime = 0;  // game time of the last record taken

  // The inputs the record carries: the car's owner fills them (the player's driver when the record
  // is sent, a computer driver each step), a remote car takes them from the stream. On the wire the
  // brake, the handbrake and the boost are only held or not: a received one reads 1 (the
  // boost: 1.51 + _extraNos) or none.
  VehicleControls controls;
  bool _gasPressed = false;  // the gas pedal is held, beside the throttle
  float _extraNos = 0;       // this client's boost upgrade for the car; never sent

  Ref<rooms::NetworkView> _networkView;
  Ref<TheManagerOnline> theManagerOnline;
  Ref<RigidBody> _rigidbody;

  // The owner's controls for the next record.
  void Fill(const VehicleControls& asked, bool gasPressed);

  // The record this car sends: throttle, gas, brake, handbrake, boost, steering, position,
  // rotation and velocity. The player's own car first takes its driver's controls as they stand.
  rooms::Array Write();
  // Takes a received record; false (and one log line) when it is refused.
  bool Read(const rooms::Array& values);
  // One physics step of a car another client owns: towards the received pose, with its inputs.
  void RemoteStep(float step);

  bool ownedHere() const;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplyInputs(VehicleController& car);
};

}  // namespace game
