#pragma once
// The performance formulas shared by the player car and the online cars: a car's stock values
// plus its six upgrade levels, and how they go into the vehicle controller.
#include "core/Prelude.h"

namespace platform {
class VehicleController;
}

namespace game::CarPerformanceFormulas {

struct UpgradeLevels {
  float engine = 0, transmission = 0, turbo = 0, tire = 0, suspension = 0, nitro = 0;
};

struct PerformanceValues {
  float torque = 0, topSpeed = 0, steerHelper = 0, gearDelay = 0, offroad = 0;
  float turbo = 0, extraNos = 0;
};

// Adds the upgrade terms to stock values: torque, top speed, steering help, gear delay and
// off-road ability grow; turbo and the nitro button's extra boost are set.
void AddUpgrades(PerformanceValues& values, const UpgradeLevels& levels);
// 100, 200 above nitro level 7, 300 above 14.
float NosTankForLevel(float nitroLevel);
// Torque / 1.4, top speed / 1.2, steering help within 0..1, gear delay (never below 0), turbo,
// brake torque 6000, turbo and nitro switches, full engine volume, all-wheel drive.
void WritePerformance(VehicleController& controller, const PerformanceValues& values,
                      const UpgradeLevels& levels);

// The stance: every wheel's camber and suspension distance, and the wheels' local x from the stock
// right-hand positions, pushed out by camber / 400 at the front and camber / 200 at the rear.
void PlaceWheels(VehicleController& controller, float stockFrontX, float stockRearX,
                 float camberValue, float heightValue);

}  // namespace game::CarPerformanceFormulas
