// A street show as the player plays it: the car starts in the arena, the pedal drives it
// through the line of score boxes to the target, which finishes the run once; the hit popup's
// running sums and colours; a target of 0; and the timer running out.
#include <gtest/gtest.h>

#include <cmath>

#include "challenges/CheckpointCourse.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/TimerObject.h"
#include "platform/math/Color.h"
#include "platform/physics/Collider.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

// Checks scoring, finish and failure of a street show through the menu controller that the base
// fixture shares as menu_. StartAt begins a run; after it a test either holds the pedal and lets
// the car hit boxes, or calls StreetShowPointUp and StreetShowPointDown itself to fix the order
// and timing of the hits. Two totals are followed side by side: the run's points with their label
// and slider, and the popup's short-lived sum.
class CityStreetShowTest : public CityChallengeRun {
 protected:
  // Looks at direct children of the arena alone, so a box drops out of the count once it is gone;
  // tests compare counts from before and after a drive.
  int BoxesLeft(const char* tag) const {
    int n = 0;
    for (int k = 0; k < menu_->streetShowParent->transform().childCount(); ++k)
      if (menu_->streetShowParent->transform().GetChild(k)->gameObject().CompareTag(tag)) ++n;
    return n;
  }
  void ExpectPopup(const std::string& text, const Color& color) {
    EXPECT_TRUE(Shown(menu_->smashPointParent));
    EXPECT_EQ(menu_->smashPointLabel->text, text);
    EXPECT_EQ(menu_->smashPointLabel->color, color) << text;
  }
  void ExpectPoints(const std::string& text, const Color& color, float slider) {
    EXPECT_EQ(menu_->streetShowCurrentPointsLabel->text, text);
    EXPECT_EQ(menu_->streetShowCurrentPointsLabel->color, color) << text;
    EXPECT_FLOAT_EQ(menu_->streetShowSlider->value(), slider) << text;
  }
};

TEST_F(CityStreetShowTest, DrivingThroughTheScoreBoxesReachesTheTargetAndFinishesOnce) {
  Saved::Set(keys::Cash, 1000);
  StartAt("StreetShow", "3", "STREET-X");
  ASSERT_TRUE(menu_->streetShowParent);
  const auto start = menu_->streetShowParent->GetComponent<CheckPointKeeper>()->checkpoints[0];
  EXPECT_LT(std::abs(CarAt().z - start->transform().position().z), 1.0f) << "on the arena's start";
  EXPECT_EQ(menu_->streetShowRequiredPointsLabel->text, "1,000");
  EXPECT_EQ(menu_->streetShowTimerLabel->text, "01:00:00");
  EXPECT_TRUE(Shown(menu_->extraTimeSmashButton));
  EXPECT_EQ(menu_->extraTimeSmashDiamondLabel->text, "1");
  const int boxes = BoxesLeft("pointbox"), penalties = BoxesLeft("antibox");

  Press(kGas, true);
  // Waits for any end of the run, at most 1800 frames or 30 s, so a failed run gets to the outcome
  // check below without using up the wait.
  ASSERT_TRUE(StepUntil([&] { return !Running(); }, 60 * 30))
      << "points " << menu_->smashPoints << " car at z " << CarAt().z;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  // Three boxes make 900 and leave the run going; the total is not cut to the target, so the
  // fourth leaves 1200.
  EXPECT_EQ(menu_->smashPoints, 1200) << "the fourth box of 300 reaches 1000";
  Step(2);
  EXPECT_EQ(BoxesLeft("pointbox"), boxes - 4);
  EXPECT_EQ(BoxesLeft("antibox"), penalties) << "the line misses the penalty boxes";
  EXPECT_EQ(Saved::Get(keys::Cash), 1500);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("StreetShow", "3")), 1);

  // Boxes after the target still count but finish nothing again.
  menu_->StreetShowPointUp(300);
  menu_->StreetShowPointUp(300);
  EXPECT_EQ(menu_->smashPoints, 1800);
  // Ten more frames give a second payment time to show; cash, wins and level must stay as the
  // first finish left them.
  Step(10);
  EXPECT_EQ(Saved::Get(keys::Cash), 1500);
  EXPECT_EQ(Saved::Get(keys::TotalWin), 1);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("StreetShow", "3")), 1);
}

