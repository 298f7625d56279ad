// Speed cameras and jump ramps in the city: a capture at or above the limit freezes the game
// behind the captured panel, pays once and leaves one starter of the next level; a slower pass
// shows both speeds; a crawl is not noticed. A ramp passed fast enough arms the next jump for
// 1.5 s, and the jump scoring judges it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/CarCollision.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Time.h"
#include "platform/vehicle/FollowCamera.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

class CitySpeedCameraJumpTest : public CityChallengeRun {
 protected:
  // What the car's trigger dispatch hands over on entering the camera.
  void EnterCamera(const Ref<EventProperties>& camera, float limit) {
    ASSERT_TRUE(camera);
    menu_->eventProperties = camera;
    menu_->requiredSpeed = limit;
    menu_->currentReward = camera->cashReward;
  }
};

TEST_F(CitySpeedCameraJumpTest, TheCameraCapturesAtTheLimitAndPaysOnce) {
  struct {
    float speed;
    bool captured, tooSlow;
    const char *shownSpeed, *shownLimit;
  } cases[] = {{29.9f, false, false, "", ""},
               {119.9f, false, true, "119", "120"},
               {120, true, false, "120", ""}};
  Saved::Set(keys::Cash, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    EnterCamera(Starter("SpeedCamera", "3"), 120);
    menu_->SpeedCameraAt(c.speed);
    Step(1);
    EXPECT_EQ(Shown(menu_->speedCapturedParent), c.captured);
    EXPECT_EQ(Shown(menu_->tooSlowParent), c.tooSlow);
    if (c.tooSlow) {
      EXPECT_EQ(menu_->tooSlowCapturedSpeedLabel->text, c.shownSpeed);
      EXPECT_EQ(menu_->tooSlowRequiredSpeedLabel->text, c.shownLimit);
      EXPECT_TRUE(Shown(menu_->flash));
      menu_->DisableTooSlow();
    }
    if (c.captured) {
      EXPECT_EQ(menu_->speedCapturedSpeedLabel->text, c.shownSpeed);
    }
    EXPECT_EQ(Saved::Get(keys::Cash), c.captured ? 500 : 0);
    EXPECT_EQ(Saved::Get(keys::ChallengeLevel("SpeedCamera", "3")), c.captured ? 1 : 0);
  }
  EXPECT_EQ(Time::timeScale(), 0) << "frozen behind the captured panel";
  EXPECT_EQ(menu_->speedCamCapturedCashLabel->text, "500");
  EXPECT_FALSE(Shown(menu_->gamePlayParent));
  EXPECT_EQ(Saved::Get(keys::TotalWin), 1);
  EXPECT_EQ(StarterCount("SpeedCamera", "3"), 1) << "one starter, of the next level";
  const auto next = Starter("SpeedCamera", "3");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->cashReward, 1000);

  menu_->DisableCapturedSpeed();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Shown(menu_->speedCapturedParent));
  EXPECT_FALSE(Shown(menu_->flash));
  EXPECT_TRUE(Shown(menu_->gamePlayParent));
}

// A camera's verdict or a starter's card holds the middle of the screen: a best score's popup up
// when it opens gives way, one banked while it is up does not show (the best is saved all the
// same).
TEST_F(CitySpeedCameraJumpTest, ABestScoreGivesWayToTheCardsInTheMiddle) {
  const auto bankBestDrift = [&](float score) {
    menu_->scoreType = "drift";
    menu_->scoreToShow = score;
    menu_->FinishedScore();
  };
  bankBestDrift(120);
  ASSERT_TRUE(Shown(menu_->bestScoreParent));
  EnterCamera(Starter("SpeedCamera", "3"), 120);
  menu_->SpeedCameraAt(130);
  Step(1);
  ASSERT_TRUE(Shown(menu_->speedCapturedParent));
  EXPECT_FALSE(Shown(menu_->bestScoreParent));
  EXPECT_FALSE(Shown(menu_->fastEventInfoParent));
  bankBestDrift(240);
  Step(1);
  EXPECT_FALSE(Shown(menu_->bestScoreParent)) << "drawn over the captured card";
  EXPECT_EQ(Saved::Get(keys::car::BestDrift.For(TheManager::currentCarID)), 240);
  menu_->DisableCapturedSpeed();

  // The same for a starter's entry card, where a landed jump may stop the car.
  bankBestDrift(360);
  ASSERT_TRUE(Shown(menu_->bestScoreParent));
  menu_->eventProperties = Starter("TimeTrial", "3");
  menu_->ActivateEventTriggerParent();
  EXPECT_FALSE(Shown(menu_->bestScoreParent));
  bankBestDrift(480);
  Step(1);
  EXPECT_FALSE(Shown(menu_->bestScoreParent)) << "drawn over the entry card";
}

