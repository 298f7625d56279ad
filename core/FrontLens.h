#pragma once
// Dims a headlight flare with the square of the camera's distance to the car's headlight pivot,
// so flares glow near the camera and vanish far away.
#include "core/LensFlareFader.h"

namespace game {

class FrontLens : public LensFlareFader {
  COMPONENT(FrontLens)

 public:
  // The headlight pivot of the car in view (the builders), and the garage's right and left ones.
  static inline Ref<Transform> pivot, pivotRight, pivotLeft;

  Ref<Transform> currentPivot;  // fixed at start

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Ref<Transform> ChoosePivot() const;
};

}  // namespace game
