// The city through the transit scene: the car on the road at the start position, the pickups and
// starters placed, the controller set up, and no error on the way.
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "platform/scene/GameObject.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

TEST_F(CityWorld, TheCarArrivesOnTheRoadAtTheStartPosition) {
  EnterCity();
  ASSERT_TRUE(TheManager::carObject);
  ASSERT_TRUE(TheManager::vehicleController);
  EXPECT_EQ(TheManager::currentScene, "Gameplay");
  Step(60);
  const Vector3 start = GameObject::Find("CarStartPositionMain")->transform().position();
  const Vector3 at = TheManager::carObject->transform().position();
  EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {start.x, 0, start.z}), 1.0f);
  EXPECT_TRUE(TheManager::vehicleController->allWheelsGrounded());
  EXPECT_EQ(Errors(), "");
}

}  // namespace game::tests
