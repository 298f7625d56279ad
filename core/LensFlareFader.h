#pragma once
// What the head- and rear-light flare faders share: the flare they dim, its template brightness,
// the last measured camera distance and the offer showroom's camera.
#include "core/Prelude.h"
#include "platform/render/LensFlare.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

// Brightness of a flare of template brightness sb seen from distance d: full at the pivot, half
// at d = sqrt(35 sb), dark from d = sqrt(70 sb).
float FlareBrightness(float sb, float d);

class LensFlareFader : public Behaviour {
 public:
  Ref<LensFlare> lf;
  float sb = 0;  // template brightness, read at start
  float distance = 0;
  bool inShowroom = false;
  Ref<Transform> showroomCamera;

  // Showroom mode, measured from the offer showroom's camera; it is never switched off.
  void SetOfferCameraForLens(Transform& cameraObj);

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  // Measures from `camera` to `pivot` into distance and sets the flare; false when one is missing.
  bool Fade(const Ref<Transform>& camera, const Ref<Transform>& pivot, float strength);
};

}  // namespace game
