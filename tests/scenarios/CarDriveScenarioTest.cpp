// A bought car, built from its stored record in a test scene, drives forward under throttle
// through the real vehicle controller, and stops on the brake.
#include <gtest/gtest.h>

#include <cmath>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "tests/core/CarFixture.h"
#include "tests/core/CarIDs.h"
#include "tests/core/CarPurchaseRecord.h"

namespace game::tests {
namespace {

// Flat ground and a start point turned to face +x.
constexpr std::string_view kTestScene = R"({"kind": "scene", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [600, 1, 600]}}]},
  {"name": "StartPoint", "transform": {"position": [0, 0.1, 0], "rotation": [0, 90, 0]}}
]})";

class CarDriveScenarioTest : public CarFixture {
 protected:
  void SetUp() override {
    CarFixture::SetUp();
    content::SceneBuild scene =
        content::BuildSceneText(kTestScene, "CarDriveScene", Resources::ContentResolver());
    ASSERT_TRUE(scene.ok());
    for (auto& root : scene.roots) World::Adopt(World::ActiveScene(), std::move(root));
    Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);
  }

  static void Drive(float seconds, float throttle, float brake) {
    for (float t = 0; t < seconds; t += 0.02f) {
      PlayerDriver::Current()->controls = {.throttle = throttle, .brake = brake};
      Runtime::Step(0.02f);
    }
  }
};

TEST_F(CarDriveScenarioTest, EveryBoughtCarDrivesForwardUnderThrottleAndStopsOnTheBrake) {
  for (const char* id : kCarIDs) {
    SCOPED_TRACE(id);
    Runtime::Reset();
    SetUp();
    BuyCar(id);
    Ref<GameObject> start = GameObject::Find("StartPoint");
    ASSERT_TRUE(start);
    TheManager::CreateCarForGamePlay(start->transform());
    ASSERT_TRUE(TheManager::carObject);
    ASSERT_TRUE(TheManager::vehicleController);
    Transform& car = TheManager::carObject->transform();

    Drive(1.0f, 0, 0);  // settle on the springs
    EXPECT_TRUE(TheManager::vehicleController->allWheelsGrounded());
    const Vector3 rest = car.position();

    Drive(4.0f, 1, 0);
    const Vector3 moved = car.position() - rest;
    EXPECT_GT(moved.x, 15) << "forward is +x from this start point";
    EXPECT_LT(std::fabs(moved.z), 2);
    EXPECT_GT(TheManager::vehicleController->speed(), 30);
    EXPECT_GT(Vector3::Dot(car.up(), Vector3::up), 0.95f) << "the car stays on its wheels";
    EXPECT_EQ(TheManager::vehicleController->direction(), 1);

    // The brake stops the car at about 1 g, from the quickest car's 130 km/h within four seconds
    // (held on further it would select reverse).
    float braked = 0;
    while (TheManager::vehicleController->speed() > 2 && braked < 4) {
      Drive(0.1f, 0, 1);
      braked += 0.1f;
    }
    EXPECT_LE(TheManager::vehicleController->speed(), 2);
    EXPECT_EQ(TheManager::vehicleController->direction(), 1);
  }
}

}  // namespace
}  // namespace game::tests
