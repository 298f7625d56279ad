#pragma once
// The garage scene over a small, known row of cars: the game's own MainGarage and SceneLoader
// scenes and garage clips, with car templates, materials and wheels written for the test, so
// prices, order and projector sizes are the test's to choose.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CarComponents.h"
#include "core/SceneLoaderManager.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "garage/MainGarageManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/input/WidgetPress.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/PlayerPress.h"
#include "tests/garage/GarageTest.h"
#include "tests/scenarios/GarageScratchAssets.h"

namespace game::tests {

// Every stored key with its value, to show that a step stored nothing.
inline std::map<std::string, std::string> StoredValues() {
  std::map<std::string, std::string> all;
  for (const PrefEntry& e : Prefs::Entries()) all[e.key] = FormatPrefValue(e.value);
  return all;
}

struct ShowroomCar {
  std::string id;
  int price = 0;
  bool diamondPrice = false;
  bool realPrice = false;
  float priceUSD = 0;
  float shadowSize = 2;  // the shadow projector's orthographic size
  int level = 1;         // required level: the customisation prices scale with it
};

inline std::string ShowroomCarTemplate(const ShowroomCar& car) {
  const std::string b = car.diamondPrice ? "true" : "false";
  const std::string r = car.realPrice ? "true" : "false";
  std::string wheels, anchors, colliders;
  const char* corners[] = {"FL", "FR", "RL", "RR"};
  const float xs[] = {-0.8f, 0.8f, -0.8f, 0.8f};
  const float zs[] = {1.3f, 1.3f, -1.3f, -1.3f};
  for (int k = 0; k < 4; ++k) {
    const std::string c = corners[k];
    const std::string at = "[" + std::to_string(xs[k]) + ", 0.35, " + std::to_string(zs[k]) + "]";
    anchors += std::string(k ? ", " : "") + R"({"name": "Wheel)" + c +
               R"(", "transform": {"position": )" + at + "}}";
    colliders +=
        std::string(k ? ", " : "") + R"({"name": ")" + c + R"(", "transform": {"position": )" + at +
        R"(}, "components": [{"type": "WheelCollider", "fields": {"radius": 0.33, "suspensionDistance": 0.2}}]})";
    wheels += std::string(k ? ", " : "") + "\"Parts/Wheel" + c + "\"";
  }
  return R"({"kind": "template", "root": {"name": ")" + car.id + R"(_Car", "components": [
    {"type": "RigidBody", "fields": {"mass": 1200}},
    {"type": "VehicleController", "fields": {"FrontLeftWheel": {"collider": "Wheels/FL"},
      "FrontRightWheel": {"collider": "Wheels/FR"}, "RearLeftWheel": {"collider": "Wheels/RL"},
      "RearRightWheel": {"collider": "Wheels/RR"}}},
    {"type": "StockCarProperties", "fields": {"carID": ")" +
         car.id + R"(", "price": )" + std::to_string(car.price) + R"(, "diamondPrice": )" + b +
         R"(, "realPrice": )" + r + R"(, "priceUSD": )" + std::to_string(car.priceUSD) +
         R"(, "requiredLevel": )" + std::to_string(car.level) +
         R"(, "stockColor": [0.8, 0.1, 0.1, 1], "stockWindowColor": [0.1, 0.1, 0.1, 0.6],
         "stockRimID": "001", "stockTireSizeID": "010", "stockBodySoftness": 0.5, "headLensStrenght": 1,
         "driverObj": "Driver", "offerPoint": "OfferPoint"}},
    {"type": "CarKeeper", "fields": {"shadowProjector": "Shadow"}},
    {"type": "PartKeeperSimple", "fields": {"partsParentPosition": "Parts", "wheelPositions": [)" +
         wheels + R"(]}},
    {"type": "LensFlaresArray", "fields": {"brakelights": "Lights/Brake", "headlights": "Lights/Head",
      "reverselights": "Lights/Reverse", "indicators": "Lights/Indicators", "backlights": "Lights/Back"}},
    {"type": "CarCollision"}],
   "children": [
    {"name": "Shadow", "components": [{"type": "Projector", "fields": {"orthographic": true, "orthographicSize": )" +
         std::to_string(car.shadowSize) + R"(}}]},
    {"name": "Parts", "children": [)" +
         anchors + R"(]},
    {"name": "Wheels", "children": [)" +
         colliders + R"(]},
    {"name": "Lights", "children": [{"name": "Brake"}, {"name": "Head"}, {"name": "Reverse"},
      {"name": "Indicators"}, {"name": "Back"}]},
    {"name": "Driver"}, {"name": "OfferPoint", "transform": {"position": [0, 1.6, 0]}},
    {"name": "Engine", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]}]}})";
}

class GarageWorld : public GarageTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kCars = "UI Root/ScreenRatioPivot/MainMenu/MainButtons/CarsMenu/";

  void SetUp() override {
    GarageTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterDrivingComponents();
    RegisterGarageComponents();
    RegisterCustomisationComponents();
  }

  // The row of cars; call before Open. Without `readable` the storage probe finds nothing.
  void WriteContent(const std::vector<ShowroomCar>& cars, bool readable = true) {
    assets_.GameScene("MainGarage");
    assets_.GameScene("SceneLoader");
    assets_.MarkerScene("Freeroam");
    assets_.GameResource("Sounds/Garage/Intro");
    assets_.GameResource("Sounds/Garage/Loop");
    for (const char* resource :
         {"Sounds/Garage/CarPurchased", "MenuObjects/MapCard", "MapObjects/010", "MapObjects/020",
          "MenuObjects/CarOfferWindow", "MenuObjects/SelectorDot", "Audios/GeneralClick",
          "Models/Garage/Room", "Models/Garage/Floor", "Models/Garage/Wall"})
      assets_.GameResource(resource);
    assets_.Resource("Offers/modifiedCars", "[]");  // no offers unless a test writes some
    if (readable) assets_.GameResource("Misc/TestObject");
    for (const ShowroomCar& car : cars) {
      assets_.Resource("CarPrefabs/" + car.id + "_Car", ShowroomCarTemplate(car));
      assets_.Resource("BrakeLightMaterials/" + car.id, R"({"kind": "Material"})");
    }
    for (const char* m :
         {"carpaint_main", "carpaint_hood", "carpaint_roof", "carpaint_spoiler", "caliper",
          "carpaint_windows", "carpaint_windows_sideback", "rim", "carled", "tire_side"})
      assets_.Resource(std::string("CarMaterials/") + m, R"({"kind": "Material"})");
    assets_.Resource("Wheels/Rims/001", R"({"kind": "template", "root": {"name": "Rim001"}})");
    assets_.Resource("Wheels/Tires/Standard/010_Tire",
                     R"({"kind": "template", "root": {"name": "Tire010"}})");
    assets_.Resource("Vinyls/Plain/000", R"({"kind": "Texture2D", "width": 4, "height": 4})");
    assets_.Use();
  }

  // Loads the garage as the game's first scene and runs its first frame.
  MainGarageManager& Open() {
    EXPECT_TRUE(SceneManager::LoadFirstScene());
    Runtime::Step(kFrame);
    EXPECT_TRUE(MainGarageManager::Instance);
    return *MainGarageManager::Instance;
  }

  // Another garage entry in the same process, through the transit scene.
  MainGarageManager& Reenter() {
    SceneLoaderManager::LoadThrough("MainGarage");
    Runtime::RunFrames(3, kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainGarage");
    EXPECT_TRUE(MainGarageManager::Instance);
    return *MainGarageManager::Instance;
  }

  // Clicks the widget at a path as a player would: waits up to 0.7 s for it to come within reach
  // (menus slide in), touches it at its centre on screen, then runs a frame. A failure says why a
  // player could not have pressed it.
  static testing::AssertionResult Click(const std::string& path) {
    for (int k = 0; k < 42 && !UI::ReachWidget(path).ok(); ++k) Runtime::Step(kFrame);
    const bool taken = WidgetPress::Send(path, WidgetAction::Click);
    Runtime::Step(kFrame);
    if (taken) return testing::AssertionSuccess();
    return testing::AssertionFailure() << WidgetPress::lastFailure();
  }

  static std::vector<int> ActiveCars(const MainGarageManager& mg) {
    std::vector<int> active;
    for (int k = 0; k < static_cast<int>(mg.cars.size()); ++k)
      if (mg.cars[k] && mg.cars[k]->activeSelf()) active.push_back(k);
    return active;
  }

  ScratchAssets assets_;
};

}  // namespace game::tests
