// The drag strip in the city: the race forces manual gears and gives the player's own shifting
// back when it ends; each up-shift is rated by the engine speed and the rating hides after 1 s;
// the car runs the strip on the drag pedal and reaching the last gate wins, since a strip asks
// for no points.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

class CityDragRaceTest : public CityChallengeRun {
 protected:
  void StartRace() {
    Saved::Set(keys::CurrentGearShiftingType, 0);  // the player drives automatic
    menu_->AutomaticShiftingButton();
    DriveInAndStart(Starter("DragRace", "0"), "DRAG RACE");
    UntilGo();
  }
  void ShiftAt(float fill) {
    menu_->ShiftingBar->GetComponent<Sprite>()->set_fillAmount(fill);
    menu_->GearUp();
  }
  void UntilGear(int gear) {
    ASSERT_TRUE(
        StepUntil([&] { return car_->currentGear() == gear && !car_->changingGear(); }, 120))
        << "in gear " << car_->currentGear();
  }
};

TEST_F(CityDragRaceTest, TheRaceShiftsByHandRatesEachShiftAndEndsAtTheLastGate) {
  StartRace();
  EXPECT_FALSE(VehicleSettings::automaticGear);
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 1);
  EXPECT_EQ(Saved::Get(keys::LastDragRace), 1);
  EXPECT_EQ(Saved::Get(keys::TempCurrentGearShiftingType), 0);
  EXPECT_TRUE(Shown(menu_->manualGearShiftingParentDrag));
  EXPECT_FALSE(Shown(menu_->manualGearShiftingParent));
  EXPECT_FALSE(Shown(menu_->handBrakeButton));
  ASSERT_EQ(menu_->checkpoints.size(), 3u);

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

  // The drag pedal is held for the player: the car runs the strip to its last gate.
  ASSERT_TRUE(
      StepUntil([&] { return menu_->runOutcome != MenuController::RunOutcome::Running; }, 60 * 40))
      << "gates passed: " << menu_->driftCurrentCheckpointLabel->text;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(menu_->driftCurrentCheckpointLabel->text, "2");
  EXPECT_TRUE(VehicleSettings::automaticGear) << "the player's own shifting is back";
  EXPECT_EQ(Saved::Get(keys::CurrentGearShiftingType), 0);
  EXPECT_EQ(Saved::Get(keys::LastDragRace), 0);
  EXPECT_FALSE(Shown(menu_->ShiftingParent));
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
  menu_->LeaveButton();
  Step(30);
  EXPECT_TRUE(VehicleSettings::automaticGear);
  EXPECT_FALSE(menu_->dragParent);
}

}  // namespace game::tests
