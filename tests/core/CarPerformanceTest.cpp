// Performance and handling: stock values plus upgrade levels into the vehicle controller, the
// garage bars, and the stance.
#include <gtest/gtest.h>

#include "core/CarKeeper.h"
#include "core/StockCarProperties.h"
#include "driving/NOSButton.h"
#include "platform/resources/Resources.h"
#include "tests/core/CarBuildFixture.h"

namespace game::tests {
namespace {

// Upgrade levels of one car, zero unless named. Tests fill it by position, so {5, 3, 2, 0, 7, 8}
// means engine 5, transmission 3, turbo 2, tire 0, suspension 7 and nitro 8. Reordering the fields
// would silently change those tests and break the designated initializers.
struct Levels {
  int engine = 0, transmission = 0, turbo = 0, tire = 0, suspension = 0, nitro = 0;
};

class CarPerformanceTest : public CarBuildFixture {
 protected:
  // The stock values of car 040 as the builders read them from its template.
  static StockCarProperties& Stock040() {
    // The reference points at the loaded template itself, not at a copy. A test that writes
    // through it changes what the next build of car 040 reads, so such writes must come before
    // CreateCarForGamePlay.
    return *Resources::Load<StockCarProperties>("CarPrefabs/040_Car");
  }

  // Writes all six levels, including those left at zero, so a second call for the same car fully
  // replaces the levels of the first.
  static void StoreLevels(const std::string& id, const Levels& l) {
    using namespace keys::car;
    Saved::Set(CurrentEngineLevel.For(id), l.engine);
    Saved::Set(CurrentTransmissionLevel.For(id), l.transmission);
    Saved::Set(CurrentTurboLevel.For(id), l.turbo);
    Saved::Set(CurrentTireLevel.For(id), l.tire);
    Saved::Set(CurrentSuspensionLevel.For(id), l.suspension);
    Saved::Set(CurrentNitroLevel.For(id), l.nitro);
  }
  // Car 040 built with the worked example's stock values and these levels.
  void BuildExampleCar(const Levels& levels) {
    // Buying comes first, so the purchase record is written from the template as it was before the
    // example's values go in. The build still has to show the new values, which proves that they
    // are read from the template.
    BuyCar("040");
    StockCarProperties& stock = Stock040();
    stock.stockTorque = 300;
    stock.stockTopSpeed = 180;
    stock.stockHandling = 0.5f;
    stock.stockGearDelay = 0.3f;
    StoreLevels("040", levels);
    TheManager::CreateCarForGamePlay(start->transform());
  }
};

TEST_F(CarPerformanceTest, WorkedExample) {
  // The manager keeps the raw sums and the controller gets them divided: 830 / 1.4 = 592.86 for
  // torque and 202 / 1.2 = 168.33 for top speed. The gear delay is 0.3 - 3/30 = 0.2 and the extra
  // nitro 8/40 = 0.2.
  BuildExampleCar({5, 3, 2, 0, 7, 8});
  EXPECT_FLOAT_EQ(TheManager::engineTorqueToSet, 830);
  EXPECT_FLOAT_EQ(TheManager::maxSpeedToSet, 202);
  VehicleController& vc = Controller();
  EXPECT_NEAR(vc.engineTorque, 592.86f, 0.005f);
  EXPECT_NEAR(vc.maxSpeed, 168.33f, 0.005f);
  EXPECT_NEAR(vc.steerHelperStrength, 0.65f, 1e-5f);
  EXPECT_NEAR(vc.gearShiftingDelay, 0.2f, 1e-6f);
  EXPECT_NEAR(vc.turboMultiplier, 0.142857f, 1e-6f);
  EXPECT_NEAR(NOSButton::extraNos, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(TheManager::maxNosTank, 200);
  EXPECT_FLOAT_EQ(vc.nitroCap, 200);
  EXPECT_TRUE(vc.useTurbo);
  EXPECT_TRUE(vc.useNitro);
  EXPECT_FLOAT_EQ(vc.brakeTorque, 6000);
  // The controller's drivetrain and the driveline text are separate values: the controller is AWD
  // here while the text for transmission level 3, checked below, says RWD.
  EXPECT_EQ(vc.drivetrain, Drivetrain::AWD);
  EXPECT_FLOAT_EQ(vc.effects.maxEngineSoundVolume, 1);
  EXPECT_FLOAT_EQ(vc.effects.maxEngineSoundPitch, TheManager::carKeeper->enginePitch[5]);
  EXPECT_EQ(TheManager::defaultDrivelineTransmission(), "RWD");
}

TEST_F(CarPerformanceTest, NitroTankByLevel) {
  // The pairs sit on both sides of each step: levels up to 7 give a tank of 100, levels 8 to 14
  // give 200, and 15 gives 300.
  const std::pair<int, float> table[] = {{0, 100}, {7, 100}, {8, 200}, {14, 200}, {15, 300}};
  for (const auto& [level, tank] : table) {
    SCOPED_TRACE(level);
    StoreLevels("040", {.nitro = level});
    // No car is built in this test. SetCarPerformance finds the stored levels through
    // currentCarID, so the id must be set before the call.
    TheManager::currentCarID = "040";
    TheManager::SetCarPerformance();
    EXPECT_FLOAT_EQ(TheManager::maxNosTank, tank);
    EXPECT_EQ(NOSButton::extraNos, level / 40.0f);
  }
}

TEST_F(CarPerformanceTest, StockCarKeepsItsValuesOverTheControllerFactors) {
  BuildBought("040");
  const StockCarProperties& stock = Stock040();
  VehicleController& vc = Controller();
  // With every level at zero nothing is added to the stock values, which leaves the controller's
  // own divisors, 1.4 for torque and 1.2 for top speed. The gear delay is passed on undivided.
  EXPECT_FLOAT_EQ(vc.engineTorque, stock.stockTorque / 1.4f);
  EXPECT_FLOAT_EQ(vc.maxSpeed, stock.stockTopSpeed / 1.2f);
  EXPECT_FLOAT_EQ(vc.gearShiftingDelay, stock.stockGearDelay);
  // Turbo and nitro are switched on by their levels: both are off here at level 0 and on in the
  // worked example with levels 2 and 8.
  EXPECT_FALSE(vc.useTurbo);
  EXPECT_FALSE(vc.useNitro);
  EXPECT_FLOAT_EQ(TheManager::maxNosTank, 100);
  EXPECT_FLOAT_EQ(vc.offroadAbility, stock.stockOffroadAbility);
  EXPECT_EQ(TheManager::defaultDrivelineTransmission(), "FWD");
}

TEST_F(CarPerformanceTest, GearDelayDrivenBelowZeroIsClampedInTheController) {
  BuildExampleCar({.transmission = 12});
  // The manager's value stays negative, 0.3 - 0.4 = -0.1, and just the controller's copy is raised
  // to 0. Code that reads gearDelayToSet must therefore cope with a negative delay.
  EXPECT_LT(TheManager::gearDelayToSet, 0) << "0.3 - 12/30";
  EXPECT_FLOAT_EQ(Controller().gearShiftingDelay, 0);
  EXPECT_EQ(TheManager::defaultDrivelineTransmission(), "AWD");
}

TEST_F(CarPerformanceTest, HandlingAboveOneIsCutInTheControllerButCountsInTheBar) {
  BuyCar("040");
  Stock040().stockHandling = 1.2f;
  TheManager::CreateCarForGamePlay(start->transform());
  EXPECT_FLOAT_EQ(Controller().steerHelperStrength, 1);
  TheManager::GetNormalizedPerformanceValues(true);
  // The bar uses the uncut handling: 1.2 / 1.5 = 0.8. Had it read the controller's value, which is
  // cut to 1, it would show 0.667.
  EXPECT_NEAR(TheManager::normalizedHandling, 1.2f / 1.5f, 1e-6f);
}

TEST_F(CarPerformanceTest, GarageBars) {
  BuyCar("040");
  StockCarProperties& stock = Stock040();
  stock.stockTopSpeed = 190;
  stock.stockHandling = 0.6f;
  stock.stockOffroadAbility = 1.1f;
  StoreLevels("040", {.transmission = 2, .tire = 3, .nitro = 5});
  // The bars are worked out from the saved levels and the template with no car built, so the
  // current id is all that selects the car.
  TheManager::currentCarID = "040";
  TheManager::GetNormalizedPerformanceValues(false);
  // The test fixes stockTopSpeed at 190 and leaves stockTorque as the template has it. The
  // expected bar is 42/400 + 5/50 = 0.105 + 0.1 = 0.205, the second term coming from nitro level
  // 5.
  EXPECT_NEAR(TheManager::normalizedTorque, (192 - 150) / 400.0f + 5 / 50.0f, 1e-6f);
  EXPECT_NEAR(TheManager::normalizedHandling, (0.6f + 3 / 60.0f + 2 / 60.0f) / 1.5f + 0.02f, 1e-6f);
  // The sum is 1.1 + 0.2 + 0.1 = 1.4. Taking off 0.8 and dividing by 6 gives 0.1.
  EXPECT_NEAR(TheManager::normalizedOffroad, (1.1f + 3 / 15.0f + 2 / 20.0f - 0.8f) / 6, 1e-6f);
  EXPECT_EQ(TheManager::currentCarType, stock.carType);
  EXPECT_EQ(TheManager::currentFuelType, stock.fuelType);
  EXPECT_EQ(TheManager::currentWeight, stock.weight);
  EXPECT_EQ(TheManager::currentDriveline, "RWD");
}

TEST_F(CarPerformanceTest, EngineLevelBeyondThePitchTableTakesTheLastEntry) {
  BuyCar("040");
  StoreLevels("040", {.engine = 25});
  TheManager::CreateCarForGamePlay(start->transform());
  // Level 25 lies past the end of the pitch table. The lookup must fall back to the last entry and
  // log the level instead of reading out of bounds.
  EXPECT_FLOAT_EQ(Controller().effects.maxEngineSoundPitch,
                  TheManager::carKeeper->enginePitch.back());
  EXPECT_TRUE(Log::Contains("Engine level 25 is outside the pitch table"));
}

TEST_F(CarPerformanceTest, SuspensionAndCamberFromTheStockPositions) {
  BuildBought("050");
  VehicleController& vc = Controller();
  // Building the car recorded these two distances. They are the base from which SetSuspension
  // places the wheels, mirrored to negative x on the left side.
  const float front = TheManager::stockFrontPositionX, rear = TheManager::stockRearPositionX;
  EXPECT_FLOAT_EQ(front, CarTemplates::Stock("050")->stockFrontPositionX);
  const float y = vc.FrontLeftWheel.collider->transform().localPosition().y;

  // With zero camber the wheels go exactly to the stock x, so these checks can compare without a
  // tolerance.
  TheManager::SetSuspension(0, 0.3f);
  EXPECT_EQ(vc.FrontLeftWheel.collider->transform().localPosition().x, -front);
  EXPECT_EQ(vc.FrontRightWheel.collider->transform().localPosition().x, front);
  EXPECT_EQ(vc.RearLeftWheel.collider->transform().localPosition().x, -rear);
  EXPECT_EQ(vc.RearRightWheel.collider->transform().localPosition().x, rear);
  EXPECT_EQ(vc.FrontLeftWheel.collider->transform().localPosition().y, y)
      << "local y and z are kept";
  for (VehicleWheel* w : vc.wheels()) {
    EXPECT_FLOAT_EQ(w->collider->suspensionDistance, 0.3f);
    EXPECT_FLOAT_EQ(w->collider->camber, 0);
  }

  // A positive camber pushes the wheels outwards, the rear twice as far; repeating changes nothing.
  for (int repeat = 0; repeat < 2; ++repeat) {
    // Camber 4 moves the front wheels by 4 x 0.0025 = 0.01 and the rear ones by 4 x 0.005 = 0.02.
    // The second pass must land on the same spot, so the shift is taken from the stock x; taken
    // from the current x it would reach front + 0.02.
    TheManager::SetSuspension(4, 0.2f);
    EXPECT_FLOAT_EQ(vc.FrontLeftWheel.collider->transform().localPosition().x, -(front + 0.01f));
    EXPECT_FLOAT_EQ(vc.FrontRightWheel.collider->transform().localPosition().x, front + 0.01f);
    EXPECT_FLOAT_EQ(vc.RearLeftWheel.collider->transform().localPosition().x, -(rear + 0.02f));
    EXPECT_FLOAT_EQ(vc.RearRightWheel.collider->transform().localPosition().x, rear + 0.02f);
    for (VehicleWheel* w : vc.wheels()) EXPECT_FLOAT_EQ(w->collider->camber, 4);
  }
}

TEST_F(CarPerformanceTest, OfferStagingRecordsAndAppliesTheOfferCarsStance) {
  BuildBought("010");
  VehicleController& player = Controller();
  // Read before the offer is staged, to compare with at the end.
  const float playerFrontX = player.FrontRightWheel.collider->transform().localPosition().x;

  Ref<GameObject> offer = Resources::Instantiate(Resources::Load<GameObject>("CarPrefabs/230_Car"));
  VehicleController& vc = *offer->GetComponent<VehicleController>();
  const float offerFront = vc.FrontRightWheel.collider->transform().localPosition().x;
  const float offerRear = vc.RearRightWheel.collider->transform().localPosition().x;
  // Records the wheel positions as they are now, so it must run before SetSuspensionOffer moves
  // them. It writes the same static fields that the player's build filled, so from here on they
  // describe the offer car and no longer the player's.
  TheManager::SetStockPositionsOffer(vc);
  EXPECT_FLOAT_EQ(TheManager::stockFrontPositionX, offerFront);
  EXPECT_FLOAT_EQ(TheManager::stockRearPositionX, offerRear);
  for (int repeat = 0; repeat < 2; ++repeat) {
    // Camber 2 gives half the shifts of camber 4: 2 x 0.0025 = 0.005 at the front and 2 x 0.005 =
    // 0.01 at the rear, again without adding up when repeated.
    TheManager::SetSuspensionOffer(vc, 2, 0.15f);
    EXPECT_FLOAT_EQ(vc.FrontLeftWheel.collider->transform().localPosition().x,
                    -(offerFront + 0.005f));
    EXPECT_FLOAT_EQ(vc.RearRightWheel.collider->transform().localPosition().x, offerRear + 0.01f);
    EXPECT_FLOAT_EQ(vc.RearLeftWheel.collider->suspensionDistance, 0.15f);
  }
  EXPECT_FLOAT_EQ(player.FrontRightWheel.collider->transform().localPosition().x, playerFrontX)
      << "the player car is not touched";
}

}  // namespace
}  // namespace game::tests
