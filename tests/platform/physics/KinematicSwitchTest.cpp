// A body switched from kinematic to dynamic at run time must simulate like one created dynamic,
// however it went live (created, instantiated from a kinematic template, adopted as a copy).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/scene/Instantiate.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr Vector3 kStart{0, 10, 0};

// A template box (never live) whose body is kinematic, as car content ships them.
Ref<GameObject> KinematicTemplate() {
  std::unique_ptr<GameObject> tree = GameObject::NewDetached("crate");
  tree->AddComponent<BoxCollider>()->size = {1, 1, 1};
  tree->AddComponent<RigidBody>()->isKinematic = true;
  return World::Adopt(World::Templates(), std::move(tree)).self();
}

Ref<GameObject> CreatedKinematic() {
  Ref<GameObject> go = Box("crate", kStart, {1, 1, 1}, 1);
  go->GetComponent<RigidBody>()->isKinematic = true;
  return go;
}

Ref<GameObject> Instantiated() {
  return Instantiate(KinematicTemplate(), kStart, Quaternion::identity);
}

Ref<GameObject> Adopted() {
  IdMap remap;
  std::unique_ptr<GameObject> copy = CloneTree(*KinematicTemplate(), remap);
  copy->transform().set_position(kStart);
  return World::Adopt(World::ActiveScene(), std::move(copy)).self();
}

struct SwitchCase {
  const char* name;
  std::function<Ref<GameObject>()> make;
  int kinematicSteps;  // steps run while still kinematic
  bool roundTrip;      // made dynamic, kinematic again, then dynamic
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class KinematicSwitchTest : public PhysicsTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(KinematicSwitchTest, BodyMadeDynamicFallsUnderGravity) {
  const SwitchCase& c = GetParam();
  Ref<GameObject> go = c.make();
  Ref<RigidBody> rb = go->GetComponent<RigidBody>();
  ASSERT_TRUE(rb);
  ASSERT_TRUE(rb->isKinematic);
  Steps(c.kinematicSteps);
  EXPECT_EQ(go->transform().position().y, kStart.y);  // kinematic: held where it was put
  if (c.roundTrip) {
    rb->isKinematic = false;
    Steps(1);
    rb->isKinematic = true;
    go->transform().set_position(kStart);
    rb->set_velocity({});
    Steps(2);
    ASSERT_EQ(go->transform().position().y, kStart.y);
  }

  rb->isKinematic = false;
  constexpr int kFall = 50;
  Steps(kFall);
  // Semi-implicit Euler from rest drops g·dt²·n(n+1)/2, as a body created dynamic does.
  const float expected = kStart.y - 9.81f * kStep * kStep * kFall * (kFall + 1) / 2;
  EXPECT_NEAR(go->transform().position().y, expected, 1e-3f);
  EXPECT_NEAR(rb->position().y, expected, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * kStep * kFall, 1e-3f);
  EXPECT_FALSE(rb->IsSleeping());

  // It answers forces and collides like any dynamic body.
  rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_GT(go->transform().position().x, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, KinematicSwitchTest,
    testing::Values(SwitchCase{"CreatedThenSwitchedAfterSteps", CreatedKinematic, 3, false},
                    SwitchCase{"InstantiatedThenSwitchedAtOnce", Instantiated, 0, false},
                    SwitchCase{"InstantiatedThenSwitchedLater", Instantiated, 5, false},
                    SwitchCase{"AdoptedThenSwitchedLater", Adopted, 2, false},
                    SwitchCase{"SwitchedBackAndForth", Instantiated, 1, true}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyMadeDynamicLandsOnTheGround) {
  Ground();
  Ref<GameObject> go = Instantiate(KinematicTemplate(), {0, 3, 0}, Quaternion::identity);
  Steps(2);
  go->GetComponent<RigidBody>()->isKinematic = false;
  Steps(150);
  EXPECT_NEAR(go->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace physics_test
