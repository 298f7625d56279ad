// An engine bought in the garage shows on the road: car "010" with five engine levels reaches a
// higher speed on the same straight than the stock car.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "tests/core/CarFixture.h"
#include "tests/core/CarPurchaseRecord.h"

namespace game::tests {
namespace {

// A long flat straight, the start at one end facing along it (+x).
constexpr std::string_view kStraight = R"({"kind": "scene", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [1400, 1, 40]}}]},
  {"name": "StartPoint", "transform": {"position": [-650, 0.1, 0], "rotation": [0, 90, 0]}}
]})";
constexpr float kLength = 900;  // metres driven flat out

class CarUpgradeDriveTest : public CarFixture {
 protected:
  // The highest speed of car "010" over the straight with `engineLevel` bought.
  float TopSpeed(int engineLevel) {
    Runtime::Reset();
    CarFixture::SetUp();
    content::SceneBuild scene =
        content::BuildSceneText(kStraight, "Straight", Resources::ContentResolver());
    EXPECT_TRUE(scene.ok());
    for (auto& root : scene.roots) World::Adopt(World::ActiveScene(), std::move(root));
    Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);
    BuyCar("010");
    Saved::Set(keys::car::CurrentEngineLevel.For("010"), engineLevel);
    TheManager::CreateCarForGamePlay(GameObject::Find("StartPoint")->transform());
    EXPECT_TRUE(TheManager::vehicleController);
    if (!TheManager::vehicleController) return 0;
    Transform& car = TheManager::carObject->transform();
    const float start = car.position().x;
    float top = 0;
    for (float t = 0; t < 60 && car.position().x - start < kLength; t += 0.02f) {
      PlayerDriver::Current()->controls.throttle = t < 1 ? 0 : 1;  // settle, then flat out
      Runtime::Step(0.02f);
      top = std::max(top, TheManager::vehicleController->speed());
    }
    EXPECT_GE(car.position().x - start, kLength) << "the car covered the straight";
    return top;
  }
};

TEST_F(CarUpgradeDriveTest, FiveEngineLevelsRaiseTheTopSpeedOnTheSameStraight) {
  const float stock = TopSpeed(0);
  const float upgraded = TopSpeed(5);
  EXPECT_GT(stock, 30);
  EXPECT_GT(upgraded, stock + 5) << "stock " << stock << " km/h, upgraded " << upgraded;
}

}  // namespace
}  // namespace game::tests
