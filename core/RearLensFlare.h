#pragma once
// Dims a rear-light flare with the square of the camera's distance to the car's rear-light pivot;
// in the offer showroom rear lights never glow.
#include "core/LensFlareFader.h"

namespace game {

class RearLensFlare : public LensFlareFader {
  COMPONENT(RearLensFlare)

 public:
  static inline Ref<Transform> pivot;  // the rear-light pivot of the car in view, read every frame

  void Update() override;
};

}  // namespace game
