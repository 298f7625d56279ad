#pragma once
// What a driver asks of a car: the player's controls, a computer driver, the garage showroom and a
// remote car's stream each fill this one record whole and hand it to the car's VehicleController
// (`Drive`), which reads it once at the start of every physics step.
namespace platform {

struct VehicleControls {
  float throttle = 0;   // 0..1
  float brake = 0;      // 0..1; held at a standstill it selects reverse
  float steer = 0;      // -1..1 (tilt may pass more: the wheels stop at full lock)
  float handbrake = 0;  // 0..1
  float boost = 1;      // 1 means none; above 1 burns nitro

  bool operator==(const VehicleControls&) const = default;
};

}  // namespace platform
