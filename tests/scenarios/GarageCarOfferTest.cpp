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

// The first entry wins over the second for the same car; its wheels are not the car's stock
// ones, its roof colour does not parse, only the side and rear tint is given, and its LEDs are
// off. The third is the version of a car the garage does not show.
constexpr const char* kOffers = R"([
  {"name": "010", "rimID": "002", "tireID": "020", "camberValue": -2, "suspensionValue": -0.05,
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
   "ledEnabled": 1, "ledColor": "00FF00"},
  {"name": "020", "rimID": "002", "tireID": "020", "camberValue": 5, "suspensionValue": 0.1,
   "vinylType": "Plain", "bodyColor": "0000FF", "bodyOverlayColor": "FFFFFF",
   "bodyGlossiness": 0, "bodyReflectionGlossiness": 0, "bodyMetallic": 0,
   "bodyOverlayMainTex": "000", "hoodColor": "0000FF", "hoodGlossiness": 0, "hoodMetallic": 0,
   "roofColor": "0000FF", "roofGlossiness": 0, "roofMetallic": 0,
   "caliperColor": "0000FF", "caliperGlossiness": 0, "caliperMetallic": 0,
   "rimColor": "0000FF", "rimGlossiness": 0, "rimMetallic": 0,
   "ledEnabled": 0, "ledColor": "0000FF"}
])";

constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";

// Builds the smallest part a wheel can be fitted with: one named object carrying its number and a
// price, without a mesh. The number is written as a string, so "002" keeps its leading zeros and
// matches the offer's rimID.
std::string PartTemplate(const std::string& name, const std::string& partNo) {
  return R"({"kind": "template", "root": {"name": ")" + name +
         R"(", "components": [{"type": "PartProperties", "fields": {"partNo": ")" + partNo +
         R"(", "price": 1000}}]}})";
}

// The active wheel parts on one anchor of the car on show, by the start of their names.
int OnWheel(const MainGarageManager& mg, int wheel, const std::string& prefix) {
  // Looks at direct children of the anchor and skips hidden ones. Matching by prefix lets "Rim"
  // count rims of any number while "Rim002" counts one kind, and ignores anything added after the
  // name.
  int n = 0;
  const Transform& anchor = mg.currentPartKeeper->wheelPositions[wheel]->transform();
  for (int k = 0; k < anchor.childCount(); ++k)
    if (GameObject& child = anchor.GetChild(k)->gameObject();
        child.activeSelf() && child.name().starts_with(prefix))
      ++n;
  return n;
}

// The order here is the slot order on the body's renderer, so Paint(car, 2) is the roof and
// Paint(car, 4) the side and rear windows.
constexpr const char* kPaints[] = {"carpaint_main", "carpaint_hood", "carpaint_roof",
                                   "carpaint_windows", "carpaint_windows_sideback"};

// Sets up a garage that sells one car, "010", whose body carries the five paint materials,
// together with the offers and the wheel parts they name. Car "020" has an offer but no place in
// the garage, which is what the last test relies on. The directory on disk is prepared for each
// test, but a test has to open the store there itself.
class GarageCarOfferTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    // The showroom car with a painted body: one renderer over the paint materials.
    std::string car = ShowroomCarTemplate({"010"});
    // Builds the inside of a JSON array, putting a comma before each entry except the first.
    std::string materials;
    for (const char* m : kPaints)
      materials +=
          std::string(materials.empty() ? "" : ", ") + R"({"asset": "CarMaterials/)" + m + R"("})";
    const std::string body = R"({"name": "Body", "components": [{"type": "MeshRenderer",
      "fields": {"materials": [)" +
                             materials + R"(]}}]}, {"name": "Driver"})";
    // Puts the body in by replacing the driver's entry with the body followed by the same driver.
    // The searched text must match the car template character for character; if it is not found,
    // replace throws std::out_of_range and the setup fails.
    car.replace(car.find(R"({"name": "Driver"})"), std::string(R"({"name": "Driver"})").size(),
                body);
    assets_.Resource("CarPrefabs/010_Car", car);
    assets_.Resource("Offers/modifiedCars", kOffers);
    assets_.Resource("Wheels/Rims/001", PartTemplate("Rim001", "001"));
    assets_.Resource("Wheels/Rims/002", PartTemplate("Rim002", "002"));
    assets_.Resource("Wheels/Tires/Standard/020_Tire", PartTemplate("Tire020", "020"));
    // Comes after the last resource is added, and is needed again whenever a test resets the
    // runtime.
    assets_.Use();
    // The process id keeps tests running at the same time in separate processes out of each
    // other's store.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("citydrive-garage-offer-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so no old purchase is
    // found.
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    // Moves the store off the disk before its directory is deleted, which also covers a test that
    // stopped early with the store still open.
    Prefs::UseMemory();
    std::filesystem::remove_all(dataDir_);
    GarageWorld::TearDown();
  }

  // Reads the shared materials, because asking a renderer for its own materials would create
  // copies and spoil the check of who owns one.
  static Ref<Material> Paint(const Ref<GameObject>& car, int slot) {
    const auto body = car->transform().Find("Body");
    return body->gameObject().GetComponent<Renderer>()->sharedMaterials()[slot];
  }
  // Finds the window's copy by its stock properties somewhere below the showroom, and returns an
  // empty reference if there is none.
  static Ref<GameObject> WindowCar(CarOffer& offer) {
    const auto stock = offer.showroom->GetComponentInChildren<StockCarProperties>();
    return stock ? Ref<GameObject>(stock->gameObject()) : Ref<GameObject>();
  }

  std::filesystem::path dataDir_;
};

}  // namespace

