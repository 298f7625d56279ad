#pragma once
// Scene references of one car, on the root of its car template: camera mounts, projectors, the
// engine pitch table and the lens-flare pivots the builders create.
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class CarKeeper : public Behaviour {
  COMPONENT(CarKeeper)

 public:
  // Bonnet and interior camera mounts; each carries a configurable joint.
  Ref<Transform> hoodCameraTransform, insideCameraTransform;
  Ref<GameObject> shadowProjector;
  Ref<GameObject> ledProjector;  // made by the builders from the shadow projector
  float skidAudioPitch = 1;
  bool updateEnginePitch = false;
  std::vector<float> enginePitch;               // top engine-sound pitch per engine level, 0 .. 20
  Ref<Transform> headLensPivot, rearLensPivot;  // made by the builders
  Ref<GameObject> wheelTransforms;

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
