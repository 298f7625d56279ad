#pragma once
// Keeps what it sits on (a name over a car of the room) turned as the main camera looks, so it
// reads the right way round from any side of the car; closer to the camera than kNearest the
// letters shrink with the square of the distance, so the car right behind the player does not
// write its name across the screen.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class FaceCamera : public Behaviour {
  COMPONENT(FaceCamera)

 public:
  static constexpr float kNearest = 10;  // metres from the camera

 protected:
  void LateUpdate() override;

 private:
  float size_ = -1;  // the text's own character size, read on the first frame
};

}  // namespace game