TEST_F(CityStreetShowTest, ThePopupSumsHitsWithinTwoSecondsInGreenOrRed) {
  StartAt("StreetShow", "2", "STREET-X");
  menu_->StreetShowPointDown(300);  // a penalty first: red, below zero, an empty slider
  ExpectPopup("Smash:  -300", Color::red);
  ExpectPoints("-300", Color::red, 0);
  // One second passes, inside the popup's two, so the +300 joins the -300 and the sum is 0. At 0
  // the popup is red while the points label is green: the two colour rules differ at that value.
  Step(60);
  menu_->StreetShowPointUp(300);  // back to exactly 0 within 2 s: still red, no plus
  ExpectPopup("Smash:  0", Color::red);
  ExpectPoints("0", Color::green, 0);
  Step(125);
  EXPECT_FALSE(Shown(menu_->smashPointParent)) << "2 s without a hit closes the popup";
  EXPECT_EQ(menu_->tempSmashPoints, 0);

  menu_->StreetShowPointUp(300);
  Step(30);
  menu_->StreetShowPointUp(300);
  ExpectPopup("Smash:  +600", Color::green);
  ExpectPoints("600", Color::green, 0.6f);
  Step(60);
  // Popup and run agree here because both began this part at 0: 300 + 300 - 300 leaves 300, and
  // 300 of 1000 puts the slider at 0.3.
  menu_->StreetShowPointDown(300);
  ExpectPopup("Smash:  +300", Color::green);
  ExpectPoints("300", Color::green, 0.3f);
  EXPECT_TRUE(Running());
}

TEST_F(CityStreetShowTest, ATargetOfZeroShowsAnEmptySliderAndTheFirstHitFinishes) {
  Starter("StreetShow", "1")->requiredPointsToComplete = 0;
  StartAt("StreetShow", "1", "STREET-X");
  EXPECT_EQ(menu_->streetShowRequiredPointsLabel->text, "0");
  menu_->StreetShowPointDown(300);
  EXPECT_EQ(menu_->streetShowSlider->value(), 0) << "0, not the NaN of 0 / 0";
  EXPECT_TRUE(Running()) << "-300 is short of 0";
  // -300 + 300 is 0, which meets a target of 0: reaching the target exactly is enough to win.
  menu_->StreetShowPointUp(300);
  EXPECT_FALSE(std::isnan(menu_->streetShowSlider->value()));
  EXPECT_EQ(menu_->streetShowSlider->value(), 0);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
}

TEST_F(CityStreetShowTest, TheTimerRunningOutFailsAndTheBoxesStopScoring) {
  TheManager::currentNitroLevel = 1;  // no nitro-for-a-video offer: straight to the buttons
  StartAt("StreetShow", "4", "STREET-X");
  ASSERT_TRUE(menu_->timerClass);
  // Shorter than one frame of 1/60 s, about 0.0167 s, so the single step that follows uses up the
  // time.
  menu_->timerClass->time = 0.004f;
  Step(1);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Failed);
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->finalButtonsParent); }, 60 * 6));
  // Boxes still in the arena must have their colliders off, so that a car rolling on after the
  // failure cannot set off a hit.
  for (int k = 0; k < menu_->streetShowParent->transform().childCount(); ++k) {
    GameObject& child = menu_->streetShowParent->transform().GetChild(k)->gameObject();
    if (child.CompareTag("pointbox") || child.CompareTag("antibox")) {
      EXPECT_FALSE(child.GetComponent<Collider>()->enabled()) << child.name();
    }
  }
}

}  // namespace game::tests
