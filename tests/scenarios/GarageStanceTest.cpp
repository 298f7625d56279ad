// The stance menu through the garage's widgets: the sliders open on the car's camber and height,
// move the wheels every frame (down to the slider's own lowest height), are priced by the car's
// level, store what they show on a confirm and leave the stored stance on the car after back.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TuningStanceSetter.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";

WheelCollider& Wheel(VehicleWheel VehicleController::*wheel) {
  return *(TheManager::vehicleController.get()->*wheel).collider;
}
}  // namespace

TEST(TuningStanceTest, SlidersMapToCamberAndHeightAndBackWithinTheirRange) {
  TuningStanceSetter setter;
  struct Case {
    float slider, camber, height;
  } cases[] = {{0, 0, 0.02f}, {0.5f, 7.5f, 0.12f}, {1, 15, 0.22f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    EXPECT_FLOAT_EQ(setter.Camber(c.slider), c.camber);
    EXPECT_FLOAT_EQ(TuningStanceSetter::Height(c.slider), c.height);
    EXPECT_NEAR(setter.CamberSlider(c.camber), c.slider, 1e-6f);
    EXPECT_NEAR(TuningStanceSetter::HeightSlider(c.height), c.slider, 1e-6f);
  }
  // Outside a slider's range a value opens at the nearer end.
  EXPECT_FLOAT_EQ(setter.CamberSlider(20), 1);
  EXPECT_FLOAT_EQ(setter.CamberSlider(-3), 0);
  EXPECT_FLOAT_EQ(TuningStanceSetter::HeightSlider(0.5f), 1);
  EXPECT_FLOAT_EQ(TuningStanceSetter::HeightSlider(0), 0);
}

class GarageStanceTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    ShowroomCar three{"020", 1200};
    three.level = 3;
    WriteContent({{"010"}, three});
  }
  // With a stance, the garage is entered once more with it stored (the first entry writes the
  // car's stock record).
  MainGarageManager& OpenStance(int car = 0, std::optional<std::pair<float, float>> stance = {}) {
    MainGarageManager* garage = &Open();
    if (stance) {
      Saved::Set(keys::car::CurrentCamberValue.For("010"), stance->first);
      Saved::Set(keys::car::CurrentSuspensionHeightValue.For("010"), stance->second);
      garage = &Reenter();
    }
    MainGarageManager& mg = *garage;
    if (car) {
      EXPECT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
    }
    EXPECT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
    EXPECT_TRUE(
        Click(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/StanceButton"));
    EXPECT_EQ(mg.currentCustomizationMenu, "TuningStance");
    return mg;
  }
  static void Confirm() {
    ASSERT_TRUE(
        Click(std::string(kScreen) + "CustomizationPanel/NormalCustomization/InstallButton"));
    ASSERT_TRUE(Click(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton"));
  }
};

TEST_F(GarageStanceTest, TheStanceIsPricedByTheCarsLevelOnly) {
  Saved::Set(keys::CarOwned("020"), 1);
  struct Case {
    int car;
    int price;
  } cases[] = {{0, 2000}, {1, 18000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    MainGarageManager& mg = OpenStance(c.car);
    EXPECT_EQ(mg.currentCustomizationName, "TUNING STANCE");
    EXPECT_EQ(mg.currentCustomizationPrice, c.price);
    EXPECT_EQ(mg.customizationCostLabel->text, Format(c.price, "n0"));
    EXPECT_TRUE(mg.tuningStanceParent->activeSelf());
  }
}

TEST_F(GarageStanceTest, TheSlidersMoveTheWheelsEveryFrameAndShowTheDrivingHeight) {
  MainGarageManager& mg = OpenStance();
  const float front = TheManager::stockFrontPositionX, rear = TheManager::stockRearPositionX;
  EXPECT_FLOAT_EQ(TheManager::vehicleController->controls().steer, 0) << "wheels straight";
  mg.tuningStanceSetter->camberSlider->set_value(1);
  mg.tuningStanceSetter->heightSlider->set_value(1);
  Runtime::Step(kFrame);
  using VC = VehicleController;
  EXPECT_FLOAT_EQ(Wheel(&VC::FrontLeftWheel).camber, 15);
  EXPECT_NEAR(Wheel(&VC::FrontRightWheel).transform().localPosition().x, front + 0.0375f, 1e-5f);
  EXPECT_NEAR(Wheel(&VC::FrontLeftWheel).transform().localPosition().x, -(front + 0.0375f), 1e-5f);
  EXPECT_NEAR(Wheel(&VC::RearRightWheel).transform().localPosition().x, rear + 0.075f, 1e-5f);
  EXPECT_NEAR(Wheel(&VC::RearLeftWheel).transform().localPosition().x, -(rear + 0.075f), 1e-5f);
  EXPECT_NEAR(Wheel(&VC::RearLeftWheel).suspensionDistance, 0.22f, 1e-6f);

  // The bottom of the slider is the lowest stance, on the garage's car as in the store.
  mg.tuningStanceSetter->heightSlider->set_value(0);
  Runtime::Step(kFrame);
  EXPECT_NEAR(Wheel(&VC::FrontLeftWheel).suspensionDistance, 0.02f, 1e-6f);
  EXPECT_NEAR(mg.tuningStanceSetter->heightValue, 0.02f, 1e-6f);
}

TEST_F(GarageStanceTest, AnUntouchedConfirmStoresTheCurrentStanceWithinTheSliders) {
  struct Case {
    float camber, height;  // stored before
    float storedCamber, storedHeight;
  } cases[] = {{6, 0.12f, 6, 0.12f}, {3, 0.03f, 3, 0.03f}, {20, 0.3f, 15, 0.22f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camber);
    Saved::Set(keys::Cash, 2000);
    Saved::Set(keys::MainGarageOpenedNew, 0);  // no entry prompt over the menus on a reopening
    OpenStance(0, std::pair(c.camber, c.height));
    Confirm();
    EXPECT_EQ(Saved::Get(keys::Cash), 0);
    EXPECT_NEAR(Saved::Get(keys::car::CurrentCamberValue.For("010")), c.storedCamber, 1e-4f);
    EXPECT_NEAR(Saved::Get(keys::car::CurrentSuspensionHeightValue.For("010")), c.storedHeight,
                1e-4f);
  }
}

// A low stance bought earlier: opened twice in one visit, the slider shows it both times and an
// untouched confirm stores it unchanged.
TEST_F(GarageStanceTest, ALowStanceReopensWhereItIsAndAnUntouchedConfirmKeepsIt) {
  Saved::Set(keys::Cash, 2000);
  MainGarageManager& mg = OpenStance(0, std::pair(2.0f, 0.03f));
  using VC = VehicleController;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_NEAR(mg.tuningStanceSetter->heightSlider->value(), 0.05f, 1e-5f);
    Runtime::Step(kFrame);
    EXPECT_NEAR(Wheel(&VC::FrontLeftWheel).suspensionDistance, 0.03f, 1e-6f);
    ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
    Runtime::Step(kFrame);
    EXPECT_NEAR(Wheel(&VC::RearRightWheel).suspensionDistance, 0.03f, 1e-6f);
    ASSERT_TRUE(
        Click(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/StanceButton"));
  }
  Confirm();
  EXPECT_NEAR(Saved::Get(keys::car::CurrentSuspensionHeightValue.For("010")), 0.03f, 1e-5f);
  EXPECT_NEAR(Saved::Get(keys::car::CurrentCamberValue.For("010")), 2, 1e-5f);
}

TEST_F(GarageStanceTest, BackWithoutConfirmingPutsTheStoredStanceBack) {
  MainGarageManager& mg = OpenStance(0, std::pair(4.0f, 0.1f));
  mg.tuningStanceSetter->camberSlider->set_value(1);
  mg.tuningStanceSetter->heightSlider->set_value(1);
  Runtime::Step(kFrame);
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  Runtime::Step(kFrame);
  EXPECT_EQ(mg.currentCustomizationMenu, "Main");
  EXPECT_FALSE(mg.tuningStanceParent->activeSelf());
  using VC = VehicleController;
  EXPECT_FLOAT_EQ(Wheel(&VC::FrontLeftWheel).camber, 4);
  EXPECT_NEAR(Wheel(&VC::RearRightWheel).suspensionDistance, 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(TheManager::vehicleController->controls().steer, -0.5f);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::CurrentCamberValue.For("010")), 4);
}

}  // namespace game::tests
