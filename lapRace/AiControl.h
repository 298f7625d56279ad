#pragma once
// A computer driver of the lap race: each physics step it picks a desired speed (the car's top
// speed, lowered near its target, in a spin or before a sharp turn), an aim point (its target,
// wandering sideways on slow noise, or shifted away from a car it has just touched) and hands
// the matching throttle and steering to its car like the player's controller does.
#include "core/Prelude.h"
#include "lapRace/CarEngine.h"
#include "platform/physics/Collision.h"
#include "platform/text/EnumNames.h"

namespace game {

enum class BrakeCondition { NeverBrake = 0, TargetDirectionDiference = 1, TargetDistance = 2 };

class AiControl : public Behaviour {
  COMPONENT(AiControl)

 public:
  BrakeCondition _brakeCondition = BrakeCondition::TargetDistance;
  float _cautiousSpeedFactor = 0.05f;
  float _cautiousMaxAngle = 50;
  float _cautiousMaxDistance = 100;
  float _cautiousAngularVelocityFactor = 30;
  float _steerSensitivity = 0.05f;
  float _accelSensitivity = 0.04f;
  float _brakeSensitivity = 1;
  float _lateralWanderDistance = 3;
  float _lateralWanderSpeed = 0.1f;
  float _accelWanderAmount = 0.1f;
  float _accelWanderSpeed = 0.1f;
  bool _start = false;  // the driver's own switch, not the car's
  Ref<Transform> _target;
  bool _StopWhenTargetReached = false;
  float _reachTargetThreshold = 2;
  int _raceLineNode = 0;
  float _randomPerlin = 0;
  Ref<CarEngine> _carEngine;
  float _avoidOtherCarTime = 0;
  float _avoidOtherCarSlowdown = 1;
  float _avoidPathOffset = 0;

  void SetTarget(const Ref<Transform>& target) {
    _start = true;
    _target = target;
  }
  // The speed (in CurrentSpeed units) the driver wants now, before avoidance.
  float DesiredSpeed() const;
  // Steering input toward a world point.
  float SteerToward(const Vector3& point) const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 public:
  // The contact step: touching another race car starts a second of avoidance.
  void OnCollisionStay(const Collision& collision) override;

 private:
  Ref<RigidBody> _rigidbody;
};

}  // namespace game

ENUM_NAMES(game::BrakeCondition, {game::BrakeCondition::NeverBrake, "NeverBrake"},
           {game::BrakeCondition::TargetDirectionDiference, "TargetDirectionDiference"},
           {game::BrakeCondition::TargetDistance, "TargetDistance"})
