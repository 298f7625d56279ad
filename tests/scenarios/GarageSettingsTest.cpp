// The settings overlay and the garage's other menus, pressed through their widgets: the stored
// options, the view-distance slider and its percentage, the back handler, the first menu and the
// look mode.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageCameras.h"
#include "garage/SliderPercentage.h"
#include "platform/input/WidgetPress.h"
#include "platform/render/CameraEffects.h"
#include "platform/ui/Pointer.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
// Presses the garage's buttons by their widget paths and checks what they leave in the manager's
// fields, in the saved options and on the camera. The fixture writes three cars, Open enters the
// garage, and OpenSettings goes on to press the settings button. Where a result takes time, as
// with the camera's tilt, the test runs the runtime itself before it looks. The slider's text is
// also checked on its own, with no garage.
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kSettings = "UI Root/ScreenRatioPivot/SettingsParent/";
}  // namespace

// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to the even 12 and
// 37.5 up to the even 38. Plain half-up rounding would give 13 for the first.
TEST(SliderPercentageTest, TheValueInHundredthsRoundedHalfToEven) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0, "% 0"}, {0.456f, "% 46"}, {0.125f, "% 12"}, {0.375f, "% 38"}, {1, "% 100"}};
  for (const Case& c : cases) EXPECT_EQ(SliderPercentage::Text(c.value), c.text) << c.value;
}

class GarageSettingsTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010", 0}, {"020", 1200}, {"030", 900}});
  }
  static bool ClickSetting(const std::string& button) { return Click(kSettings + button); }
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used in
  // a function that returns a reference. After a failed press the test therefore goes on with the
  // overlay closed.
  MainGarageManager& OpenSettings() {
    MainGarageManager& mg = Open();
    EXPECT_TRUE(Click(std::string(kScreen) + "TopLeftButtons/SettingsButton"));
    return mg;
  }
};

