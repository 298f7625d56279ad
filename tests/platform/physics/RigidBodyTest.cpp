/*
 * Checks how bodies respond to forces, constraints, drag, teleports, kinematic motion and changes
 * made at run time. Most tests build a small scene, step it, and compare positions or velocities
 * with values worked out from the step length and the integration rule. Gravity is set to zero
 * where it would blur the effect under test. The last tests cover world bookkeeping, cloning and
 * repeatability, the last by hashing the state of a falling pile in two runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/scene/Instantiate.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class RigidBodyTest : public PhysicsTest {};

TEST_F(RigidBodyTest, FallsUnderGravityAndRestsOnTheGround) {
  Ground();
  Ref<GameObject> ball = Ball("ball", {0, 10, 0});
  Steps(50);  // 1 s of fall: semi-implicit Euler drops g·dt²·n(n+1)/2
  // The drop is 9.81 * 0.0004 * 1275, about 5.003 m, which leaves the ball near y 4.997. The exact
  // formula g·t²/2 would give 4.905 m, outside the tolerance.
  const float expected = 10 - 9.81f * kStep * kStep * 50 * 51 / 2;
  EXPECT_NEAR(ball->transform().position().y, expected, 1e-3f);
  EXPECT_NEAR(ball->GetComponent<RigidBody>()->velocity().y, -9.81f, 1e-3f);
  Steps(150);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(ball->GetComponent<RigidBody>()->velocity().magnitude(), 0.05f);
}

TEST_F(RigidBodyTest, GravityIsSettableAndPerBody) {
  Physics::set_gravity({0, -2, 0});
  Ref<GameObject> a = Ball("a", {0, 10, 0});
  Ref<GameObject> b = Ball("b", {5, 10, 0});
  b->GetComponent<RigidBody>()->useGravity = false;
  Steps(10);
  // Ten steps of 0.02 s at 2 m/s² give 0.4 m/s downward.
  EXPECT_NEAR(a->GetComponent<RigidBody>()->velocity().y, -2 * 10 * kStep, 1e-4f);
  EXPECT_EQ(b->transform().position().y, 10);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, mass 2, push of 10 along x
};

// With mass 2 and a push of 10, Force gives 10 * 0.02 / 2 = 0.1 m/s and Acceleration 0.2, as both
// act over the step. Impulse gives 5, dividing by mass only, and VelocityChange gives the full 10.
TEST_F(RigidBodyTest, ForceModesScaleByMassAndTime) {
  Physics::set_gravity({});
  const ForceCase cases[] = {
      {ForceMode::Force, 10 * kStep / 2},
      {ForceMode::Acceleration, 10 * kStep},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10},
  };
  for (const ForceCase& c : cases) {
    Ref<GameObject> go = Ball("b", {}, 0.5f, 2);
    Ref<RigidBody> rb = go->GetComponent<RigidBody>();
    Steps(1);
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << int(c.mode);
    // Every case creates its ball at the origin, so the old one must be gone before the next is
    // made or the two would overlap.
    Destroy(go);
    Steps(1);
  }
}

TEST_F(RigidBodyTest, RelativeForceFollowsTheBodyAndMoveRotationTurnsIt) {
  Physics::set_gravity({});
  Ref<GameObject> go = Box("box", {}, {1, 1, 1}, 2);
  Ref<RigidBody> rb = go->GetComponent<RigidBody>();
  rb->MoveRotation(Quaternion::Euler(0, 90, 0));  // its forward is now +x
  Steps(1);
  EXPECT_NEAR(Vector3::Angle(go->transform().forward(), Vector3::right), 0, 0.1f);
  // The push is along the body's own z axis. After the quarter turn about y that axis is world +x,
  // so the speed shows up in x and not in z.
  rb->AddRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 10, 1e-3f);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-3f);
}

TEST_F(RigidBodyTest, CapsuleStandsOnItsCapAndLiesAlongItsAxis) {
  Ground();
  struct Case {
    int direction;
    float restingY;  // centre height on the ground
  } cases[] = {{1, 1.0f}, {0, 0.3f}};
  for (const Case& k : cases) {
    Ref<GameObject> go = GameObject::Create("capsule");
    go->transform().set_position({0, 3, 0});
    Ref<CapsuleCollider> capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 2;
    capsule->direction = k.direction;
    Ref<RigidBody> rb = go->AddComponent<RigidBody>();
    // Without this the upright capsule could tip over and rest at the lower height.
    rb->constraints = FreezeRotation;
    Steps(150);
    EXPECT_NEAR(go->transform().position().y, k.restingY, 0.03f) << k.direction;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit));
    EXPECT_TRUE(hit.collider == capsule);
    // The top of the capsule is as far above its centre as the ground is below, so the ray meets
    // it at 2.0 or 0.6.
    EXPECT_NEAR(hit.point.y, 2 * k.restingY, 0.04f) << k.direction;
    Destroy(go);
    Steps(1);
  }
}

TEST_F(RigidBodyTest, ForceOffCentreSpinsAndPointVelocityFollows) {
  Physics::set_gravity({});
  Ref<RigidBody> rb = Box("box", {}, {2, 2, 2}, 1)->GetComponent<RigidBody>();
  Steps(1);
  // The push acts 1 m to the side of the centre, which gives a torque about y as well as linear
  // speed. Velocities are read back with no step in between, so an impulse has to take effect at
  // once.
  rb->AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_GT(std::fabs(rb->angularVelocity().y), 0.1f);
  const Vector3 p{1, 0, 0};
  // Velocity at a point of a rigid body is the linear velocity plus spin crossed with the arm from
  // the centre of mass.
  const Vector3 expected =
      rb->velocity() + Vector3::Cross(rb->angularVelocity(), p - rb->worldCenterOfMass());
  EXPECT_NEAR((rb->GetPointVelocity(p) - expected).magnitude(), 0, 1e-4f);
  const float spin = rb->angularVelocity().y;
  rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  // VelocityChange adds to the spin directly, whatever the body's inertia.
  EXPECT_NEAR(rb->angularVelocity().y, spin + 5, 1e-4f);
}

TEST_F(RigidBodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
  Physics::set_gravity({});
  Ref<RigidBody> nearBody = Ball("near", {2, 0, 0})->GetComponent<RigidBody>();
  Ref<RigidBody> farBody = Ball("far", {-6, 0, 0})->GetComponent<RigidBody>();
  Ref<RigidBody> outside = Ball("outside", {0, 0, 20})->GetComponent<RigidBody>();
  Steps(1);
  for (Ref<RigidBody> rb : {nearBody, farBody, outside})
    rb->AddExplosionForce(100, {}, 10, 0, ForceMode::Impulse);
  // The push falls off linearly to zero at the radius of 10, measured to the body's centre. At
  // distance 2 the factor is 1 - 2/10 = 0.8 and at 6 it is 0.4; the body at 20 is out of range and
  // gets nothing. The balls have mass 1, so impulse equals speed.
  EXPECT_NEAR(nearBody->velocity().x, 100 * 0.8f, 1e-3f);
  EXPECT_NEAR(farBody->velocity().x, -100 * 0.4f, 1e-3f);
  EXPECT_EQ(outside->velocity().magnitude(), 0);
}

TEST_F(RigidBodyTest, FrozenAxesStayPut) {
  Ref<RigidBody> rb = Ball("ball", {0, 5, 0})->GetComponent<RigidBody>();
  // The constraints are bit flags. Gravity stays on here, so a y that holds at 5 shows that the
  // frozen axis resists it.
  rb->constraints = FreezePositionY | FreezeRotation;
  Steps(1);
  rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  rb->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
  Steps(20);
  EXPECT_NEAR(rb->transform().position().y, 5, 1e-4f);
  // At 3 m/s, 20 steps cover about 1.2 m along the free axis.
  EXPECT_GT(rb->transform().position().x, 1);
  EXPECT_LT(rb->angularVelocity().magnitude(), 1e-5f);
}

TEST_F(RigidBodyTest, DragSlowsByItsFactorEachStep) {
  Physics::set_gravity({});
  Ref<RigidBody> rb = Ball("ball", {})->GetComponent<RigidBody>();
  rb->drag = 2;
  rb->set_velocity({10, 0, 0});
  Steps(10);
  // Each step divides the velocity by 1 + 2 * 0.02 = 1.04, so ten steps leave about 6.76 of 10. A
  // divisor can never flip the direction of motion, however large the drag.
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / (1 + 2 * kStep), 10), 1e-3f);
}

TEST_F(RigidBodyTest, TeleportThroughTheTransformKeepsVelocity) {
  Physics::set_gravity({});
  Ref<GameObject> go = Ball("ball", {});
  Ref<RigidBody> rb = go->GetComponent<RigidBody>();
  rb->set_velocity({1, 0, 0});
  Steps(5);
  go->transform().set_position({50, 0, 0});
  Steps(1);
  // The next step starts from the new place and moves on by 1 m/s * 0.02 s, so the jump itself is
  // not turned into velocity.
  EXPECT_NEAR(go->transform().position().x, 50 + kStep, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

TEST_F(RigidBodyTest, KinematicBodyMovesWhereToldAndPushesDynamicOnes) {
  Physics::set_gravity({});
  Ref<GameObject> pusher = Box("pusher", {0, 0, 0}, {1, 1, 1}, 1);
  Ref<RigidBody> kin = pusher->GetComponent<RigidBody>();
  kin->isKinematic = true;
  Ref<GameObject> box = Box("box", {1.2f, 0, 0}, {1, 1, 1}, 1);
  Steps(1);
  for (int i = 1; i <= 30; ++i) {
    // The target advances 0.05 m each step and ends at 1.5. The gap between the boxes is 0.2 m at
    // first, so contact begins after about four steps.
    kin->MovePosition({0.05f * i, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.5f, 1e-4f);
  // Two unit boxes side by side have centres 1 m apart, which puts the pushed box near 2.5 or
  // beyond; 2.4 leaves room for slight overlap.
  EXPECT_GT(box->transform().position().x, 2.4f);  // shoved ahead of the pusher
  kin->AddForce({1000, 0, 0});                     // forces never move a kinematic body
  Steps(1);
  EXPECT_NEAR(pusher->transform().position().x, 1.5f, 1e-4f);
}

TEST_F(RigidBodyTest, BodyAddedAtRunTimeTakesItsCollidersAndChildren) {
  Ground();
  Ref<GameObject> go = Box("crate", {0, 3, 0}, {1, 1, 1});
  Ref<GameObject> lid = Box("lid", {0, 3.75f, 0}, {1, 0.5f, 1});
  lid->transform().SetParent(&go->transform());
  Steps(5);
  // With no mass given, neither box has a body, so the crate hangs at y 3 without falling.
  EXPECT_FALSE(go->GetComponent<BoxCollider>()->attachedRigidbody());
  EXPECT_EQ(go->transform().position().y, 3);

  Ref<RigidBody> rb = go->AddComponent<RigidBody>();
  rb->mass = 4;
  // The colliders of the object and of its child are attached as soon as the body is added, before
  // any step runs.
  EXPECT_EQ(go->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  EXPECT_EQ(lid->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  Steps(100);
  // Both boxes fall as one: the crate rests on the ground and the lid stays on top.
  EXPECT_NEAR(go->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(lid->transform().position().y - go->transform().position().y, 0.75f, 1e-3f);
  // The automatic centre of mass sits between the two by volume (1 and 0.5).
  EXPECT_NEAR(rb->localCenterOfMass().y, 0.75f * 0.5f / 1.5f, 1e-4f);

  // Only the body component goes. The colliders stay and return to having no body, and the count
  // of zero shows that they and the ground are not counted as bodies.
  Destroy(rb);
  Steps(1);
  EXPECT_FALSE(lid->GetComponent<BoxCollider>()->attachedRigidbody());
  EXPECT_EQ(Physics::BodyCount(), 0);
}

TEST_F(RigidBodyTest, SleepsAndWakes) {
  Ground();
  Ref<RigidBody> rb = Ball("ball", {0, 0.5f, 0})->GetComponent<RigidBody>();
  Steps(2);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  // 400 N for 0.02 s on 1 kg gives 8 m/s, far more than the 0.2 m/s gravity takes away in that
  // step.
  rb->AddForce({0, 400, 0});
  Steps(1);
  EXPECT_GT(rb->velocity().y, 0);
}

TEST_F(RigidBodyTest, DeactivatingLeavesTheWorldAndResetClearsIt) {
  Ref<GameObject> ball = Ball("ball", {0, 5, 0});
  Steps(1);
  EXPECT_EQ(Physics::BodyCount(), 1);
  ball->SetActive(false);
  // Body and collider leave the world during the call, without waiting for a step.
  EXPECT_EQ(Physics::BodyCount(), 0);
  EXPECT_EQ(Physics::ColliderCount(), 0);
  const float y = ball->transform().position().y;
  Steps(5);
  EXPECT_EQ(ball->transform().position().y, y);
  ball->SetActive(true);
  Steps(5);
  EXPECT_LT(ball->transform().position().y, y);

  Physics::IgnoreLayerCollision(3, 4);
  Physics::set_gravity({0, 1, 0});
  // Reset must restore global physics settings too, or the layer pair and the upward gravity set
  // here would carry over into later tests.
  Runtime::Reset();
  EXPECT_EQ(Physics::BodyCount(), 0);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(RigidBodyTest, ClonesCarryEveryField) {
  Ref<GameObject> original = Box("crate", {0, 2, 0}, {1, 2, 3}, 3);
  Ref<RigidBody> rb = original->GetComponent<RigidBody>();
  rb->drag = 0.5f;
  rb->constraints = FreezeRotationY;
  rb->automaticCenterOfMass = false;
  rb->centerOfMass = {0, -0.5f, 0};
  // As triggers, the original and its copy can occupy the same place without pushing each other
  // apart.
  original->GetComponent<BoxCollider>()->isTrigger = true;
  Ref<GameObject> copy = Instantiate(original);
  Ref<RigidBody> crb = copy->GetComponent<RigidBody>();
  EXPECT_EQ(crb->mass, 3);
  EXPECT_EQ(crb->drag, 0.5f);
  EXPECT_EQ(crb->constraints, FreezeRotationY);
  EXPECT_FALSE(crb->automaticCenterOfMass);
  EXPECT_EQ(crb->centerOfMass.y, -0.5f);
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size.z, 3);
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->isTrigger);
  Steps(1);
  EXPECT_EQ(Physics::BodyCount(), 2);
  // The centre starts at 2 - 0.5 = 1.5, and one step of fall is only about 0.004 m, within the
  // tolerance.
  EXPECT_NEAR(crb->worldCenterOfMass().y, 1.5f, 0.01f);  // one step of fall
}

// Positions and velocities of a falling pile, as bits.
std::uint64_t PileHash() {
  Ground();
  std::vector<Ref<RigidBody>> bodies;
  // The boxes start 5 cm apart in height, each shifted sideways and heavier than the one below, so
  // the result depends on many contacts.
  for (int i = 0; i < 8; ++i)
    bodies.push_back(Box("b", {0.1f * i, 0.6f + 1.05f * i, 0.05f * i}, {1, 1, 1}, 1 + i)
                         ->GetComponent<RigidBody>());
  Steps(120);
  std::uint64_t h = 1469598103934665603ull;
  for (const Ref<RigidBody>& b : bodies)
    for (float f : {b->position().x, b->position().y, b->position().z, b->rotation().x,
                    b->rotation().w, b->velocity().x, b->velocity().y}) {
      std::uint32_t bits;
      // Copying the raw bits lets a difference in the last digit change the hash, where a
      // comparison with a tolerance would hide it.
      std::memcpy(&bits, &f, 4);
      // Multiplying after each xor makes the result depend on the order of the values as well.
      h = (h ^ bits) * 1099511628211ull;
    }
  return h;
}

TEST_F(RigidBodyTest, SameInputsGiveTheSameState) {
  const std::uint64_t first = PileHash();
  // The first pile must be cleared away, or the second would be built on top of it and end up in
  // another state.
  Runtime::Reset();
  EXPECT_EQ(PileHash(), first);
}

}  // namespace
}  // namespace physics_test
