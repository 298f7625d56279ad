/*
 * Runs a fixed joint through stepped simulation in three settings: tied to a moving car, tied to
 * no body, and tied to a body that gets destroyed. Fields such as the connected body and break
 * force are set right after the joint is added and before the next step. The outcome is then read
 * from positions and from the joint's formed and broken states.
 */
#include <gtest/gtest.h>

#include "platform/physics/FixedJoint.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class FixedJointTest : public PhysicsTest {};

TEST_F(FixedJointTest, HoldsAMountWhereItWasOnAMovingCar) {
  Ground();
  Ref<GameObject> car = Box("car", {0, 0.5f, 0}, {2, 1, 4}, 1500);
  Ref<GameObject> mount = GameObject::Create("mount");
  mount->transform().set_position({0, 1.5f, 1});
  mount->AddComponent<RigidBody>()->mass = 1;
  Ref<FixedJoint> joint = mount->AddComponent<FixedJoint>();
  joint->connectedBody = car->GetComponent<RigidBody>();
  Steps(1);
  ASSERT_TRUE(joint->formed());
  // The car's centre is at y 0.5 and the mount at (0, 1.5, 1), so the anchor in car space is (0,
  // 1, 1).
  EXPECT_NEAR((joint->connectedAnchor - Vector3{0, 1, 1}).magnitude(), 0,
              1e-3f);  // the mount's place on the car
  car->GetComponent<RigidBody>()->set_velocity({0, 0, 8});
  Steps(50);
  const Vector3 offset = car->transform().InverseTransformPoint(mount->transform().position());
  EXPECT_GT(car->transform().position().z, 3);
  EXPECT_NEAR((offset - Vector3{0, 1, 1}).magnitude(), 0, 0.02f);
}

TEST_F(FixedJointTest, WithoutABodyItHoldsToTheWorldUntilItBreaks) {
  Ref<GameObject> lamp = Ball("lamp", {0, 5, 0}, 0.2f, 2);
  Ref<FixedJoint> joint = lamp->AddComponent<FixedJoint>();
  // The 2 kg lamp weighs about 20 N, well under this limit; the later push of 20000 N is far over
  // it.
  joint->breakForce = 100;
  Steps(30);
  EXPECT_NEAR(lamp->transform().position().y, 5, 1e-2f);
  EXPECT_FALSE(joint->broken());
  lamp->GetComponent<RigidBody>()->AddForce({0, -20000, 0});
  Steps(30);
  EXPECT_TRUE(joint->broken());
  EXPECT_LT(lamp->transform().position().y, 4.5f);
}

TEST_F(FixedJointTest, ALostConnectedBodyReleasesTheMount) {
  Ref<GameObject> car = Box("car", {0, 5, 0}, {2, 1, 4}, 100);
  car->GetComponent<RigidBody>()->useGravity = false;
  Ref<GameObject> mount = Ball("mount", {0, 6, 0}, 0.2f, 1);
  Ref<FixedJoint> joint = mount->AddComponent<FixedJoint>();
  joint->connectedBody = car->GetComponent<RigidBody>();
  Steps(5);
  ASSERT_TRUE(joint->formed());
  Destroy(car);
  Steps(30);
  EXPECT_FALSE(joint->formed());
  // Thirty steps of free fall cover about 1.8 m, taking the mount from 6 to near 4.2.
  EXPECT_LT(mount->transform().position().y, 5);  // falls freely: not pinned to the world
}

}  // namespace
}  // namespace physics_test