TEST_F(GarageSettingsTest, EachOptionIsStoredAndColoursItsGroup) {
  MainGarageManager& mg = OpenSettings();
  EXPECT_EQ(mg.currentAltMenu, "SettingsMenu");
  EXPECT_TRUE(mg.settingsParent->activeSelf());
  EXPECT_FALSE(mg.carsMenuParent->activeSelf());
  EXPECT_TRUE(mg.backButtonObject->activeSelf());
  EXPECT_FALSE(mg.topLeftButtonsParent->activeSelf());
  EXPECT_TRUE(mg.blurEffect->enabled());

  // The rows run in order on one garage, and both stored values are checked after each press. A
  // button that wrote into the other group would show up: graphics stays 1 through the three
  // control rows, and controls stays 0 through the two graphics rows.
  struct Case {
    const char* button;
    int controls, graphics;
    // A pointer to member, so that one loop can look up a different button field of the manager
    // for each row.
    Ref<Button> MainGarageManager::*active;
  } cases[] = {
      {"TiltButton", 2, 1, &MainGarageManager::tiltActivateButton},
      {"SteeringButton", 1, 1, &MainGarageManager::steeringactivateButton},
      {"ArrowsButton", 0, 1, &MainGarageManager::arrowsActivateButton},
      {"HighGraphicsButton", 0, 2, &MainGarageManager::highGraphicsButton},
      {"LowGraphicsButton", 0, 0, &MainGarageManager::lowGraphicsButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(ClickSetting(c.button));
    EXPECT_EQ(Saved::Get(keys::CurrentControllerType), c.controls);
    EXPECT_EQ(Saved::Get(keys::CurrentGraphicsLevel), c.graphics);
    EXPECT_EQ((mg.*c.active)->defaultColor(), mg.activeButtonColor);
  }
  // The last presses in the two groups were arrows and low graphics. Tilt and high graphics were
  // lit earlier in the loop, so they show that a new choice takes the colour off the old one.
  EXPECT_EQ(mg.arrowsActivateButton->defaultColor(), mg.activeButtonColor);
  EXPECT_EQ(mg.tiltActivateButton->defaultColor(), mg.deactiveButtonColor);
  EXPECT_EQ(mg.highGraphicsButton->defaultColor(), mg.deactiveButtonColor);

  // Low, then high: the occlusion stays off until the garage is entered again.
  ASSERT_TRUE(ClickSetting("HighGraphicsButton"));
  EXPECT_FALSE(mg.myCamera->GetComponent<AmbientOcclusion>()->enabled());

  ASSERT_TRUE(ClickSetting("MileButton"));
  EXPECT_EQ(Saved::Get(keys::DistanceUnit), "Mile");
  EXPECT_EQ(TheManager::currentDistanceUnit, "MI");
  EXPECT_FLOAT_EQ(mg.mileMultiplier, MainGarageManager::kMileMultiplier);
  EXPECT_EQ(mg.KMHLabels[0]->text, "MPH");
}

TEST_F(GarageSettingsTest, TheViewDistanceSliderStoresItsRangeAndShowsItsPercentage) {
  MainGarageManager& mg = OpenSettings();
  const Ref<Slider> slider = mg.cameraViewDistanceSlider;
  const Ref<Label> percentage = slider->GetComponent<SliderPercentage>()->label;
  // The slider's 0 to 1 is spread evenly over 0.9 to 1.15: 0.456 stores 0.9 + 0.456 * 0.25 =
  // 1.014, while the label shows the slider's own position, 46.
  struct Case {
    float value, stored;
    const char* shown;
  } cases[] = {{0, 0.9f, "% 0"}, {1, 1.15f, "% 100"}, {0.456f, 1.014f, "% 46"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // No frame is run before the checks, so the stored value and the label must both follow within
    // this call.
    slider->set_value(c.value);
    EXPECT_NEAR(Saved::Get(keys::CarViewDistanceMultiplier), c.stored, 1e-5f);
    EXPECT_EQ(percentage->text, c.shown);
  }
}

TEST_F(GarageSettingsTest, BackClosesTheOverlayOntoTheMenuItCameFrom) {
  MainGarageManager& mg = OpenSettings();
  ASSERT_TRUE(ClickSetting("MileButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  EXPECT_EQ(mg.currentAltMenu, "");
  EXPECT_FALSE(mg.settingsParent->activeSelf());
  EXPECT_TRUE(mg.carsMenuParent->activeSelf());
  EXPECT_TRUE(mg.topLeftButtonsParent->activeSelf());
  EXPECT_FALSE(mg.backButtonObject->activeSelf());
  EXPECT_FALSE(mg.blurEffect->enabled());
  // The unit chosen in the overlay has to reach the labels of the menu behind it as well.
  EXPECT_EQ(mg.KMLabels[0]->text, "MI");

  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/DriveButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "TopLeftButtons/SettingsButton"));
  // Shows that the overlay really hid the drive panel; otherwise the check after the back press
  // could pass without anything being restored.
  EXPECT_FALSE(mg.driveParent->activeSelf());
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  EXPECT_TRUE(mg.driveParent->activeSelf()) << "back onto the drive panel";
  EXPECT_FALSE(mg.carsMenuParent->activeSelf());
}

TEST_F(GarageSettingsTest, TheFirstMenuBringsTheCurrentCarBackOnShow) {
  // Owning 020 must not matter: browsing past an owned car does not select it, so 010 is still the
  // car that comes back.
  Saved::Set(keys::CarOwned("020"), 1);
  MainGarageManager& mg = Open();
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  ASSERT_EQ(mg.currentCarID, "030");
  mg.OpenFirstMenu();
  EXPECT_EQ(mg.currentCarID, "010") << "later writes go to the current car, not a browsed one";
  EXPECT_EQ(TheManager::currentCarID, "010");
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{0});
  EXPECT_TRUE(mg.firstMenuParent->activeSelf());
  EXPECT_FALSE(mg.carsMenuParent->activeSelf());

  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/MainMenu/MainButtons/FirstMenu/CarsButton"));
  EXPECT_TRUE(mg.carsMenuParent->activeSelf());
  EXPECT_TRUE(mg.cameraRotateAround->reset);
}

TEST_F(GarageSettingsTest, TheLookModeHandsTheCameraToTheDragAreaAndComesBack) {
  MainGarageManager& mg = Open();
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/LookButton"));
  EXPECT_EQ(mg.currentMenu, "LookCar");
  EXPECT_TRUE(mg.lookMenuParent->activeSelf());
  EXPECT_TRUE(mg.cameraAroundButton->activeSelf());
  EXPECT_FALSE(mg.settingsButton->isEnabled());
  EXPECT_FALSE(mg.rightArrow->isEnabled());

  // A drag down the area tilts the camera up, and no further than its top stop.
  Runtime::RunSeconds(1.2f, kFrame);
  ASSERT_TRUE(UI::Pointer::PressWidget("UI Root/ScreenRatioPivot/CameraAroundButton"));
  // Twenty drags of 60 add up to 1200 downwards, with a frame after each one so that the movement
  // arrives in steps as from a real finger.
  for (int k = 0; k < 20; ++k) {
    UI::Pointer::DragBy({0, -60});
    Runtime::Step(kFrame);
  }
  // The pointer is still held during this second, so the stop has to hold against an unfinished
  // drag and not only after the release.
  Runtime::RunSeconds(1.0f, kFrame);
  UI::Pointer::Release();
  EXPECT_NEAR(mg.cameraRotatePivot->transform().eulerAngles().x, CameraRotateAroundObject::kTopStop,
              0.01f);

  ASSERT_TRUE(Click(std::string(kScreen) + "LookMenu/BackButton"));
  EXPECT_EQ(mg.currentMenu, "Garage");
  EXPECT_FALSE(mg.lookMenuParent->activeSelf());
  EXPECT_TRUE(mg.settingsButton->isEnabled());
  Runtime::RunSeconds(1.2f, kFrame);
  // The angle to identity covers all axes at once and does not jump between 0 and 360 as a single
  // Euler angle can.
  EXPECT_NEAR(
      Quaternion::Angle(mg.cameraRotatePivot->transform().localRotation(), Quaternion::identity), 0,
      0.1f);
}

}  // namespace game::tests
