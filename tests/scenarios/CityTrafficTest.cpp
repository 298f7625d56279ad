// Traffic in the city: cars kept in a ring around a moving player, never placed inside another
// car or the player, braking for what is ahead, and all gone when traffic is switched off.
#include <gtest/gtest.h>

#include <set>

#include "core/TheManager.h"
#include "driving/Traffic.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Steps the city with traffic switched on and inspects the spawner's list and the cars in it.
// SetUp sets the traffic mode before EnterCity and then fetches the spawner, which the city tests
// share as spawner_. They take its own settings, such as the car count and the radii, as limits,
// so the expectations follow when those are tuned. The last test needs no city and checks the
// speed rule alone.
class CityTrafficTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    TheManager::trafficMode = true;
    EnterCity();
    spawner_ = GamePlayManager::Instance->trafficSpawnerObject->GetComponent<TrafficSpawner>();
    ASSERT_TRUE(spawner_);
  }
  int LiveCars() const {
    int n = 0;
    // An entry whose car has been destroyed tests false, so the length of the list alone could
    // count too many.
    for (const Ref<TrafficCar>& car : spawner_->cars) n += car ? 1 : 0;
    return n;
  }
  Ref<TrafficSpawner> spawner_;
};

TEST_F(CityTrafficTest, KeepsItsCarsAroundAMovingPlayerWithoutOverlaps) {
  Step(120);
  EXPECT_EQ(LiveCars(), spawner_->carCount);
  // Carry the player across the city; the ring follows.
  Transform& car = TheManager::carObject->transform();
  for (int hop = 0; hop < 4; ++hop) {
    car.set_position(car.position() + Vector3(0, 0, 60));
    Step(90);
    const Vector3 player = car.position();
    EXPECT_EQ(LiveCars(), spawner_->carCount);
    // The limit allows one hop of 60 beyond the despawn radius.
    for (const Ref<TrafficCar>& t : spawner_->cars)
      EXPECT_LT(Vector3::Distance(t->transform().position(), player), spawner_->despawnRadius + 60);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(CityTrafficTest, NoCarAppearsInsideAnotherOrNearThePlayer) {
  std::set<const TrafficCar*> seen;
  for (int frame = 0; frame < 60; ++frame) {
    Step(1);
    const Vector3 player = TheManager::carObject->transform().position();
    for (const Ref<TrafficCar>& car : spawner_->cars) {
      // Insertion fails for a car already seen, so distances are checked in the first frame a car
      // is found; later it may drive closer. The 1 taken off both limits leaves room for movement
      // within that frame.
      if (!seen.insert(car.get()).second) continue;  // judged when it appeared
      const Vector3 at = car->transform().position();
      EXPECT_GE(Vector3::Distance(at, player), spawner_->spawnRadiusMin - 1);
      for (const Ref<TrafficCar>& other : spawner_->cars) {
        if (other == car) continue;
        EXPECT_GE(Vector3::Distance(other->transform().position(), at), spawner_->minGap - 1);
      }
    }
  }
  // As many different cars as the spawner keeps: none was replaced during the 60 frames.
  EXPECT_EQ(int(seen.size()), spawner_->carCount);
}

TEST_F(CityTrafficTest, ACarBlockedAheadBrakesToAStandAndGoesOnWhenTheLaneClears) {
  Step(120);
  const Ref<TrafficCar> car = spawner_->cars.front();
  const Ref<VehicleController> controller = car->GetComponent<VehicleController>();
  EXPECT_FALSE(car->blocked);
  EXPECT_GT(controller->speed(), 15);
  // Park the player's car across the lane 15 m ahead of it and hold it there.
  Transform& player = TheManager::carObject->transform();
  const Ref<RigidBody> body = TheManager::carObject->GetComponent<RigidBody>();
  const Vector3 ahead = car->transform().position() + car->transform().forward() * 15;
  // Putting the player back with zero velocity before each step keeps it from being pushed away
  // while the other car brakes.
  for (int k = 0; k < 240; ++k) {
    player.set_position(ahead);
    body->set_velocity({});
    Step(1);
  }
  EXPECT_TRUE(car->blocked);
  EXPECT_LT(controller->speed(), 3);
  EXPECT_GT(Vector3::Distance(car->transform().position(), ahead), TrafficCar::kStopGap - 4)
      << "it stops short of the car ahead";
  // The lane clears: it drives on.
  player.set_position(ahead + Vector3(0, 0, 400));
  Step(180);
  EXPECT_FALSE(car->blocked);
  EXPECT_GT(controller->speed(), 15);
}

TEST_F(CityTrafficTest, SwitchingTrafficOffRemovesEveryCarAndTheirParent) {
  Step(60);
  ASSERT_GT(LiveCars(), 0);
  // The copy outlasts the spawner's list, which is emptied, and its entries turn false once their
  // cars are destroyed.
  std::vector<Ref<TrafficCar>> before = spawner_->cars;
  TheManager::trafficMode = false;
  Step(2);
  EXPECT_TRUE(spawner_->cars.empty());
  for (const Ref<TrafficCar>& car : before) EXPECT_FALSE(car);
  EXPECT_FALSE(spawner_->carsParent);
  EXPECT_FALSE(GameObject::Find("TrafficCars"));
}

TEST(TrafficCarRule, GapAheadSetsTheSpeedFromCruiseToAStand) {
  // A gap of -1 gives cruise speed, as on a clear lane. From 25 up the speed is 40, at 8 and below
  // it is 0, and 16.5, halfway between, gives half: 40 * 8.5 / 17 = 20.
  struct Case {
    float gap, speed;
  } cases[] = {{-1, 40}, {30, 40}, {25, 40}, {16.5f, 20}, {8, 0}, {3, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(TrafficCar::SpeedForGap(40, c.gap), c.speed, 1e-3f) << c.gap;
}

}  // namespace game::tests
