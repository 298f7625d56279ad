#pragma once
// A computer driver for the VehicleController on the same object. Each physics step it works the
// throttle and brake towards a speed (the car's top speed, or maximumSpeed when limitSpeed is on,
// less in sharp turns), and with a target it also steers there. With obstacle avoidance it feels
// ahead with three rays; while something is close it reports isAvoiding and a steering value
// that turns away (used for steering when it has a target). Without a target the game steers,
// through steerWithoutTarget. It hands the car one whole record each step: its pedals, the
// steering, the handbrake that holds it at a standstill, and never nitro.
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace platform {

class Transform;

class VehicleAI final : public Behaviour {
  COMPONENT(VehicleAI)
 public:
  Ref<Transform> target;
  Vector3 targetPoint;
  bool useTargetPoint = false;  // steer to targetPoint when there is no target transform
  bool limitSpeed = false;
  float maximumSpeed = 100;  // km/h
  bool useObstacleAvoidance = true;
  float avoidanceDistance = 15;  // metres
  int obstacleLayers = Layers::kDefaultRaycast;
  float fullLockAngle = 35;        // degrees off the target for full steering
  float cornerSpeedFactor = 0.5f;  // of the speed kept when the target is 90 degrees off
  float steerWithoutTarget = 0;    // the game's steering, handed over while there is no target

  void Fields(FieldVisitor& v) override;

  float throttle() const { return throttle_; }
  float brake() const { return brake_; }  // 0 or 1
  float steer() const { return steer_; }
  bool isAvoiding() const { return avoiding_; }
  float avoidanceSteer() const { return avoidanceSteer_; }

  void Drive(float dt);  // the vehicle step

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Feel(const Vector3& origin, const Vector3& forward, const Vector3& up);
  float throttle_ = 0, brake_ = 0, steer_ = 0, avoidanceSteer_ = 0;
  bool avoiding_ = false;
  bool blockedAhead_ = false;
};

}  // namespace platform
