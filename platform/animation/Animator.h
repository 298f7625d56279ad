#pragma once
// The animation controller's inverse-kinematics pass, as state: per goal (hands and feet) a
// position and rotation with their weights, set by the pass callbacks each animated frame. Poses
// are not solved here; a later skinning layer reads the goals.
//
//   animator->AddIKPass(self(), [this](Animator& a, int layer) {
//     a.SetIKPositionWeight(IKGoal::LeftHand, 1);
//     a.SetIKPosition(IKGoal::LeftHand, target->position());
//   });
#include <array>
#include <functional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

class Animator final : public Behaviour {
  COMPONENT(Animator)

 public:
  using IKPass = std::function<void(Animator& animator, int layerIndex)>;

  // Weights are kept within 0..1.
  void SetIKPositionWeight(IKGoal goal, float weight);
  void SetIKRotationWeight(IKGoal goal, float weight);
  float GetIKPositionWeight(IKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(IKGoal goal) const { return Goal(goal).rotationWeight; }
  void SetIKPosition(IKGoal goal, Vector3 position) { Goal(goal).position = position; }
  void SetIKRotation(IKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
  Vector3 GetIKPosition(IKGoal goal) const { return Goal(goal).position; }
  Quaternion GetIKRotation(IKGoal goal) const { return Goal(goal).rotation; }

  // A callback run in every pass while `owner` lives; returns an id for RemoveIKPass.
  int AddIKPass(const Ref<Object>& owner, IKPass pass);
  void RemoveIKPass(int id);
  // Runs the callbacks now (the frame runs it after the updates, once per frame).
  void RunIKPass();
  int passCount() const { return passCount_; }

  bool ikPass = true;  // the controller's layer runs the pass
  float speed = 1;

  void LateUpdate() override;
  void Fields(FieldVisitor& v) override;

 private:
  struct GoalState {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0, rotationWeight = 0;
  };
  struct Callback {
    int id;
    Ref<Object> owner;
    IKPass pass;
  };
  GoalState& Goal(IKGoal goal) { return goals_[static_cast<int>(goal)]; }
  const GoalState& Goal(IKGoal goal) const { return goals_[static_cast<int>(goal)]; }

  std::array<GoalState, 4> goals_{};
  std::vector<Callback> callbacks_;
  int nextId_ = 1;
  int passCount_ = 0;
};

}  // namespace platform