TEST_F(GarageCarOfferTest, TheWindowDressesItsOwnCarAndTheGrantWritesTheLookForAfterARestart) {
  // Opened on disk before the garage, so that what the garage reads and the purchase writes goes
  // to the store that is reopened later.
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(CarOffer::Instance);
  CarOffer& offer = *CarOffer::Instance;
  const auto led = Resources::Load<Material>("CarMaterials/carled");
  // The colours are taken before the window opens; they are what the shared materials must still
  // hold while the copy is being dressed.
  const Color ledBefore = led->color();
  const Color sharedBody = Resources::Load<Material>("CarMaterials/carpaint_main")->color();
  const Color sharedRoof = Resources::Load<Material>("CarMaterials/carpaint_roof")->color();

  // The roof colour in the offer cannot be parsed, so the purchase must leave this value as it is,
  // whatever it is.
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
  // Red is FF0000 from the first entry for "010"; the second entry for the same car would give
  // green.
  EXPECT_EQ(Paint(shown, 0)->color(), Color::red) << "the first entry for the car";
  EXPECT_EQ(Paint(shown, 1)->color(), Color::blue);
  EXPECT_FLOAT_EQ(Paint(shown, 0)->GetFloat("_Glossiness"), 0.9f);
  EXPECT_EQ(Paint(shown, 2)->color(), sharedRoof) << "a colour that does not parse is skipped";
  // The offer gives a tint for the side and rear windows but none for the front, and slot 3 is the
  // front.
  EXPECT_EQ(Paint(shown, 3)->color(), Color::green) << "the side tint stands in for the front";
  EXPECT_EQ(Paint(shown, 4)->color(), Color::green);
  EXPECT_EQ(led->color(), ledBefore) << "LEDs off: the LED colour is not previewed";
  EXPECT_EQ(Paint(garage.cars[0], 0)->color(), sharedBody) << "the garage's car keeps its paint";

  offer.BuyBtn();
  // The purchase is not checked straight after the button but a few frames later, which gives the
  // grant time to arrive.
  Runtime::RunFrames(3, kFrame);
  EXPECT_FALSE(offer.showroom) << "the grant closes the window";
  EXPECT_TRUE(garage.cars[0]->activeSelf());
  EXPECT_TRUE(garage.uiRootObject->activeSelf());
  EXPECT_EQ(Paint(garage.cars[0], 0)->color(), Color::red) << "the garage's car wears it at once";
  namespace car = keys::car;
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  EXPECT_EQ(Saved::Get(car::CarLedEnabled.For("010")), 0);
  // 00FFFF is cyan. The preview skips the colour while the LEDs are off, but the record keeps it
  // along with the disabled flag.
  EXPECT_EQ(Saved::Get(car::CurrentCarLedColor.For("010")), Color::cyan) << "written all the same";
  EXPECT_EQ(Saved::Get(car::CurrentWindowColor.For("010")), Color::green);
  EXPECT_EQ(Saved::Get(car::CurrentRoofColor.For("010")), storedRoof) << "not parsed: not written";
  EXPECT_FALSE(garage.showOfferBtnObj->activeSelf()) << "one version per car";

  // The order imitates a new process: the store is closed, the scene and the static state are
  // dropped, the test assets are put back, and the same directory is opened before the garage
  // loads. Without clearing TheManager, a look left in memory could pass for one read from disk.
  Prefs::Close();  // killed after the purchase
  Runtime::Reset();
  TheManager::ResetForTests();
  assets_.Use();
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  Open();
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  EXPECT_EQ(Saved::Get(car::CurrentBodyColor.For("010")), Color::red);
  EXPECT_EQ(Saved::Get(car::CurrentRimID.For("010")), "002");
  EXPECT_EQ(TheManager::carMainMaterial->color(), Color::red) << "the stored look is on the car";
  Prefs::Close();
}