TEST_F(CitySpeedCameraJumpTest, InMilesThePanelsShowTheSpeedsTimesTheMultiplier) {
  menu_->UseMile();
  EnterCamera(Starter("SpeedCamera", "5"), 120);  // 74.56 mph
  menu_->SpeedCameraAt(119.9f);                   // 74.50 mph
  EXPECT_EQ(menu_->tooSlowRequiredSpeedLabel->text, "75");
  EXPECT_EQ(menu_->tooSlowCapturedSpeedLabel->text, "74");
  menu_->SpeedCameraAt(125);  // 77.67 mph
  EXPECT_EQ(menu_->speedCapturedSpeedLabel->text, "78");
}

// The captured view is turned from the camera's icon (which turns to the follow camera), not from
// the trigger: here the trigger is turned a quarter away from the road.
TEST_F(CitySpeedCameraJumpTest, ACaptureTakesItsViewFromTheCamerasIconNotItsTrigger) {
  const auto camera = Starter("SpeedCamera", "3");
  PutCarBefore(camera, 14);
  const float triggerYaw = TheManager::carObject->transform().eulerAngles().y + 90;
  camera->transform().set_rotation(Quaternion::Euler(0, triggerYaw, 0));
  TheManager::carObject->GetComponent<RigidBody>()->set_velocity(
      TheManager::carObject->transform().forward() * 26);  // 94 km/h
  Press(kGas, true);
  ASSERT_TRUE(TheManager::vehicleCamera);
  float viewYaw = 0;  // the follow camera's, the frame before the capture
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Shown(menu_->speedCapturedParent)) return true;
        viewYaw = TheManager::vehicleCamera->transform().eulerAngles().y;
        return false;
      },
      120))
      << "the car never got through the camera fast enough";
  const float yaw = menu_->speedCameraRot.eulerAngles().y;
  EXPECT_NEAR(Mathf::DeltaAngle(yaw, viewYaw), 0, 5) << "the icon's turn, the follow camera's";
  EXPECT_GT(std::fabs(Mathf::DeltaAngle(yaw, triggerYaw)), 45) << "not the trigger's";
  menu_->DisableCapturedSpeed();
}

// The captured picture is the speed camera's: the chase turned round to look at the car's front
// while the clock stands behind the card, then back behind the car once the card closes.
TEST_F(CitySpeedCameraJumpTest, TheCapturedViewFacesTheCarUntilTheCardCloses) {
  const auto camera = Starter("SpeedCamera", "3");
  PutCarBefore(camera, 14);
  TheManager::carObject->GetComponent<RigidBody>()->set_velocity(
      TheManager::carObject->transform().forward() * 30);  // 108 km/h
  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return Shown(menu_->speedCapturedParent); }, 120))
      << "the car never got through the camera fast enough";
  Press(kGas, false);
  const Transform& car = TheManager::carObject->transform();
  const Transform& view = TheManager::vehicleCamera->cameraObject->transform();
  const auto facing = [&] { return Vector3::Dot(view.forward(), car.forward()); };
  const auto ahead = [&] { return Vector3::Dot(view.position() - car.position(), car.forward()); };
  for (int frame = 0; frame < 90; ++frame) {  // 1.5 s behind the card
    Step(1);
    ASSERT_LT(facing(), -0.8f) << "looking back at the car, frame " << frame;
    ASSERT_GT(ahead(), 2) << "in front of it, frame " << frame;
  }
  menu_->DisableCapturedSpeed();
  Step(150);
  EXPECT_GT(facing(), 0.8f) << "the chase has the camera back";
  EXPECT_LT(ahead(), -2);
}

// Cameras stand close on one street: the next one's info card waits while a verdict is up, since
// it would lie over it.
TEST_F(CitySpeedCameraJumpTest, TheNextCamerasCardWaitsWhileAVerdictIsUp) {
  EnterCamera(Starter("SpeedCamera", "3"), 120);
  menu_->SpeedCameraAt(60);
  ASSERT_TRUE(Shown(menu_->tooSlowParent));
  const Ref<EventProperties> next = Starter("SpeedCamera", "9");
  ASSERT_TRUE(next);
  menu_->EventInfo(next->gameObject().self());
  EXPECT_FALSE(Shown(menu_->fastEventInfoParent));
  menu_->DisableTooSlow();
  menu_->EventInfo(next->gameObject().self());
  EXPECT_TRUE(Shown(menu_->fastEventInfoParent));
}

