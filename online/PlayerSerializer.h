#pragma once
// Every car's online state record: the inputs and pose its owner streams to the other clients.
// Only the input values so far; the online subsystem completes the stream.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class PlayerSerializer : public Behaviour {
  COMPONENT(PlayerSerializer)

 public:
  float throttle = 0;
  bool throttlePressed = false;
  float steering = 0;
  bool brake = false;
  bool handbrake = false;
  bool nitro = false;
  float extraNitro = 0;
};

}  // namespace game
