// A crash loses the open drift of a drift challenge: the car driven into a wall in the city shows
// "LOST!" and banks nothing of that drift, once per crash; a graze along the wall, the open road,
// or the same wall in free roam lose nothing.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/CarCrashReport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/World.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

class CityDriftCrashTest : public CityChallengeRun {
 protected:
  // A timed drift past its countdown, the car at rest on the first gate.
  void StartTimedDrift() {
    DriveInAndStart(Starter("DriftExtreme", "0"), "DRIFT-X");
    UntilGo();
  }
  // A solid wall 30 m wide whose face crosses the car's path `ahead` metres on, turned `yaw`
  // degrees from square on (about the point where the path meets it).
  static Ref<GameObject> Wall(float ahead, float yaw) {
    const Transform& car = TheManager::carObject->transform();
    const Vector3 forward = Vector3{car.forward().x, 0, car.forward().z}.normalized();
    const Ref<GameObject> wall = GameObject::Create("Wall");
    wall->transform().set_rotation(Quaternion::LookRotation(forward) *
                                   Quaternion::Euler(0, yaw, 0));
    wall->transform().set_position(car.position() + forward * ahead + Vector3{0, 1, 0} +
                                   wall->transform().forward() * 0.5f);
    wall->AddComponent<BoxCollider>()->size = {30, 3, 1};
    return wall;
  }
  // The drift the scoring holds open while the car slides, its cash bonus running from 250 m.
  void OpenDrift(float metres) {
    menu_->cashBonusActive = true;
    menu_->bonusStartedScore = 250;
    menu_->driftActivated = true;
    menu_->scoreType = "drift";
    menu_->scoreToShow = metres;
    menu_->scorePopupParent->SetActive(true);
    menu_->scoreTypeLabel->text = "GOOD DRIFT!";
  }
  struct Run {
    int reports = 0;       // how often the drift was lost
    bool sounded = false;  // the crash clip played as the drift was lost
    float banked = 0;
  };
  // Full gas from rest; the drift opens 4 m short of where a wall `ahead` metres on stands, the
  // car brakes from 2/3 s later, and the run goes on until an open drift has closed.
  Run Drive(float ahead) {
    Run run;
    const Vector3 from = CarAt();
    const float start = menu_->currentDriftPoints;
    Press(kGas, true);
    int opened = -1;
    bool lost = false;
    for (int k = 0; k < 600 && (opened < 0 || k < opened + 150); ++k) {
      const Vector3 travel = CarAt() - from;
      if (opened < 0 && Vector3{travel.x, 0, travel.z}.magnitude() >= ahead - 4) {
        OpenDrift(300);
        opened = k;
      }
      if (opened >= 0 && k == opened + 40) {
        Press(kGas, false);
        Press(kBrake, true);
      }
      Step(1);
      if (menu_->collidedDrifting && !lost) {
        ++run.reports;
        run.sounded = menu_->effectAudioSource->oneShotsPlaying() > 0;
      }
      lost = menu_->collidedDrifting;
    }
    Press(kBrake, false);
    EXPECT_GE(opened, 0) << "the car never came near the wall";
    run.banked = menu_->currentDriftPoints - start;
    return run;
  }
  void ExpectNothingLost(const Run& run) {
    EXPECT_EQ(run.reports, 0);
    EXPECT_NE(menu_->scoreTypeLabel->text, "LOST!");
    EXPECT_FLOAT_EQ(run.banked, 300) << "the drift banks whole";
    EXPECT_EQ(Saved::Get(keys::Cash), 100) << "with its bonus from 250 m";
  }
};

TEST_F(CityDriftCrashTest, AWallTakenHeadOnLosesTheOpenDriftOnce) {
  StartTimedDrift();
  Saved::Set(keys::Cash, 1000);
  Wall(14, 0);
  const Run run = Drive(14);
  EXPECT_EQ(run.reports, 1) << "the bounce and the scrape belong to the one crash";
  EXPECT_TRUE(run.sounded);
  EXPECT_EQ(menu_->scoreTypeLabel->text, "LOST!");
  EXPECT_EQ(menu_->scoreTypeLabel->color, Color::red);
  EXPECT_FLOAT_EQ(run.banked, 0) << "the lost drift scores nothing";
  EXPECT_FALSE(Shown(menu_->scorePopupParent));
  EXPECT_EQ(Saved::Get(keys::Cash), 1000)
      << "the lost drift's bonus pays nothing and takes nothing";
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running) << "the challenge goes on";
  EXPECT_EQ(Errors(), "");
}

TEST_F(CityDriftCrashTest, AGrazeAlongAWallLosesNothing) {
  StartTimedDrift();
  Wall(14, 82);  // met at 8 degrees
  ExpectNothingLost(Drive(14));
}

TEST_F(CityDriftCrashTest, TheOpenRoadLosesNothing) {
  StartTimedDrift();
  ExpectNothingLost(Drive(8));  // short of the lot's cones
}

TEST_F(CityDriftCrashTest, AWallInFreeRoamIsNoLostDrift) {
  PutCarBefore(Starter("DriftExtreme", "0"), 40);
  ASSERT_FALSE(menu_->driftEventMode);
  Wall(14, 0);
  const Run run = Drive(14);
  EXPECT_EQ(run.reports, 0);
  EXPECT_NE(menu_->scoreTypeLabel->text, "LOST!");
  EXPECT_EQ(Saved::Get(keys::Cash), 100);
}

// What the report measures: the solver's change of the car's speed along the mean normal.
TEST(CarCrashReportMeasure, SpeedChangeAlongTheMeanNormalAndGround) {
  struct {
    Vector3 impulse, normalA, normalB;
    float speedChange;
    bool ground;
  } cases[] = {
      {{0, 0, 6000}, {0, 0, 1}, {0, 0, 1}, 6, false},        // a wall head-on
      {{3000, 0, 600}, {0, 0, 1}, {0, 0, 1}, 0.6f, false},   // along the wall: a graze
      {{0, 9000, 0}, {0, 1, 0}, {0.1f, 0.99f, 0}, 9, true},  // landing on the road
      {{0, 0, 6000}, {0, 0, 1}, {0, 0, -1}, 0, false},       // pinched between two sides
  };
  for (const auto& c : cases) {
    Collision collision;
    collision.impulse = c.impulse;
    collision.contacts.resize(2);
    collision.contacts[0].normal = c.normalA;
    collision.contacts[1].normal = c.normalB;
    const CarCrashReport::Hit hit = CarCrashReport::Measure(collision, 1000);
    EXPECT_NEAR(hit.speedChange, c.speedChange, 0.05f);
    EXPECT_EQ(hit.ground, c.ground);
  }
  EXPECT_EQ(CarCrashReport::Measure(Collision{}, 1000).speedChange, 0) << "no contacts";
}

}  // namespace game::tests
