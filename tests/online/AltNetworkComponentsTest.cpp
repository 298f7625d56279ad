// The older per-car components: CarNetwork reads its own key set and paints one material per
// kind; CarNetworkController takes the state stream away offline. Also the remote car's label.
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "online/AltNetworkComponents.h"
#include "online/PlayerSerializer.h"
#include "online/TheManagerOnline.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "tests/core/CarFixture.h"

namespace game::tests {
namespace {

using platform::rooms::Table;
using platform::rooms::Value;

class AltNetworkComponentsTest : public CarFixture {
 protected:
  Ref<GameObject> MakeCar() {
    return Resources::Instantiate(Resources::Load<GameObject>("CarPrefabs/040_Car"), Vector3::zero,
                                  Quaternion::identity);
  }
};

TEST_F(AltNetworkComponentsTest, CarNetworkReadsItsOwnKeysAndPaintsTheLastMaterialOfAKind) {
  const Ref<GameObject> car = MakeCar();
  // A second body panel: of two materials of one kind only the last one found is painted.
  const Ref<GameObject> panel = GameObject::Create("Panel", car->transform());
  panel->AddComponent<MeshRenderer>()->set_sharedMaterial(
      Resources::Load<Material>("CarMaterials/carpaint_main"));
  const Ref<CarNetwork> network = car->AddComponent<CarNetwork>();

  Table table;
  table.Set("carID", Value("040"));
  table.Set("username", Value("Old"));
  table.Set("CurrentRimID", Value("050"));
  table.Set("CurrentTireSizeID", Value("010"));
  table.Set("CurrentTireType", Value("Standard"));
  table.Set("StockTorque", Value("360"));
  table.Set("CurrentEngineLevel", Value(4));  // the newer table's integer: mended to 0
  table.Set("CurrentNitroLevel", Value(6.0f));
  table.Set("CarLedEnabled", Value(1));
  table.Set("CurrentBodyColor", Value("00FF00FF"));
  platform::Log::Clear();
  EXPECT_GE(network->GetCurrentCarValues(table), 1);
  EXPECT_TRUE(platform::Log::Contains("\"CurrentEngineLevel\""));
  EXPECT_EQ(network->_currentEngineLevel, 0);
  EXPECT_EQ(network->_currentNitroLevel, 6);
  EXPECT_EQ(network->_userName, "Old");
  EXPECT_EQ(network->_stockTorque, "360");
  EXPECT_TRUE(network->_carLedEnabled);

  network->SetCarProperties(table);
  ASSERT_TRUE(network->_carMainMaterial);
  int painted = 0;
  for (const Ref<MeshRenderer>& r : car->GetComponentsInChildren<MeshRenderer>())
    for (const Ref<Material>& m : r->materials())
      if (m && m->color() == Color::green) ++painted;
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(network->_carMainMaterial->color(), Color::green);
  // Rims "050" at the size of tyre "010", turned from the world for the right-hand wheels.
  const Ref<Transform> rim = car->transform().Find("PartsParent/WheelPositions/FR")->GetChild(0);
  ASSERT_TRUE(rim);
  EXPECT_EQ(rim->localScale(), (Vector3{1, 1.21f, 1.21f}));
}

TEST_F(AltNetworkComponentsTest, OfflineTheControllerTakesTheStreamAwayAndItself) {
  TheManager::onlineMode = false;
  const Ref<GameObject> car = MakeCar();
  car->AddComponent<PlayerSerializer>();
  car->AddComponent<CarNetworkController>();
  platform::Runtime::Step(1.0f / 60);
  platform::Runtime::Step(1.0f / 60);
  EXPECT_FALSE(car->GetComponent<PlayerSerializer>());
  EXPECT_FALSE(car->GetComponent<CarNetworkController>());

  // Online both stay; its read needs "gasInput" as a float.
  TheManager::onlineMode = true;
  const Ref<GameObject> online = MakeCar();
  online->AddComponent<PlayerSerializer>();
  const Ref<CarNetworkController> kept = online->AddComponent<CarNetworkController>();
  platform::Runtime::Step(1.0f / 60);
  EXPECT_TRUE(online->GetComponent<PlayerSerializer>());
  Table t;
  t.Set("carID", Value("040"));
  t.Set("gasInput", Value(1));
  kept->SetCarPerformanceProperties(t);
  EXPECT_EQ(kept->carID, "040");
  EXPECT_EQ(kept->gasInput, 0);
}

TEST_F(AltNetworkComponentsTest, TheNameLabelTakesTheColourOfItsPlaceAndNeverReadsPastTheList) {
  TheManager::onlineMode = true;
  const Ref<GameObject> label = GameObject::Create("NameLabel");
  label->AddComponent<TextMesh>();
  label->SetActive(false);
  const Ref<GamePlayManager> city = GameObject::Create("City")->AddComponent<GamePlayManager>();
  city->namePrefab = label;
  city->colorsName = {Color::red, Color::yellow};

  const Ref<TheManagerOnline> car = MakeCar()->GetComponent<TheManagerOnline>();
  car->_userName = "Rival";
  car->SetNickname(1);
  ASSERT_TRUE(car->nicknameText);
  EXPECT_EQ(car->nicknameText->text, "Rival");
  EXPECT_EQ(car->nicknameText->color, Color::yellow);
  EXPECT_TRUE(car->nicknameText->gameObject().activeSelf());

  car->SetNickname(7);  // past the colours: the label keeps its own
  EXPECT_EQ(car->nicknameText->color, Color::white);
}

}  // namespace
}  // namespace game::tests
