// A car's driving behaviour: its template's stock values plus the six upgrade levels, written
// into the vehicle controller; the garage's three bars; the stance (camber and suspension height).
#include <algorithm>

#include "core/CarKeeper.h"
#include "core/CarPerformanceFormulas.h"
#include "core/CarTemplates.h"
#include "core/EnginePitch.h"
#include "core/HandlingSwitches.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

// Reads the six levels stored for currentCarID, so that id must be set first.
void TheManager::GetCurrentPerformanceValues() {
  using namespace keys::car;
  currentEngineLevel = Saved::Get(CurrentEngineLevel.For(currentCarID));
  currentTransmissionLevel = Saved::Get(CurrentTransmissionLevel.For(currentCarID));
  currentTurboLevel = Saved::Get(CurrentTurboLevel.For(currentCarID));
  currentTireLevel = Saved::Get(CurrentTireLevel.For(currentCarID));
  currentSuspensionLevel = Saved::Get(CurrentSuspensionLevel.For(currentCarID));
  currentNitroLevel = Saved::Get(CurrentNitroLevel.For(currentCarID));
}

// Resets the ...ToSet values to the template's figures. It has to run before GetPerformanceValues,
// which adds the upgrades on top of them.
void TheManager::GetStockPerformanceValues() {
  const Ref<StockCarProperties> stock = CarTemplates::Stock(CarTemplates::BuiltCarID(currentCarID));
  if (!stock) return;
  engineTorqueToSet = stock->stockTorque;
  maxSpeedToSet = stock->stockTopSpeed;
  steerHelperToSet = stock->stockHandling;
  gearDelayToSet = stock->stockGearDelay;
  currentOffroadAbility = stock->stockOffroadAbility;
}

namespace CarPerformanceFormulas {

// Levels arrive as floats, so divisions such as turbo / 14 keep their fraction. Engine 10, turbo 5
// and transmission 4 add 900 + 200 = 1100 torque and 30 + 10 + 4 = 44 top speed. Turbo and
// extraNos are assigned rather than added, as they depend on the level alone.
void AddUpgrades(PerformanceValues& v, const UpgradeLevels& l) {
  v.torque += 90 * l.engine + 40 * l.turbo;
  v.topSpeed += 3 * l.engine + 2 * l.turbo + l.transmission;
  v.gearDelay += l.transmission / -30;  // each transmission level shifts 1/30 s sooner
  v.turbo = l.turbo / 14;
  v.steerHelper += l.suspension / 70 + l.tire / 60 + l.transmission / 60;
  v.offroad += l.tire / 15 + l.suspension / 25 + l.transmission / 20;
  v.extraNos = l.nitro / 40;
}

// The limits are exclusive: level 7 still gives 100, levels 8 to 14 give 200, and 15 upwards gives
// 300.
float NosTankForLevel(float nitroLevel) {
  if (nitroLevel > 14) return 300;
  if (nitroLevel > 7) return 200;
  return 100;
}

// Converts the hub's figures to the controller's scale: a torque of 1400 becomes 1000 and a top
// speed of 240 becomes 200. Offroad and extraNos are not written here; SetCarPerformance handles
// those.
void WritePerformance(VehicleController& vc, const PerformanceValues& v, const UpgradeLevels& l) {
  vc.engineTorque = v.torque / 1.4f;
  vc.maxSpeed = v.topSpeed / 1.2f;
  // Upgrades can push the sum beyond 1, so the strength is held between 0 and 1 here while the hub
  // keeps the full value for the garage bar.
  vc.steerHelperStrength = std::clamp(v.steerHelper, 0.0f, 1.0f);
  // A high transmission level drives the delay below zero: no shift is quicker than instant.
  vc.gearShiftingDelay = std::max(v.gearDelay, 0.0f);
  vc.turboMultiplier = v.turbo;
  vc.brakeTorque = 6000;
  vc.useTurbo = l.turbo > 0;
  vc.useNitro = l.nitro > 0;
  vc.effects.maxEngineSoundVolume = 1;
  vc.drivetrain = Drivetrain::AWD;
}

}  // namespace CarPerformanceFormulas

namespace {

// Values are matched by position, so this order must follow the members of UpgradeLevels.
CarPerformanceFormulas::UpgradeLevels CurrentLevels() {
  return {float(TheManager::currentEngineLevel),     float(TheManager::currentTransmissionLevel),
          float(TheManager::currentTurboLevel),      float(TheManager::currentTireLevel),
          float(TheManager::currentSuspensionLevel), float(TheManager::currentNitroLevel)};
}

}  // namespace

// Works in place on the ...ToSet values, so each call needs GetStockPerformanceValues before it.
// Otherwise the upgrades count twice: a stock torque of 1000 with engine level 1 becomes 1090,
// then 1180.
void TheManager::GetPerformanceValues() {
  GetCurrentPerformanceValues();
  maxSpeed = 200;
  CarPerformanceFormulas::PerformanceValues v{engineTorqueToSet, maxSpeedToSet, steerHelperToSet,
                                              gearDelayToSet, currentOffroadAbility};
  CarPerformanceFormulas::AddUpgrades(v, CurrentLevels());
  engineTorqueToSet = v.torque;
  maxSpeedToSet = v.topSpeed;
  steerHelperToSet = v.steerHelper;
  gearDelayToSet = v.gearDelay;
  currentOffroadAbility = v.offroad;
  turboToSet = v.turbo;
  extraNosToSet = v.extraNos;
  // Transmission level 10 adds 0.1 to the handling bar.
  transmissionBarMultiplier = 0.01f * float(currentTransmissionLevel);
}

