// A car's driving behaviour: its template's stock values plus the six upgrade levels, written
// into the vehicle controller; the garage's three bars; the stance (camber and suspension height).
#include <algorithm>

#include "core/CarKeeper.h"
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

void TheManager::GetCurrentPerformanceValues() {
  using namespace keys::car;
  currentEngineLevel = Saved::Get(CurrentEngineLevel.For(currentCarID));
  currentTransmissionLevel = Saved::Get(CurrentTransmissionLevel.For(currentCarID));
  currentTurboLevel = Saved::Get(CurrentTurboLevel.For(currentCarID));
  currentTireLevel = Saved::Get(CurrentTireLevel.For(currentCarID));
  currentSuspensionLevel = Saved::Get(CurrentSuspensionLevel.For(currentCarID));
  currentNitroLevel = Saved::Get(CurrentNitroLevel.For(currentCarID));
}

void TheManager::GetStockPerformanceValues() {
  const Ref<StockCarProperties> stock = CarTemplates::Stock(CarTemplates::BuiltCarID(currentCarID));
  if (!stock) return;
  engineTorqueToSet = stock->stockTorque;
  maxSpeedToSet = stock->stockTopSpeed;
  steerHelperToSet = stock->stockHandling;
  gearDelayToSet = stock->stockGearDelay;
  currentOffroadAbility = stock->stockOffroadAbility;
}

void TheManager::GetPerformanceValues() {
  GetCurrentPerformanceValues();
  const float E = float(currentEngineLevel), R = float(currentTransmissionLevel),
              T = float(currentTurboLevel), Ti = float(currentTireLevel),
              S = float(currentSuspensionLevel), N = float(currentNitroLevel);
  maxSpeed = 200;
  engineTorqueToSet += 90 * E;
  maxSpeedToSet += 3 * E;
  maxSpeedToSet += 2 * T;
  gearDelayToSet += R / -30;  // each transmission level shifts 1/30 s sooner
  maxSpeedToSet += R;
  transmissionBarMultiplier = 0.01f * R;
  turboToSet = T / 14;
  engineTorqueToSet += 40 * T;
  steerHelperToSet += S / 70 + Ti / 60 + R / 60;
  currentOffroadAbility += Ti / 15 + S / 25 + R / 20;
  extraNosToSet = N / 40;
}

namespace {

float NosTankForLevel(int nitroLevel) {
  if (nitroLevel > 14) return 300;
  if (nitroLevel > 7) return 200;
  return 100;
}

}  // namespace

void TheManager::SetCarPerformance() {
  GetStockPerformanceValues();
  GetPerformanceValues();
  extraNos = extraNosToSet;
  maxNosTank = NosTankForLevel(currentNitroLevel);
  if (!vehicleController) return;
  VehicleController& vc = *vehicleController;
  vc.engineTorque = engineTorqueToSet / 1.4f;
  vc.maxSpeed = maxSpeedToSet / 1.2f;
  vc.steerHelperStrength = std::clamp(steerHelperToSet, 0.0f, 1.0f);
  // A high transmission level drives the delay below zero: no shift is quicker than instant.
  vc.gearShiftingDelay = std::max(gearDelayToSet, 0.0f);
  vc.turboMultiplier = turboToSet;
  vc.brakeTorque = 6000;
  vc.useTurbo = currentTurboLevel > 0;
  vc.useNitro = currentNitroLevel > 0;
  vc.offroadAbility = currentOffroadAbility;
  if (carKeeper) ApplyEnginePitch(vc, *carKeeper, currentEngineLevel);
  vc.effects.maxEngineSoundVolume = 1;
  vc.drivetrain = Drivetrain::AWD;
  // The drift, tyre, downforce and nitro-tank switches follow the hub from now on.
  WriteHandlingSwitches(vc);
  HandlingSwitches::AttachTo(vc.gameObject());
}

std::string TheManager::defaultDrivelineTransmission() {
  if (currentTransmissionLevel <= 1) return "FWD";
  if (currentTransmissionLevel < 10) return "RWD";
  return "AWD";
}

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

float TheManager::DrivingSuspensionHeight(float stored) { return std::clamp(stored, 0.06f, 0.5f); }

void TheManager::SetSuspension(float camberValue, float heightValue) {
  if (!vehicleController) return;
  SetSuspensionOffer(*vehicleController, camberValue, heightValue);
}

void TheManager::SetStockPositionsOffer(VehicleController& controller) {
  if (!controller.FrontRightWheel.collider || !controller.RearRightWheel.collider) return;
  stockFrontPositionX = controller.FrontRightWheel.collider->transform().localPosition().x;
  stockRearPositionX = controller.RearRightWheel.collider->transform().localPosition().x;
}

void TheManager::SetSuspensionOffer(VehicleController& controller, float camberValue,
                                    float heightValue) {
  const float front = stockFrontPositionX + camberValue / 400;
  const float rear = stockRearPositionX + camberValue / 200;
  const std::pair<VehicleWheel*, float> placed[] = {{&controller.FrontLeftWheel, -front},
                                                    {&controller.FrontRightWheel, front},
                                                    {&controller.RearLeftWheel, -rear},
                                                    {&controller.RearRightWheel, rear}};
  for (const auto& [wheel, x] : placed) {
    WheelCollider* collider = wheel->collider.get();
    if (!collider) continue;
    collider->camber = camberValue;
    Transform& t = collider->transform();
    Vector3 p = t.localPosition();
    p.x = x;
    t.set_localPosition(p);
    collider->suspensionDistance = heightValue;
  }
}

}  // namespace game
