// The pre-tuned car offer in the garage: the window dresses its own copy of the car by material
// name without touching the garage's car, the purchase writes the look, and the look is on the
// garage's car after a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "services/CarOffer.h"
#include "services/IAPManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {
namespace {

// The first entry wins over the second for the same car; its roof colour does not parse, only
// the side and rear tint is given, and its LEDs are off.
constexpr const char* kOffers = R"([
  {"name": "010", "rimID": "001", "tireID": "010", "camberValue": -2, "suspensionValue": -0.05,
   "vinylType": "Plain", "bodyColor": "FF0000", "bodyOverlayColor": "FFFFFF",
   "bodyGlossiness": 0.9, "bodyReflectionGlossiness": 0.4, "bodyMetallic": 0.3,
   "bodyOverlayMainTex": "000", "hoodColor": "0000FF", "hoodGlossiness": 0.8, "hoodMetallic": 0.2,
   "roofColor": "not a colour", "roofGlossiness": 0.7, "roofMetallic": 0.1,
   "caliperColor": "FFFF00", "caliperGlossiness": 0.6, "caliperMetallic": 0,
   "rimColor": "FFFFFF", "rimGlossiness": 0.5, "rimMetallic": 1,
   "ledEnabled": 0, "ledColor": "00FFFF", "windowsSidebackColor": "00FF00"},
  {"name": "010", "rimID": "001", "tireID": "010", "camberValue": 0, "suspensionValue": 0,
   "vinylType": "Plain", "bodyColor": "00FF00", "bodyOverlayColor": "FFFFFF",
   "bodyGlossiness": 0, "bodyReflectionGlossiness": 0, "bodyMetallic": 0,
   "bodyOverlayMainTex": "000", "hoodColor": "00FF00", "hoodGlossiness": 0, "hoodMetallic": 0,
   "roofColor": "00FF00", "roofGlossiness": 0, "roofMetallic": 0,
   "caliperColor": "00FF00", "caliperGlossiness": 0, "caliperMetallic": 0,
   "rimColor": "00FF00", "rimGlossiness": 0, "rimMetallic": 0,
   "ledEnabled": 1, "ledColor": "00FF00"}
])";

constexpr const char* kPaints[] = {"carpaint_main", "carpaint_hood", "carpaint_roof",
                                   "carpaint_windows", "carpaint_windows_sideback"};

class GarageCarOfferTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    // The showroom car with a painted body: one renderer over the paint materials.
    std::string car = ShowroomCarTemplate({"010"});
    std::string materials;
    for (const char* m : kPaints)
      materials +=
          std::string(materials.empty() ? "" : ", ") + R"({"asset": "CarMaterials/)" + m + R"("})";
    const std::string body = R"({"name": "Body", "components": [{"type": "MeshRenderer",
      "fields": {"materials": [)" +
                             materials + R"(]}}]}, {"name": "Driver"})";
    car.replace(car.find(R"({"name": "Driver"})"), std::string(R"({"name": "Driver"})").size(),
                body);
    assets_.Resource("CarPrefabs/010_Car", car);
    assets_.Resource("Offers/modifiedCars", kOffers);
    assets_.Use();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("citydrive-garage-offer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    Prefs::UseMemory();
    std::filesystem::remove_all(dataDir_);
    GarageWorld::TearDown();
  }

  static Ref<Material> Paint(const Ref<GameObject>& car, int slot) {
    const auto body = car->transform().Find("Body");
    return body->gameObject().GetComponent<Renderer>()->sharedMaterials()[slot];
  }
  static Ref<GameObject> WindowCar(CarOffer& offer) {
    const auto stock = offer.showroom->GetComponentInChildren<StockCarProperties>();
    return stock ? Ref<GameObject>(stock->gameObject()) : Ref<GameObject>();
  }

  std::filesystem::path dataDir_;
};

}  // namespace

