#pragma once
// Puts the driver's hands on the steering wheel through the animation controller's inverse
// kinematics: each pass aims both hands at their targets (plus an offset) at full weight.
#include "core/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class HandIK : public Behaviour {
  COMPONENT(HandIK)

 public:
  Ref<Transform> leftHandTarget, rightHandTarget;  // on the steering wheel
  Vector3 leftHandOffset, rightHandOffset;         // world units
  Ref<Animator> animator;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  // The animation controller's inverse-kinematics pass.
  void OnAnimatorIK(Animator& animator, int layerIndex);
};

}  // namespace game
