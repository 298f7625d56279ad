// A parkour as the player plays it: start at the starter, hold the pedal over the gate, the
// ramp and the raised deck, fall back onto the course with the return button (which puts the
// car above the last gate reached and scores no jump), drive on to the last gate; and leaving
// a parkour, which never runs out of time.
#include <gtest/gtest.h>

#include "challenges/CheckpointCourse.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/CarCollision.h"
#include "platform/runtime/Time.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

namespace {
const std::string kReturn = "UI Root/Screen/Challenge/ParkourDashboardParent/ReturnParkourButton";
}  // namespace

class CityParkourTest : public CityChallengeRun {
 protected:
  // Steps through the fall and the landing, true when no jump opened and none was scored.
  bool LandsWithoutAJump() {
    bool jumped = false;
    const float jumpKM = menu_->jumpKM, best = menu_->bestJumpScore;
    const auto& contact = TheManager::carCollision;
    auto watch = [&](bool grounded) {
      return StepUntil(
          [&] {
            jumped = jumped || menu_->jumpActivated;
            return contact->grounded == grounded;
          },
          60 * 5);
    };
    const bool fell = watch(false), landed = watch(true);
    Step(5);
    return fell && landed && !jumped && !menu_->resetingCar && menu_->jumpKM == jumpKM &&
           menu_->bestJumpScore == best;
  }
  void ExpectAtRestAbove(const Transform& at) {
    EXPECT_LT(Vector3::Distance(CarAt(), at.position() + Vector3{0, 3, 0}), 0.01f);
    EXPECT_LT(Quaternion::Angle(TheManager::carObject->transform().rotation(), at.rotation()),
              0.1f);
    const Vector3 v = CarVelocity();
    EXPECT_LT(Vector3(v.x, 0, v.z).magnitude(), 0.01f);
    EXPECT_GT(v.y, -0.5f) << "at rest but for one frame of falling";
  }
};

TEST_F(CityParkourTest, ADrivenRunReturnsAboveTheLastGateReachedAndFinishesAtTheLast) {
  Saved::Set(keys::Cash, 1000);
  StartAt("Parkour", "3", "PARKOUR");
  ASSERT_TRUE(menu_->parkourParent);
  EXPECT_EQ(menu_->parkourParent->transform().position(), Vector3(0, 0, 0));
  EXPECT_TRUE(Shown(GamePlayManager::Instance->allGatesLockedParent));
  EXPECT_TRUE(TheManager::dontApplyDownforce) << "no push down on the airborne car";
  EXPECT_FALSE(Shown(TheManager::currentEventParent));
  EXPECT_FALSE(Shown(menu_->restartCarButton));
  EXPECT_TRUE(Shown(menu_->returnParkourButton));
  EXPECT_TRUE(Shown(menu_->nextCheckpointParkourButton));
  ASSERT_EQ(menu_->checkpoints.size(), 4u);
  EXPECT_EQ(menu_->parkourTotal->text, "4");
  EXPECT_EQ(menu_->parkourCompleted->text, "0");

  // Before any gate the return goes back above the starter, facing its way, at rest.
  Click(kReturn);
  Step(1);
  ASSERT_TRUE(menu_->lastCheckpointPosition);
  EXPECT_LT(Vector3::Distance(menu_->lastCheckpointPosition->position(), starterAt_), 0.01f);
  EXPECT_TRUE(LandsWithoutAJump());

  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return menu_->currentCheckpointNumber == 2; }, 60 * 30))
      << "gates passed: " << menu_->parkourCompleted->text << " car at z " << CarAt().z;
  EXPECT_EQ(menu_->parkourCompleted->text, "2");
  Press(kGas, false);
  Step(30);

  // Gate 1 (on the deck) was the last one reached; the marker already stands on gate 2.
  Click(kReturn);
  Step(1);
  const Transform& deckGate = menu_->checkpoints[1]->transform();
  ASSERT_EQ(menu_->lastCheckpointPosition.get(), &deckGate);
  ExpectAtRestAbove(deckGate);
  EXPECT_LT(Vector3::Distance(menu_->checkpointCollider->transform().position(),
                              menu_->checkpoints[2]->transform().position()),
            0.01f);
  EXPECT_TRUE(LandsWithoutAJump()) << "a return's landing is no jump";

  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return !Running(); }, 60 * 30))
      << "gates passed: " << menu_->parkourCompleted->text << " car at z " << CarAt().z;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("Parkour", "3")), 1);
  EXPECT_EQ(Saved::Get(keys::Cash), 1500);
  EXPECT_FALSE(TheManager::dontApplyDownforce);
  EXPECT_FALSE(Shown(GamePlayManager::Instance->allGatesLockedParent));
  EXPECT_TRUE(Shown(menu_->restartCarButton));
  EXPECT_FALSE(Shown(menu_->returnParkourButton));
}

TEST_F(CityParkourTest, NoTimerEndsItAndLeavingPutsFreeRoamBack) {
  StartAt("Parkour", "1", "PARKOUR");
  Step(60 * 20);
  EXPECT_TRUE(Running()) << "a parkour has no time limit";
  EXPECT_FALSE(Shown(menu_->timerObject));

  menu_->ActivateReturnParkourAdvisor();
  menu_->LeaveButton();
  Step(30);
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Cancelled);
  EXPECT_FALSE(menu_->parkourParent);
  EXPECT_FALSE(menu_->checkpointCollider);
  EXPECT_FALSE(TheManager::dontApplyDownforce);
  EXPECT_FALSE(Shown(GamePlayManager::Instance->allGatesLockedParent));
  EXPECT_FALSE(Shown(menu_->returnParkourButton));
  EXPECT_FALSE(Shown(menu_->returnParkourAdvisorParent));
  EXPECT_FALSE(Shown(menu_->parkourDashboardParent));
  EXPECT_TRUE(Shown(menu_->restartCarButton));
  EXPECT_TRUE(Shown(TheManager::currentEventParent));
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace game::tests