TEST_F(CitySpeedCameraJumpTest, DrivingThroughACameraSlowlyIsNotNoticed) {
  const auto camera = Starter("SpeedCamera", "3");
  PutCarBefore(camera, 6);
  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return menu_->eventProperties == camera; }, 600))
      << "the car never reached the camera";
  EXPECT_LT(menu_->currentSpeed, 30);
  EXPECT_FALSE(Shown(menu_->tooSlowParent));
  EXPECT_FALSE(Shown(menu_->speedCapturedParent));
  EXPECT_FLOAT_EQ(menu_->requiredSpeed, 80);
}

TEST_F(CitySpeedCameraJumpTest, ARampArmsTheJumpAndTheJumpScoringJudgesIt) {
  struct {
    float length;
    MenuController::RunOutcome outcome;
  } cases[] = {{10, MenuController::RunOutcome::Failed}, {15, MenuController::RunOutcome::Won}};
  const int cash = Saved::Get(keys::Cash);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const auto ramp = Starter("JumpX", "2");
    menu_->eventProperties = ramp;
    menu_->requiredMeter = ramp->requiredMeter;
    menu_->JumpXAt(25);
    EXPECT_FALSE(menu_->jumpXActivated) << "too slow to arm";
    menu_->JumpXAt(30);
    EXPECT_TRUE(menu_->jumpXActivated);
    EXPECT_TRUE(Shown(menu_->flash));
    menu_->scoreType = "jump";
    menu_->StartedScore();
    EXPECT_TRUE(menu_->jumpXStarted);
    Step(100);  // the arming ends; the jump in the air is still the ramp's
    EXPECT_FALSE(menu_->jumpXActivated);
    menu_->scoreToShow = c.length;
    menu_->FinishedJumpScore();
    EXPECT_EQ(menu_->runOutcome, c.outcome);
    if (c.outcome == MenuController::RunOutcome::Failed) {
      EXPECT_TRUE(Shown(menu_->jumpXFailedParent));
      Step(60 * 4 + 2);
      EXPECT_FALSE(Shown(menu_->jumpXFailedParent)) << "the failure panel goes after 4 s";
      EXPECT_EQ(Saved::Get(keys::Cash), cash);
    }
  }
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 500);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("JumpX", "2")), 1);
  EXPECT_TRUE(menu_->sameEventList.empty()) << "no next ramp is offered";
}

// A shipped ramp driven at the speed its length asks for: the jump off its lip starts inside the
// arming, is judged on landing and pays once.
TEST_F(CitySpeedCameraJumpTest, AJumpOffAShippedRampAtFiftyFourKmhIsJudgedAndPays) {
  const auto ramp = Starter("JumpX", "0");
  ASSERT_TRUE(ramp);
  ASSERT_FLOAT_EQ(ramp->requiredMeter, 12);
  const int cash = Saved::Get(keys::Cash), reward = ramp->cashReward;
  PutCarBefore(ramp, 24);
  const Vector3 ahead = ramp->transform().forward();
  TheManager::carObject->GetComponent<RigidBody>()->set_velocity(ahead * 15);  // 54 km/h
  Press(kGas, true);
  float longest = 0;
  int bonus = 0;  // the jump's own cash bonus, paid on landing with the reward
  bool armedTakeOff = false;
  for (int k = 0; k < 60 * 6 && menu_->runOutcome != MenuController::RunOutcome::Won; ++k) {
    Step(1);
    armedTakeOff = armedTakeOff || menu_->jumpXStarted;
    if (menu_->scoreType == "jump") longest = std::max(longest, menu_->scoreToShow);
    if (menu_->bonusCashTemp > 0) bonus = menu_->bonusCashTemp;
  }
  Step(2);
  EXPECT_NEAR(menu_->currentSpeed, 54, 4) << "the speed at the ramp's trigger, km/h";
  EXPECT_TRUE(armedTakeOff) << "the jump began while the ramp was armed";
  EXPECT_GT(longest, 12) << "the jump is long enough";
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(Saved::Get(keys::Cash), cash + reward + bonus);
  EXPECT_NEAR(bonus, longest * 10, 10);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("JumpX", "0")), 1);
}

TEST_F(CitySpeedCameraJumpTest, AnArmingWithoutAJumpJudgesNothing) {
  menu_->eventProperties = Starter("JumpX", "0");
  menu_->JumpXAt(40);
  Step(100);
  EXPECT_FALSE(menu_->jumpXActivated);
  EXPECT_NE(menu_->runOutcome, MenuController::RunOutcome::Running);
  menu_->scoreType = "jump";
  menu_->StartedScore();
  EXPECT_FALSE(menu_->jumpXStarted) << "a later jump is an ordinary one";
}

}  // namespace game::tests
