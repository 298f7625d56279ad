// The offer showroom's LED, the online spawn seam of the car builder, and the exhaust puff.
#include <gtest/gtest.h>

#include "core/CarKeeper.h"
#include "core/CarSpawnHooks.h"
#include "core/ExhaustParticleSpawner.h"
#include "platform/render/Projector.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "tests/core/CarBuildFixture.h"

namespace game::tests {
namespace {

using CarOfferAndEffectsTest = CarBuildFixture;

TEST_F(CarOfferAndEffectsTest, ShowLedForCustomizationKeepsTheShadowAndIgnoresOtherValues) {
  TheManager::GetMaterials();
  Ref<GameObject> offer = Resources::Instantiate(Resources::Load<GameObject>("CarPrefabs/095_Car"));
  CarKeeper& keeper = *offer->GetComponent<CarKeeper>();
  const Ref<GameObject> shadow = keeper.shadowProjector;
  // The value 2 is tried before 1: once the LED exists, a value that was wrongly accepted could no
  // longer be told from one that was ignored.
  TheManager::ShowLedForCustomization(2, keeper);
  EXPECT_FALSE(keeper.ledProjector);
  TheManager::ShowLedForCustomization(1, keeper);
  ASSERT_TRUE(keeper.ledProjector);
  EXPECT_EQ(keeper.ledProjector->GetComponent<Projector>()->material, TheManager::carLedMat);
  // The LED hangs 0.1 below the shadow and, as the next check shows, under the same parent, so
  // both follow the car together.
  EXPECT_NEAR(keeper.ledProjector->transform().position().y,
              shadow->transform().position().y - 0.1f, 1e-5f);
  EXPECT_EQ(keeper.ledProjector->transform().parent(), shadow->transform().parent());
  // A frame has to pass before the last check. An object queued for destruction goes at the end of
  // a frame, so looking straight after the call would miss a shadow that was about to vanish.
  Runtime::Step(0.02f);
  EXPECT_TRUE(keeper.shadowProjector) << "the offer car keeps its shadow";
}

TEST_F(CarOfferAndEffectsTest, OnlineCarStartsAtTheSlotOfTheNextCarInTheRoom) {
  CarSpawnHooks::onlineStartIndex = [] { return 1; };  // one car is in the room already
  std::vector<Ref<GameObject>> slots;
  for (int i = 0; i < 3; ++i) {
    slots.push_back(GameObject::Create("Slot" + std::to_string(i)));
    // The slots differ in x alone (0, 10 and 20), so the car's position tells which slot was used:
    // index 1 gives x = 10.
    slots.back()->transform().set_position({10.0f * i, 0.2f, 0});
  }
  int slotAsked = -1;
  // This hook and the instantiate hook below capture the test's locals by reference, so neither
  // may be called once the test has returned.
  CarSpawnHooks::onlineStartSlot = [&](int index) {
    slotAsked = index;
    return Ref<Transform>(slots[std::size_t(index)]->transform());
  };
  std::string pathAsked;
  CarSpawnHooks::networkedInstantiate = [&](const std::string& path, const Vector3& p,
                                            const Quaternion& q) {
    pathAsked = path;
    return Resources::Instantiate(Resources::Load<GameObject>(path), p, q);
  };
  TheManager::onlineMode = true;
  BuildBought("090");
  // The hooks are static and outlive the test. They are cleared before the first ASSERT, which
  // could leave the function early and keep lambdas with dangling references installed.
  CarSpawnHooks::onlineStartSlot = nullptr;
  CarSpawnHooks::networkedInstantiate = nullptr;
  CarSpawnHooks::onlineStartIndex = nullptr;

  EXPECT_EQ(slotAsked, 1);
  EXPECT_EQ(pathAsked, "CarPrefabs/090_Car");
  ASSERT_TRUE(TheManager::carObject);
  EXPECT_EQ(TheManager::carObject->transform().position(), Vector3(10, 0.2f, 0));
  EXPECT_TRUE(Log::Contains("tempCar 090_Car(Clone)"));
  EXPECT_TRUE(TheManager::vehicleController);
}

TEST_F(CarOfferAndEffectsTest, ExhaustPuffRidesOnTheChassisOutsideTheGarageAndShops) {
  BuildBought("010");
  const Ref<ExhaustParticleSpawner> exhaust =
      TheManager::carObject->GetComponentInChildren<ExhaustParticleSpawner>();
  ASSERT_TRUE(exhaust);
  Transform& chassis = TheManager::vehicleController->chassis->transform();
  // The count doubles as the index of the coming puff, since a new child is appended behind the
  // existing ones.
  const int before = chassis.childCount();
  exhaust->SpawnParticle();
  ASSERT_EQ(chassis.childCount(), before + 1);
  EXPECT_NEAR(
      Vector3::Distance(chassis.GetChild(before)->position(), exhaust->transform().position()), 0,
      1e-4f);

  // The car and its spawner stay as they were and just the active scene changes, so a missing puff
  // is down to the scene. The count stays at before + 1 because the first puff is still there.
  for (const char* name : {"MainGarage", "TuningShop", "CarShop"}) {
    Scene& scene = World::CreateScene(name);
    World::MakeLive(scene);
    World::SetActiveScene(scene);
    exhaust->SpawnParticle();
    EXPECT_EQ(chassis.childCount(), before + 1) << name;
  }
}

}  // namespace
}  // namespace game::tests
