// A remote car built from its property table: wheels, underglow, stance, performance and paint on
// its own materials, with a peer's bad entries mended rather than stopping the build.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CarKeeper.h"
#include "core/LodObject.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "driving/Props.h"
#include "online/TheManagerOnline.h"
#include "platform/render/Material.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/core/CarFixture.h"

namespace game::tests {
namespace {

using platform::rooms::Table;
using platform::rooms::Value;

class NetworkCarBuildTest : public CarFixture {
 protected:
  void SetUp() override {
    CarFixture::SetUp();
    TheManager::onlineMode = true;  // remote cars exist only online
  }
  Ref<TheManagerOnline> MakeCar(const std::string& id, const Vector3& at) {
    const Ref<GameObject> car = Resources::Instantiate(
        Resources::Load<GameObject>("CarPrefabs/" + id + "_Car"), at, Quaternion::identity);
    return car ? car->GetComponent<TheManagerOnline>() : Ref<TheManagerOnline>();
  }

  // A peer's tuned 040: rims "030" on the lowest tyres, engine 5, nitro 8, underglow, camber 8,
  // a ride height beyond the top, an orange body.
  static CarPropertyFields PeerCar() {
    CarPropertyFields f;
    f._carID = "040";
    f._userName = "Rival";
    f._currentRimID = "030";
    f._currentTireSizeID = "070";
    f._currentTireType = "Standard";
    f._currentVinylType = "Plain";
    f._currentVinylName = "000";
    f._currentEngineLevel = 5;
    f._currentNitroLevel = 8;
    f._carLedEnabled = 1;
    f._currentCamberValue = 8;
    f._currentSuspensionHeightValue = 0.7f;
    f._currentBodySoftness = 0.8f;
    f._currentBodyColor = CarPropertyTable::ColorField({1, 0.5f, 0, 1});
    f._currentCarLedColor = CarPropertyTable::ColorField({0, 1, 0, 1});
    return f;
  }

