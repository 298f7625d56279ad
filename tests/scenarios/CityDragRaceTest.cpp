// The drag race is an online event: the room's strip forces manual gears, each up-shift is rated
// by the engine speed and the rating hides after 1 s, and the player's own shifting comes back
// with the next city. Offline no starter, title or set-up leads to it.
#include <gtest/gtest.h>

#include "challenges/EventProperties.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/input/WidgetPress.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

namespace {
constexpr const char* kOnlinePanel =
    "UI Root/ScreenRatioPivot/MainMenu/OnlineModeParent/OnlineModesPivot/";
constexpr float kStep = 1.0f / 30;

bool StepSecondsUntil(const std::function<bool()>& done, float seconds) {
  for (float t = 0; t < seconds; t += kStep) {
    if (done()) return true;
    Runtime::Step(kStep);
  }
  return done();
}
}  // namespace

class CityDragRaceTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    Application::SetInternetReachability(Reachability::ViaLocalArea);
  }
  void TearDown() override {
    Application::Reset();
    CityWorld::TearDown();
  }
  // From the garage's online panel into the room's drag race, up to the green light.
  void StartRace() {
    Saved::Set(keys::CurrentGearShiftingType, 0);  // the player drives automatic
    ASSERT_TRUE(SceneManager::LoadScene("MainGarage"));
    StepSecondsUntil([] { return bool(MainGarageManager::Instance); }, 1);
    ASSERT_TRUE(MainGarageManager::Instance);
    MainGarageManager::Instance->DriveButton();
    MainGarageManager::Instance->OnlineModeButton();
    Step(1, kStep);
    ASSERT_TRUE(WidgetPress::Send(std::string(kOnlinePanel) + "OnlineDragRaceButton",
                                  WidgetAction::Click));
    ASSERT_TRUE(StepSecondsUntil(
        [] { return MenuController::Instance && MenuController::Instance->dragParent; }, 20))
        << Errors();
    menu_ = MenuController::Instance.get();
    ASSERT_TRUE(StepSecondsUntil([] { return TheManager::vehicleController->canControl; }, 15));
    car_ = TheManager::vehicleController.get();
  }
  void ShiftAt(float fill) {
    menu_->ShiftingBar->GetComponent<Sprite>()->set_fillAmount(fill);
    menu_->GearUp();
  }
  void UntilGear(int gear) {
    ASSERT_TRUE(StepUntil([&] { return car_->currentGear() == gear && !car_->changingGear(); },
                          120))
        << "in gear " << car_->currentGear();
  }
  MenuController* menu_ = nullptr;
  VehicleController* car_ = nullptr;
};

TEST_F(CityDragRaceTest, OfflineNoStarterTitleOrSetUpLeadsToADragRace) {
  EnterCity();
  MenuController& menu = *MenuController::Instance;
  EXPECT_FALSE(Starter("DragRace", "0")) << "the city places no drag starter";
  // An "event" record of the drag kind: the entry keeps the last title and starts nothing.
  menu.eventProperties = Starter("TimeTrial", "3");
  menu.ActivateEventTriggerParent();
  ASSERT_EQ(menu.eventTitleLabel->text, "TIME TRIAL");
  const Ref<GameObject> o = GameObject::Create("DragRecord");
  const auto record = o->AddComponent<EventProperties>();
  record->eventType = "DragRace";
  record->eventNo = "0";
  menu.eventProperties = record;
  menu.ActivateEventTriggerParent();
  EXPECT_EQ(menu.eventTitleLabel->text, "TIME TRIAL");
  menu.StartEvent();
  Step(120);
  EXPECT_NE(menu.runOutcome, MenuController::RunOutcome::Running);
  EXPECT_FALSE(menu.dragParent);
  EXPECT_EQ(Saved::Get(keys::LastDragRace), 0);
}

TEST_F(CityDragRaceTest, TheRoomsRaceShiftsByHandAndRatesEachShift) {
  StartRace();
  EXPECT_FALSE(VehicleSettings::automaticGear);
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 1);
  EXPECT_EQ(Saved::Get(keys::LastDragRace), 1);
  EXPECT_EQ(Saved::Get(keys::TempCurrentGearShiftingType), 0);
  EXPECT_TRUE(Shown(menu_->manualGearShiftingParentDrag));
  EXPECT_FALSE(Shown(menu_->manualGearShiftingParent));
  EXPECT_FALSE(Shown(menu_->handBrakeButton));

  const int gear = car_->currentGear();
  ShiftAt(0.85f);
  EXPECT_TRUE(Shown(menu_->ShiftingText));
  EXPECT_EQ(menu_->ShiftingText->text, "Perfect Shifting");
  EXPECT_EQ(menu_->ShiftingText->color, menu_->_ColorPerfect);
  UntilGear(gear + 1);
  Step(30 - 1);
  ShiftAt(0.5f);  // half a second after the first: the first hide still comes on time
  EXPECT_EQ(menu_->ShiftingText->text, "Early Shifting");
  Step(32);
  EXPECT_FALSE(Shown(menu_->ShiftingText));
  UntilGear(gear + 2);
  menu_->GearDown();
  UntilGear(gear + 1);
  EXPECT_TRUE(Shown(menu_->gearUpButton));
}

TEST_F(CityDragRaceTest, TheUpButtonHidesOnTheWayIntoTopGearAndComesBackOnADownShift) {
  StartRace();
  const int top = car_->totalGears() - 1;
  ASSERT_GE(top, 2);
  while (car_->currentGear() < top - 1) {
    const int next = car_->currentGear() + 1;
    ShiftAt(0.7f);
    UntilGear(next);
  }
  EXPECT_TRUE(Shown(menu_->gearUpButton));
  ShiftAt(0.7f);  // into the top gear
  UntilGear(top);
  EXPECT_FALSE(Shown(menu_->gearUpButton));
  menu_->GearDown();
  EXPECT_TRUE(Shown(menu_->gearUpButton));
}

// Leaving the room brings the player to the garage; the next city gives the shifting back.
TEST_F(CityDragRaceTest, ThePlayersOwnShiftingComesBackWithTheNextCity) {
  StartRace();
  menu_->CancelMultiplayerButton();
  ASSERT_TRUE(StepSecondsUntil(
      [] { return SceneManager::GetActiveScene().name() == "MainGarage"; }, 5));
  EnterCity();
  EXPECT_TRUE(VehicleSettings::automaticGear);
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 0);
  EXPECT_EQ(Saved::Get(keys::LastDragRace), 0);
}

}  // namespace game::tests
