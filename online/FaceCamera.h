#pragma once
// Keeps what it sits on (a name over a car of the room) turned as the main camera looks, so it
// reads the right way round from any side of the car.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class FaceCamera : public Behaviour {
  COMPONENT(FaceCamera)

 protected:
  void LateUpdate() override;
};

}  // namespace game