  static Color MainColorOf(const std::vector<Ref<Material>>& list) {
    return list.empty() || !list[0] ? Color::clear : list[0]->color();
  }
};

TEST_F(NetworkCarBuildTest, ARemoteCarIsBuiltFromItsTableWithBadEntriesMended) {
  TheManager::extraNos = 0.33f;  // the local player's nitro button
  const Ref<TheManagerOnline> car = MakeCar("040", {0, 0, 0});
  ASSERT_TRUE(car);
  const StockCarProperties& stock = *car->GetComponent<StockCarProperties>();
  const Ref<GameObject> shadow = car->GetComponent<CarKeeper>()->shadowProjector;
  const float shadowSize = shadow->GetComponentInChildren<Projector>(true)->orthographicSize;
  VehicleController& vc = *car->GetComponent<VehicleController>();
  const float stockFrontX = vc.FrontRightWheel.collider->transform().localPosition().x;
  const float stockRearX = vc.RearRightWheel.collider->transform().localPosition().x;

  Table table = CarPropertyTable::Write(PeerCar());
  table.Set("CurrentEngineLevel", Value(5.0f));  // a float where an integer belongs
  table.Set("CurrentRimID", Value("999"));       // a rim this build does not have
  table.Set("CurrentHoodColor", Value("ZZZ"));   // not a colour
  car->SetCarProperties(table);

  // Built to the end, with a log line for each step.
  EXPECT_TRUE(platform::Log::Contains("*** SetPartColors"));
  EXPECT_EQ(car->gameObject().tag(), "Untagged");

  // The unknown rim is built as the stock rim, at the size of tyre "070".
  ASSERT_TRUE(car->rims[0]);
  EXPECT_NE(car->rims[0]->name().find(stock.stockRimID), std::string::npos);
  EXPECT_EQ(car->rims[1]->transform().localScale(), (Vector3{1, 0.75f, 0.75f}));
  EXPECT_EQ(stock.rimsFirst[2], car->rims[2]);
  ASSERT_TRUE(stock.LodRims[3]);
  EXPECT_TRUE(stock.LodRims[3]->GetComponent<LodObject>()->SetVisibleAfterDistance);
  // The flat rim faces along the axle.
  EXPECT_NEAR(std::abs(stock.LodRims[0]->transform().GetChild(0)->forward().x), 1, 1e-4);
  EXPECT_EQ(car->rims[0]->GetComponent<LodObject>()->distance, 50);
  EXPECT_EQ(car->tires[0]->GetComponent<LodObject>()->distance, 100);

  // The underglow replaces the shadow projector, 1.15 times as large.
  const Ref<GameObject> led = car->GetComponent<CarKeeper>()->ledProjector;
  ASSERT_TRUE(led);
  EXPECT_FLOAT_EQ(led->GetComponent<Projector>()->orthographicSize, shadowSize * 1.15f);

  // Camber 8 puts the front wheels 0.02 and the rear ones 0.04 further out; height 0.7 is 0.5.
  EXPECT_FLOAT_EQ(vc.FrontRightWheel.collider->transform().localPosition().x, stockFrontX + 0.02f);
  EXPECT_FLOAT_EQ(vc.RearLeftWheel.collider->transform().localPosition().x, -(stockRearX + 0.04f));
  EXPECT_FLOAT_EQ(vc.FrontLeftWheel.collider->suspensionDistance, 0.5f);

  // The mended engine level counts as 0; nitro 8 gives the 200 tank; the player's button keeps
  // its own boost.
  EXPECT_FLOAT_EQ(vc.engineTorque, stock.stockTorque / 1.4f);
  EXPECT_FLOAT_EQ(car->maxNosTank, 200);
  EXPECT_TRUE(vc.useNitro);
  EXPECT_FLOAT_EQ(car->extraNosToSet, 0.2f);
  EXPECT_FLOAT_EQ(TheManager::extraNos, 0.33f);

  // Paint on the car's own materials; the bad hood colour leaves the template's.
  ASSERT_FALSE(car->_carMainMaterials.empty());
  EXPECT_EQ(MainColorOf(car->_carMainMaterials), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_FLOAT_EQ(car->_carMainMaterials[0]->GetFloat("_Glossiness"), 0.8f * 0.92f);
  const Ref<Material> sharedHood = Resources::Load<Material>("CarMaterials/carpaint_hood");
  EXPECT_EQ(MainColorOf(car->_hoodMats), sharedHood->color());
  // The fitted rims are painted too.
  EXPECT_GE(car->_rimMats.size(), 4u);
  EXPECT_EQ(led->GetComponent<Projector>()->material->color(), (Color{0, 1, 0, 1}));
}

TEST_F(NetworkCarBuildTest, ATableOfWrongTypesStillBuildsTheStockLook) {
  const Ref<TheManagerOnline> car = MakeCar("050", {0, 0, 0});
  const Color templateBody = Resources::Load<Material>("CarMaterials/carpaint_main")->color();
  Table table = CarPropertyTable::Write(PeerCar());
  for (std::size_t i = 0; i < table.size(); ++i) table.ValueAt(i) = Value(Vector3{1, 2, 3});
  platform::Log::Clear();
  car->SetCarProperties(table);
  EXPECT_EQ(platform::Log::Count("Car property"), int(CarPropertyTable::kEntries) - 1);
  EXPECT_TRUE(platform::Log::Contains("*** SetPartColors"));
  const StockCarProperties& stock = *car->GetComponent<StockCarProperties>();
  ASSERT_TRUE(car->rims[0]);
  EXPECT_NE(car->rims[0]->name().find(stock.stockRimID), std::string::npos);
  EXPECT_EQ(MainColorOf(car->_carMainMaterials), templateBody);
  EXPECT_FALSE(car->GetComponent<CarKeeper>()->ledProjector);
}

TEST_F(NetworkCarBuildTest, EachCarKeepsItsOwnPaintAndBrakeLights) {
  const Color shared = Resources::Load<Material>("CarMaterials/carled")->color();
  const Ref<TheManagerOnline> orange = MakeCar("040", {0, 0, 0});
  const Ref<TheManagerOnline> blue = MakeCar("040", {10, 0, 0});
  CarPropertyFields look = PeerCar();
  orange->SetCarProperties(CarPropertyTable::Write(look));
  look._currentBodyColor = CarPropertyTable::ColorField({0, 0, 1, 1});
  look._currentCarLedColor = CarPropertyTable::ColorField({1, 0, 1, 1});
  blue->SetCarProperties(CarPropertyTable::Write(look));
  look._carLedEnabled = 0;
  const Ref<TheManagerOnline> plain = MakeCar("040", {20, 0, 0});
  plain->SetCarProperties(CarPropertyTable::Write(look));

  EXPECT_EQ(MainColorOf(orange->_carMainMaterials), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(MainColorOf(blue->_carMainMaterials), (Color{0, 0, 1, 1}));
  // Each underglow keeps its own colour; the shared material, which the player's car shows,
  // takes no peer's.
  const auto underglow = [](const Ref<TheManagerOnline>& car) {
    return car->GetComponent<CarKeeper>()->ledProjector->GetComponent<Projector>()->material;
  };
  EXPECT_EQ(underglow(orange)->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(underglow(blue)->color(), (Color{1, 0, 1, 1}));
  EXPECT_EQ(Resources::Load<Material>("CarMaterials/carled")->color(), shared);
  // Without underglow the shadow projector stays.
  EXPECT_FALSE(plain->GetComponent<CarKeeper>()->ledProjector);

  ASSERT_FALSE(orange->_brakeLightmats.empty());
  orange->SetBrakeMaterial(1);
  blue->SetBrakeMaterial(0.5f);
  EXPECT_FLOAT_EQ(orange->_brakeLightmats[0]->GetFloat("_Intensity"), 2);
  EXPECT_FLOAT_EQ(blue->_brakeLightmats[0]->GetFloat("_Intensity"), 1);
}

}  // namespace
}  // namespace game::tests
