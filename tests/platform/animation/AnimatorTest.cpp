/*
 * Runs IK callbacks on an animator, both through whole engine frames and by calling the pass
 * directly, then reads back the goals and weights they leave. A small component registers its
 * callback in Start, and the callback looks up its targets again at each pass, so moving a target
 * shows up one frame later. The other tests cover when a callback stops being called and which
 * switches hold the pass back altogether.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationRegistration.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class AnimatorTest : public testing_support::EngineTest {};

// Puts both hands on targets, as a driver's hands on a steering wheel.
class Hands : public Behaviour {
  COMPONENT(Hands)

 public:
  Ref<Transform> left, right;
  void Start() override {
    // The first argument names the owner of the callback. A pass no longer calls it once that
    // owner is destroyed, so the captured `this` isn't used after the component is gone.
    GetComponent<Animator>()->AddIKPass(Ref<Object>(this), [this](Animator& a, int) {
      for (auto [goal, target] :
           {std::pair{IKGoal::LeftHand, left}, std::pair{IKGoal::RightHand, right}}) {
        a.SetIKPositionWeight(goal, 1);
        a.SetIKRotationWeight(goal, 1);
        // The goal sits 0.1 above the target, so a target at y = 1 gives the 1.1 expected below.
        a.SetIKPosition(goal, target->position() + Vector3{0, 0.1f, 0});
        a.SetIKRotation(goal, target->rotation());
      }
    });
  }
};

TEST_F(AnimatorTest, PassRunsEachFrameAndSetsTheHandGoals) {
  auto driver = GameObject::Create("driver");
  auto animator = driver->AddComponent<Animator>();
  auto hands = driver->AddComponent<Hands>();
  auto wheelL = GameObject::Create("L"), wheelR = GameObject::Create("R");
  wheelL->transform().set_position({-0.2f, 1, 0.5f});
  wheelR->transform().set_position({0.2f, 1, 0.5f});
  wheelR->transform().set_rotation(Quaternion::Euler(0, 0, 30));
  // Both targets must be set before the first frame, because the pass dereferences them without a
  // check.
  hands->left = Ref<Transform>(wheelL->transform());
  hands->right = Ref<Transform>(wheelR->transform());

  // Three frames give three passes, so Start has already registered the callback when the first
  // frame's pass runs.
  Runtime::RunFrames(3);
  EXPECT_EQ(animator->passCount(), 3);
  EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::LeftHand), 1);
  EXPECT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 1);
  // A goal that no callback touches keeps weight 0.
  EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::LeftFoot), 0);
  EXPECT_NEAR(animator->GetIKPosition(IKGoal::LeftHand).y, 1.1f, 1e-5);
  EXPECT_NEAR(
      Quaternion::Angle(animator->GetIKRotation(IKGoal::RightHand), Quaternion::Euler(0, 0, 30)), 0,
      0.1f);

  // The wheel turns; the next pass follows it.
  wheelL->transform().set_position({-0.3f, 1.2f, 0.5f});
  Runtime::RunFrames(1);
  EXPECT_NEAR(animator->GetIKPosition(IKGoal::LeftHand).x, -0.3f, 1e-5);
}

TEST_F(AnimatorTest, CallbacksGoWithTheirOwnerOrWhenRemoved) {
  auto animator = GameObject::Create("a")->AddComponent<Animator>();
  auto owner = GameObject::Create("owner");
  int calls = 0, selfRemoving = 0;
  animator->AddIKPass(Ref<Object>(owner.get()), [&](Animator&, int) { ++calls; });
  int id = 0;
  // `id` is captured by reference because it gets its value only after AddIKPass has returned; the
  // callback reads it later, when the pass runs.
  id = animator->AddIKPass(Ref<Object>(animator.get()), [&](Animator& a, int) {
    ++selfRemoving;
    a.RemoveIKPass(id);
  });
  animator->RunIKPass();
  animator->RunIKPass();
  EXPECT_EQ(selfRemoving, 1);
  World::DestroyNow(owner.get());
  // Third pass: the owner is gone, so `calls` stays at the 2 from the first two passes.
  animator->RunIKPass();
  EXPECT_EQ(calls, 2);
  // Weights are clamped to 1, so 3 reads back as 1.
  animator->SetIKPositionWeight(IKGoal::RightFoot, 3);
  EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightFoot), 1);
}

TEST_F(AnimatorTest, NoPassWhileDisabledOrSwitchedOff) {
  auto animator = GameObject::Create("a")->AddComponent<Animator>();
  animator->ikPass = false;
  Runtime::RunFrames(2);
  EXPECT_EQ(animator->passCount(), 0);
  // Switched on again so that the disabled component alone holds back the next two frames.
  animator->ikPass = true;
  animator->set_enabled(false);
  Runtime::RunFrames(2);
  EXPECT_EQ(animator->passCount(), 0);
  RegisterAnimationComponents();
  EXPECT_TRUE(ComponentRegistry::Has("Animator"));
}

}  // namespace