// Stock values come first, then upgrades, then the controller. The nitro figures are set before
// the controller test, so the hub has them even when there is no driveable car.
void TheManager::SetCarPerformance() {
  GetStockPerformanceValues();
  GetPerformanceValues();
  extraNos = extraNosToSet;
  maxNosTank = CarPerformanceFormulas::NosTankForLevel(float(currentNitroLevel));
  if (!vehicleController) return;
  VehicleController& vc = *vehicleController;
  CarPerformanceFormulas::WritePerformance(
      vc,
      {engineTorqueToSet, maxSpeedToSet, steerHelperToSet, gearDelayToSet, currentOffroadAbility,
       turboToSet, extraNosToSet},
      CurrentLevels());
  vc.offroadAbility = currentOffroadAbility;
  if (carKeeper) ApplyEnginePitch(vc, *carKeeper, currentEngineLevel);
  // The drift, tyre, downforce and nitro-tank switches follow the hub from now on.
  WriteHandlingSwitches(vc);
  HandlingSwitches::AttachTo(vc.gameObject());
}

// Levels up to 1 give FWD, 2 to 9 RWD, and 10 or more AWD. This text is only what the hub displays
// as currentDriveline; WritePerformance sets the controller to AWD at every level.
std::string TheManager::defaultDrivelineTransmission() {
  if (currentTransmissionLevel <= 1) return "FWD";
  if (currentTransmissionLevel < 10) return "RWD";
  return "AWD";
}

// Starts again from stock, so repeated calls do not pile up upgrades. The torque bar is computed
// from top speed and nitro: 250 with nitro level 10 gives 100 / 400 + 0.2 = 0.45. The results are
// not clamped, so a top speed under 150 can make that bar negative.
void TheManager::GetNormalizedPerformanceValues(bool /*getRealStockValues*/) {
  GetStockPerformanceValues();
  GetPerformanceValues();
  normalizedTorque = (maxSpeedToSet - 150) / 400 + float(currentNitroLevel) / 50;
  normalizedHandling = steerHelperToSet / 1.5f + transmissionBarMultiplier;
  normalizedOffroad = (currentOffroadAbility - 0.8f) / 6;
  if (const Ref<StockCarProperties> stock =
          CarTemplates::Stock(CarTemplates::BuiltCarID(currentCarID))) {
    currentCarType = stock->carType;
    currentFuelType = stock->fuelType;
    currentWeight = stock->weight;
  }
  currentDriveline = defaultDrivelineTransmission();
}

// A stored 0.02 is driven at 0.06 and 0.7 at 0.5; the stored value itself is not changed.
float TheManager::DrivingSuspensionHeight(float stored) { return std::clamp(stored, 0.06f, 0.5f); }

void TheManager::SetSuspension(float camberValue, float heightValue) {
  if (!vehicleController) return;
  SetSuspensionOffer(*vehicleController, camberValue, heightValue);
}

// Call this while the wheels are still at their template positions and before SetSuspensionOffer,
// which reads the two values from the hub. If either right-hand collider is missing, neither value
// changes.
void TheManager::SetStockPositionsOffer(VehicleController& controller) {
  if (!controller.FrontRightWheel.collider || !controller.RearRightWheel.collider) return;
  stockFrontPositionX = controller.FrontRightWheel.collider->transform().localPosition().x;
  stockRearPositionX = controller.RearRightWheel.collider->transform().localPosition().x;
}

void TheManager::SetSuspensionOffer(VehicleController& controller, float camberValue,
                                    float heightValue) {
  CarPerformanceFormulas::PlaceWheels(controller, stockFrontPositionX, stockRearPositionX,
                                      camberValue, heightValue);
}

// Offsets are always taken from the stock positions, so repeated calls do not drift. Camber 8
// moves the front wheels out by 8 / 400 = 0.02 and the rear ones by 8 / 200 = 0.04; a stock front
// x of 0.8 gives 0.82 on the right and -0.82 on the left.
void CarPerformanceFormulas::PlaceWheels(VehicleController& controller, float stockFrontX,
                                         float stockRearX, float camberValue, float heightValue) {
  const float front = stockFrontX + camberValue / 400;
  const float rear = stockRearX + camberValue / 200;
  const std::pair<VehicleWheel*, float> placed[] = {{&controller.FrontLeftWheel, -front},
                                                    {&controller.FrontRightWheel, front},
                                                    {&controller.RearLeftWheel, -rear},
                                                    {&controller.RearRightWheel, rear}};
  for (const auto& [wheel, x] : placed) {
    WheelCollider* collider = wheel->collider.get();
    if (!collider) continue;
    collider->camber = camberValue;
    Transform& t = collider->transform();
    // Only x is replaced, so the wheel keeps its own height and its place along the car.
    Vector3 p = t.localPosition();
    p.x = x;
    t.set_localPosition(p);
    collider->suspensionDistance = heightValue;
  }
}

}  // namespace game
