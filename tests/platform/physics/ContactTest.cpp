/*
 * Checks which contact events reach which objects when bodies meet a trigger zone or the ground.
 * ContactLog components record each callback as a line of label, event and other object, and the
 * tests advance physics with Steps() before counting those lines. The rule under test is that a
 * pair gets one Enter and one Exit however it ends: by moving apart, destruction, deactivation or
 * a disabled collider. The fixture turns gravity off, so bodies stay where a test puts them or
 * keep the velocity they were given.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Deactivates whatever enters while the Enter event is still being handed out, so the pair ends in
// the middle of its own delivery.
class Closer : public Behaviour {
  COMPONENT(Closer)
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

// Reads through a reference that was never set when a trigger is entered.
class CarelessZone : public Behaviour {
  COMPONENT(CarelessZone)
 public:
  Ref<GameObject> gate;
  int entered = 0;
  void OnTriggerEnter(Collider&) override {
    gate->SetActive(false);
    // Comes after the read through the unset reference, so it stays at 0 when that read ends the
    // callback.
    ++entered;
  }
};

class ContactTest : public PhysicsTest {
 protected:
  // A static trigger zone with a journal, and a falling-free ball that drives through it.
  Ref<GameObject> zone;
  Ref<ContactLog> zoneLog;
  void SetUp() override {
    PhysicsTest::SetUp();
    // Must follow the base SetUp(). Without gravity the car crosses the zone in a straight line,
    // and a car placed inside stays there. Tests that need a fall turn gravity on again.
    Physics::set_gravity({});
    zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zoneLog = zone->AddComponent<ContactLog>();
    zoneLog->label = "zone";
  }
  Ref<ContactLog> Car(Vector3 at, Vector3 velocity) {
    Ref<GameObject> car = Ball("car", at);
    car->GetComponent<RigidBody>()->set_velocity(velocity);
    Ref<ContactLog> log = car->AddComponent<ContactLog>();
    log->label = "car";
    return log;
  }
};

TEST_F(ContactTest, DrivingThroughATriggerEntersAndExitsOnce) {
  Ref<ContactLog> car = Car({-6, 0, 0}, {10, 0, 0});
  // Long enough for the car to cross the zone and leave it on the far side, so that the exit is in
  // the journal too.
  Steps(150);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  EXPECT_GT(zoneLog->Count("TriggerStay"), 10);
  EXPECT_EQ(car->Count("TriggerEnter"), 1);
  EXPECT_EQ(car->Count("TriggerExit"), 1);
  EXPECT_EQ(zoneLog->lines.front(), "zone:TriggerEnter:car");
  EXPECT_EQ(zoneLog->lines.back(), "zone:TriggerExit:car");
  EXPECT_EQ(car->Count("Collision"), 0);  // triggers never push
}

// A null dereference in one contact callback ends that callback only: the other receivers get
// the event and the pair goes on to its exit.
TEST_F(ContactTest, ANullReferenceInAContactCallbackEndsOnlyThatCallback) {
  Ref<CarelessZone> careless = zone->AddComponent<CarelessZone>();
  Ref<ContactLog> car = Car({-6, 0, 0}, {10, 0, 0});
  Steps(150);
  EXPECT_EQ(TakeNullRefFaults(), 1);
  EXPECT_TRUE(Log::Contains("null reference: CarelessZone.OnTriggerEnter on 'zone'"));
  // The callback did start, as the log line shows, but it did not get past the null reference.
  EXPECT_EQ(careless->entered, 0);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  EXPECT_EQ(car->Count("TriggerExit"), 1);
}

TEST_F(ContactTest, DestroyedInsideATriggerExitsOnceForTheZone) {
  Ref<ContactLog> car = Car({0, 0, 0}, {});
  Steps(3);
  // The exit means something only if the pair had begun, so the test stops here if it had not.
  ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
  // The car's own journal goes with it, so the zone's is the one left to check. Its exit line
  // still carries the name of the destroyed car.
  Destroy(car->gameObject().self());
  Steps(3);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  EXPECT_EQ(zoneLog->lines.back(), "zone:TriggerExit:car");
}

TEST_F(ContactTest, DeactivatedInsideExitsForBothSidesAndEntersAgainOnReturn) {
  Ref<ContactLog> car = Car({0, 0, 0}, {});
  Steps(3);
  car->gameObject().SetActive(false);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);  // at once, not at the next step
  EXPECT_EQ(car->Count("TriggerExit"), 1);
  Steps(3);
  car->gameObject().SetActive(true);
  Steps(3);
  // Coming back counts as a new contact: the earlier Enter and the one after reactivation make
  // two.
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
  EXPECT_EQ(car->Count("TriggerEnter"), 2);
  zone->SetActive(false);  // the zone itself leaves
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 2);
  EXPECT_EQ(car->Count("TriggerExit"), 2);
  Steps(3);
  // The car is still in place but the zone is inactive, so further steps must not start the pair
  // again.
  EXPECT_EQ(car->Count("TriggerEnter"), 2);
}

TEST_F(ContactTest, DisablingTheColliderEndsThePair) {
  Car({0, 0, 0}, {});
  Steps(3);
  // Only the collider is switched off; the zone object and its journal stay active and can still
  // hear the exit.
  zone->GetComponent<BoxCollider>()->set_enabled(false);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  Steps(3);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

TEST_F(ContactTest, ExitFromInsideACallbackIsDeliveredOnce) {
  // The zone deactivates the car from its Enter callback.
  zone->AddComponent<Closer>();
  // The car starts inside the zone, so the first steps bring the Enter that makes Closer
  // deactivate it. The car still gets its own Enter as well as the Exit, and the later steps must
  // not report that Exit a second time.
  Ref<ContactLog> car = Car({0, 0, 0}, {});
  Steps(3);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  EXPECT_EQ(car->Count("TriggerEnter"), 1);
  EXPECT_EQ(car->Count("TriggerExit"), 1);
}

TEST_F(ContactTest, ChildColliderReportsToItsBodyObjectToo) {
  Ref<GameObject> car = Box("car", {-6, 0, 0}, {1, 1, 1}, 1);
  Ref<GameObject> bumper = Box("bumper", {-5.2f, 0, 0}, {0.4f, 0.4f, 0.4f});
  // The bumper has no body of its own; as a child of the car, its collider belongs to the car's
  // body.
  bumper->transform().SetParent(&car->transform());
  Ref<ContactLog> carLog = car->AddComponent<ContactLog>();
  Ref<ContactLog> bumperLog = bumper->AddComponent<ContactLog>();
  car->GetComponent<RigidBody>()->set_velocity({10, 0, 0});
  // Enough steps for both colliders to get in.
  Steps(20);
  // Two colliders of the car entered: the body object hears both, the bumper its own.
  EXPECT_EQ(carLog->Count("TriggerEnter"), 2);
  EXPECT_EQ(bumperLog->Count("TriggerEnter"), 1);
  // The zone is told once per collider, not once per body, so one car gives two events.
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
}

TEST_F(ContactTest, CollisionEnterCarriesImpactAndExitsWhenApart) {
  Physics::set_gravity({0, -9.81f, 0});
  // The zone lies around the origin, in the path of the falling crate, and would add trigger
  // events to the journal.
  zone->SetActive(false);
  Ground();
  Ref<GameObject> crate = Box("crate", {0, 3, 0}, {1, 1, 1}, 2);
  Ref<ContactLog> log = crate->AddComponent<ContactLog>();
  Steps(60);
  ASSERT_EQ(log->Count("CollisionEnter"), 1);
  const Collision& hit = log->lastCollision;
  EXPECT_EQ(hit.gameObject->name(), "ground");
  // The ground has no rigid body, so this reference is empty, while gameObject is still set.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_LT(hit.relativeVelocity.y, -5);  // falling onto the ground at about 7 m/s
  // The crate's journal sees the contact from the crate's side: impulse and normal point up, away
  // from the ground, against the downward velocity.
  EXPECT_GT(hit.impulse.y, 0);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_GT(log->Count("CollisionStay"), 5);
  // Lifting the crate far off the ground ends the contact without waiting for a bounce.
  crate->transform().set_position({0, 10, 0});
  Steps(2);
  EXPECT_EQ(log->Count("CollisionExit"), 1);
}

TEST_F(ContactTest, StaticOverlapsAndIgnoredLayersGiveNoEvents) {
  // Neither the wall nor the zone has a body, and two static colliders do not form a pair even
  // though they overlap.
  Ref<GameObject> wall = Box("wall", {0, 0, 0}, {1, 1, 1});  // static inside a static trigger
  Ref<ContactLog> wallLog = wall->AddComponent<ContactLog>();
  Ref<GameObject> ghost = Ball("ghost", {1.5f, 0, 0});
  ghost->set_layer(8);
  zone->set_layer(9);
  Physics::IgnoreLayerCollision(8, 9);
  Steps(5);
  EXPECT_TRUE(zoneLog->lines.empty());
  EXPECT_TRUE(wallLog->lines.empty());
  // The ball has been inside the zone the whole time. Lifting the ban must start the pair without
  // any movement, which is the one Enter counted below; the wall still adds none.
  Physics::IgnoreLayerCollision(8, 9, false);
  Steps(2);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

TEST_F(ContactTest, IgnoredLayersFallThroughEachOther) {
  Physics::set_gravity({0, -9.81f, 0});
  Ground(9);
  Ref<GameObject> ball = Ball("ball", {0, 2, 0});
  ball->set_layer(8);
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped: the ban holds for the pair, whichever layer is named first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Steps(60);
  // The ball started at a height of 2, so being below -2 means that it went through the ground and
  // did not rest on it.
  EXPECT_LT(ball->transform().position().y, -2);
}

}  // namespace
}  // namespace physics_test