TEST_F(GarageCarOfferTest, ClosingTheWindowBringsTheGarageBackAndTheLedColour) {
  MainGarageManager& garage = Open();
  CarOffer& offer = *CarOffer::Instance;
  const auto led = Resources::Load<Material>("CarMaterials/carled");
  const Color ledBefore = led->color();
  // Replaces the 15 characters of the first match, which lies in the first entry, the one that
  // counts for "010". It has to happen before ShowOffer for the window to use the changed text.
  offer.modifiedCars = std::string(kOffers).replace(std::string(kOffers).find("\"ledEnabled\": 0"),
                                                    15, "\"ledEnabled\": 1");
  garage.ShowOffer();
  ASSERT_TRUE(offer.showroom);
  // The preview changes the material that other LED users share instead of a copy, so closing the
  // window has to put the colour back.
  EXPECT_EQ(led->color(), Color::cyan) << "LEDs on: previewed on the shared LED material";
  offer.BackBtn();
  Runtime::RunFrames(1, kFrame);
  EXPECT_FALSE(offer.showroom);
  EXPECT_EQ(led->color(), ledBefore);
  EXPECT_TRUE(garage.cars[0]->activeSelf());
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 0);
}

// The bought version's wheels are the ones the rim menu knows: it opens on the version's rim,
// and back leaves one set of four rims and four tyres.
TEST_F(GarageCarOfferTest, AfterTheVersionIsBoughtBackFromTheRimMenuLeavesOneSetOfWheels) {
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(CarOffer::Instance);
  garage.ShowOffer();
  CarOffer::Instance->BuyBtn();
  Runtime::RunFrames(3, kFrame);
  ASSERT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  // The two rim counts work together: one rim of any kind and one of the wanted kind means that
  // the single rim is the right one. A new set fitted over the old one would give two.
  auto oneSet = [&](const char* rim) {
    for (int wheel = 0; wheel < 4; ++wheel) {
      EXPECT_EQ(OnWheel(garage, wheel, "Rim"), 1) << wheel;
      EXPECT_EQ(OnWheel(garage, wheel, rim), 1) << wheel;
      EXPECT_EQ(OnWheel(garage, wheel, "Tire"), 1) << wheel;
    }
  };
  oneSet("Rim002");
  EXPECT_EQ(TheManager::currentRimID, "002");
  // Closed first because the celebration is showing over the menu whose buttons are clicked next.
  ASSERT_TRUE(Click(std::string(kScreen) + "PurchasedCar/Pivot/CloseButton"));  // the celebration
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/RimsButton"));
  // The index starts at zero, so 1 is the second rim, "002", after "001".
  EXPECT_EQ(garage.currentArrayNumber, 1) << "the menu opens on the version's rim";
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  Runtime::RunFrames(2, kFrame);
  oneSet("Rim002");
}

// A version delivered for a car the garage does not show (a restore, a purchase delivered again
// at start) writes that car's record and leaves the car on show as it was.
TEST_F(GarageCarOfferTest, AVersionGrantedForACarNotOnShowChangesOnlyItsRecord) {
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(CarOffer::Instance);
  // The look and the rim on show are noted before the grant, since both must come through it
  // unchanged.
  const Color shownBody = Paint(garage.cars[0], 0)->color();
  const std::string shownRim = TheManager::currentRimID;
  // Calls the grant directly, without opening the window, as a delivery outside the shop would.
  // The third offer supplies the look: blue paint and rim "002".
  CarOffer::Instance->ModifiedCarBought("020");
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(Saved::Get(keys::car::CurrentBodyColor.For("020")), Color::blue);
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("020")), "002");
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("020")), 1);
  EXPECT_EQ(Paint(garage.cars[0], 0)->color(), shownBody);
  EXPECT_EQ(TheManager::currentRimID, shownRim);
  // The granted rim must not appear on any of the four anchors, because they belong to the car on
  // show.
  for (int wheel = 0; wheel < 4; ++wheel) EXPECT_EQ(OnWheel(garage, wheel, "Rim002"), 0);
}

}  // namespace game::tests
