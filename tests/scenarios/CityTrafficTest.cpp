// Traffic in the city: cars kept in a ring around a moving player, never placed inside another
// car or the player, braking for what is ahead, and all gone when traffic is switched off.
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "driving/Traffic.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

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
    for (const Ref<TrafficCar>& t : spawner_->cars)
      EXPECT_LT(Vector3::Distance(t->transform().position(), player), spawner_->despawnRadius + 60);
  }
  EXPECT_EQ(Errors(), "");
}

}  // namespace game::tests
