#pragma once
// The vehicle step inside each physics step, after transforms are pushed and before Bullet
// integrates: computer drivers write their inputs, controllers turn inputs into wheel torques and
// steering, the wheels of each body push it, then controllers read the results back.
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class WheelCollider;
class VehicleController;
class VehicleAI;

class VehicleSystem {
 public:
  static void Add(WheelCollider& wheel);
  static void Remove(WheelCollider& wheel);
  static void Add(VehicleController& controller);
  static void Remove(VehicleController& controller);
  static void Add(VehicleAI& driver);
  static void Remove(VehicleAI& driver);
  static void Step(float dt);

  // Shares of a body's weight carried by wheels at these hubs (body frame, centre of mass at 0),
  // from the static balance of forces and moments; the most even split that balances.
  static std::vector<float> WeightShares(const std::vector<Vector3>& hubs);
  static void WeightShares(const std::vector<Vector3>& hubs, std::vector<float>& shares);
  // The layers a body on `layer` collides with.
  static int CollisionMask(int layer);
};

}  // namespace platform
