#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
  Goal(goal).positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
  Goal(goal).rotationWeight = Mathf::Clamp01(weight);
}

int Animator::AddIKPass(const Ref<Object>& owner, IKPass pass) {
  callbacks_.push_back({nextId_, owner, std::move(pass)});
  return nextId_++;
}

void Animator::RemoveIKPass(int id) {
  // Dropped at the next pass, so a callback may remove itself while it runs.
  for (Callback& c : callbacks_)
    if (c.id == id) c.owner = {};
}

void Animator::RunIKPass() {
  std::erase_if(callbacks_, [](const Callback& c) { return !c.owner; });
  ++passCount_;
  // By index: a callback may add another, which runs from the next pass on.
  for (std::size_t i = 0, n = callbacks_.size(); i < n && i < callbacks_.size(); ++i)
    if (callbacks_[i].owner) callbacks_[i].pass(*this, 0);
}

void Animator::LateUpdate() {
  if (ikPass) RunIKPass();
}

void Animator::Fields(FieldVisitor& v) {
  Field(v, "ikPass", ikPass);
  Field(v, "speed", speed);
}

}  // namespace platform
