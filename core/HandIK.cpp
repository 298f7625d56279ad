/*
 * Start registers a callback with the Animator on the same object, and the animator then drives
 * the work: its callback leads to OnAnimatorIK, which places each hand independently of the other.
 * Without an animator nothing is registered.
 */
#include "core/HandIK.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace game {

void HandIK::Fields(FieldVisitor& v) {
  Field(v, "leftHandTarget", leftHandTarget);
  Field(v, "rightHandTarget", rightHandTarget);
  Field(v, "leftHandOffset", leftHandOffset);
  Field(v, "rightHandOffset", rightHandOffset);
  Field(v, "animator", animator);
}

void HandIK::Start() {
  animator = GetComponent<Animator>();
  if (animator)
    animator->AddIKPass(Ref<Object>(this),
                        [this](Animator& a, int layer) { OnAnimatorIK(a, layer); });
}

namespace {

void PlaceHand(Animator& animator, IKGoal goal, const Ref<Transform>& target,
               const Vector3& offset) {
  animator.SetIKPositionWeight(goal, 1);
  animator.SetIKRotationWeight(goal, 1);
  if (!target) return;
  // The offset is added along world axes, so it does not turn with the target: (0, 0.1, 0) lifts
  // the hand by 0.1 however the target is rotated.
  animator.SetIKPosition(goal, target->position() + offset);
  animator.SetIKRotation(goal, target->rotation());
}

}  // namespace

void HandIK::OnAnimatorIK(Animator& a, int /*layerIndex*/) {
  PlaceHand(a, IKGoal::LeftHand, leftHandTarget, leftHandOffset);
  PlaceHand(a, IKGoal::RightHand, rightHandTarget, rightHandOffset);
}

}  // namespace game