TEST_F(GarageCarOfferTest, TheWindowDressesItsOwnCarAndTheGrantWritesTheLookForAfterARestart) {
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(CarOffer::Instance);
  CarOffer& offer = *CarOffer::Instance;
  const auto led = Resources::Load<Material>("CarMaterials/carled");
  const Color ledBefore = led->color();
  const Color sharedBody = Resources::Load<Material>("CarMaterials/carpaint_main")->color();
  const Color sharedRoof = Resources::Load<Material>("CarMaterials/carpaint_roof")->color();

  const Color storedRoof = Saved::Get(keys::car::CurrentRoofColor.For("010"));

  garage.ShowOffer();
  ASSERT_TRUE(offer.showroom);
  Runtime::RunFrames(1, kFrame);
  EXPECT_FALSE(garage.cars[0]->activeSelf());
  EXPECT_FALSE(garage.uiRootObject->activeSelf());
  const Ref<GameObject> shown = WindowCar(offer);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->GetComponent<CarCollision>());
  EXPECT_EQ(Paint(shown, 0)->name(), "carpaint_main (Instance)") << "its own copy";
  EXPECT_EQ(Paint(shown, 0)->color(), Color::red) << "the first entry for the car";
  EXPECT_EQ(Paint(shown, 1)->color(), Color::blue);
  EXPECT_FLOAT_EQ(Paint(shown, 0)->GetFloat("_Glossiness"), 0.9f);
  EXPECT_EQ(Paint(shown, 2)->color(), sharedRoof) << "a colour that does not parse is skipped";
  EXPECT_EQ(Paint(shown, 3)->color(), Color::green) << "the side tint stands in for the front";
  EXPECT_EQ(Paint(shown, 4)->color(), Color::green);
  EXPECT_EQ(led->color(), ledBefore) << "LEDs off: the LED colour is not previewed";
  EXPECT_EQ(Paint(garage.cars[0], 0)->color(), sharedBody) << "the garage's car keeps its paint";

  offer.BuyBtn();
  Runtime::RunFrames(3, kFrame);
  EXPECT_FALSE(offer.showroom) << "the grant closes the window";
  EXPECT_TRUE(garage.cars[0]->activeSelf());
  EXPECT_TRUE(garage.uiRootObject->activeSelf());
  EXPECT_EQ(Paint(garage.cars[0], 0)->color(), Color::red) << "the garage's car wears it at once";
  namespace car = keys::car;
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  EXPECT_EQ(Saved::Get(car::CarLedEnabled.For("010")), 0);
  EXPECT_EQ(Saved::Get(car::CurrentCarLedColor.For("010")), Color::cyan) << "written all the same";
  EXPECT_EQ(Saved::Get(car::CurrentWindowColor.For("010")), Color::green);
  EXPECT_EQ(Saved::Get(car::CurrentRoofColor.For("010")), storedRoof) << "not parsed: not written";
  EXPECT_FALSE(garage.showOfferBtnObj->activeSelf()) << "one version per car";

  Prefs::Close();  // killed after the purchase
  Runtime::Reset();
  TheManager::ResetForTests();
  assets_.Use();
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  Open();
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  EXPECT_EQ(Saved::Get(car::CurrentBodyColor.For("010")), Color::red);
  EXPECT_EQ(Saved::Get(car::CurrentRimID.For("010")), "001");
  EXPECT_EQ(TheManager::carMainMaterial->color(), Color::red) << "the stored look is on the car";
  Prefs::Close();
}

TEST_F(GarageCarOfferTest, ClosingTheWindowBringsTheGarageBackAndTheLedColour) {
  MainGarageManager& garage = Open();
  CarOffer& offer = *CarOffer::Instance;
  const auto led = Resources::Load<Material>("CarMaterials/carled");
  const Color ledBefore = led->color();
  offer.modifiedCars = std::string(kOffers).replace(std::string(kOffers).find("\"ledEnabled\": 0"),
                                                    15, "\"ledEnabled\": 1");
  garage.ShowOffer();
  ASSERT_TRUE(offer.showroom);
  EXPECT_EQ(led->color(), Color::cyan) << "LEDs on: previewed on the shared LED material";
  offer.BackBtn();
  Runtime::RunFrames(1, kFrame);
  EXPECT_FALSE(offer.showroom);
  EXPECT_EQ(led->color(), ledBefore);
  EXPECT_TRUE(garage.cars[0]->activeSelf());
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 0);
}

}  // namespace game::tests
