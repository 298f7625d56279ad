/*
 * Drives a car without a player by turning a target transform into steering and throttle. Each
 * physics step FixedUpdate takes a speed from DesiredSpeed, shifts the aim point, and passes the
 * result to CarEngine::GetInput. OnCollisionStay only records an avoidance period, slowdown and
 * side offset, which the following steps apply until the time runs out. Nothing is driven until a
 * target is set and _start is true.
 */
#include "lapRace/AiControl.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/runtime/Time.h"

namespace game {

namespace {
float SignOf(float x) { return x >= 0 ? 1.0f : -1.0f; }
}  // namespace

void AiControl::Awake() {
  _carEngine = GetComponent<CarEngine>();
  _rigidbody = GetComponent<RigidBody>();
  // A random place in the noise field for each driver, so that cars do not wander in step.
  _randomPerlin = Random::value() * 100;
}

float AiControl::DesiredSpeed() const {
  const float top = _carEngine ? _carEngine->_topSpeed : 0;
  if (_brakeCondition == BrakeCondition::NeverBrake || !_target) return top;
  // Turning speed is scaled into the same range as the caution angle: with the defaults, 1 radian
  // per second gives 30 of 50, a caution of 0.6.
  const float spin =
      (_rigidbody ? _rigidbody->angularVelocity().magnitude() : 0) * _cautiousAngularVelocityFactor;
  float caution = 0;
  if (_brakeCondition == BrakeCondition::TargetDistance) {
    const float distance = Vector3::Distance(_target->position(), transform().position());
    // The limits are reversed so that nearness raises caution: with a maximum of 100, a distance
    // of 25 gives 0.75, and 100 or more gives 0.
    const float near = Mathf::InverseLerp(_cautiousMaxDistance, 0, distance);
    caution = std::max(Mathf::InverseLerp(0, _cautiousMaxAngle, spin), near);
  } else {
    Vector3 fwd = transform().forward();
    // Once the car is moving fast enough its direction of travel is compared with the target's,
    // not its nose, so a slide counts as a corner.
    if (_rigidbody && _rigidbody->velocity().magnitude() > top * 0.1f) fwd = _rigidbody->velocity();
    const float corner = Vector3::Angle(_target->forward(), fwd);
    caution = Mathf::InverseLerp(0, _cautiousMaxAngle, std::max(spin, corner));
  }
  // With a top speed of 100, a factor of 0.05 and a caution of 0.6, the result is 43.
  return Mathf::Lerp(top, top * _cautiousSpeedFactor, caution);
}

float AiControl::SteerToward(const Vector3& point) const {
  const Vector3 q = transform().InverseTransformPoint(point);
  // The bearing is 0 straight ahead and positive to the right; at the default sensitivity 20
  // degrees already gives full steering.
  const float angle = std::atan2(q.x, q.z) * Mathf::Rad2Deg;
  return Mathf::Clamp(angle * _steerSensitivity, -1.0f, 1.0f);
}

void AiControl::FixedUpdate() {
  if (!_carEngine) return;
  if (!_target || !_start) {
    // Zero input is still sent, as it clears the last throttle and keeps the wheel meshes
    // following their colliders.
    _carEngine->GetInput(0, 0, 0, 0);
    return;
  }
  const float now = Time::time();
  float desired = DesiredSpeed();
  Vector3 aim = _target->position();
  if (now < _avoidOtherCarTime) {
    desired *= _avoidOtherCarSlowdown;
    aim += _target->right() * _avoidPathOffset;
  } else {
    const float wander = Mathf::PerlinNoise(now * _lateralWanderSpeed, _randomPerlin) * 2 - 1;
    aim += _target->right() * (wander * _lateralWanderDistance);
  }
  const float speed = _carEngine->CurrentSpeed();
  // With the defaults, being 1 unit too fast asks for full braking, while full throttle takes 25
  // units too slow.
  const float sensitivity = desired < speed ? _brakeSensitivity : _accelSensitivity;
  float accel = Mathf::Clamp((desired - speed) * sensitivity, -1.0f, 1.0f);
  accel *= (1 - _accelWanderAmount) +
           Mathf::PerlinNoise(now * _accelWanderSpeed, _randomPerlin) * _accelWanderAmount;
  const float steer = SteerToward(aim);
  // The same signed value serves as throttle and footbrake; GetInput takes only its negative part
  // as brake.
  _carEngine->GetInput(steer, accel, accel, 0);
  if (_StopWhenTargetReached &&
      transform().InverseTransformPoint(aim).magnitude() < _reachTargetThreshold)
    _start = false;
}

void AiControl::OnCollisionStay(const Collision& collision) {
  if (!collision.rigidbody || !collision.rigidbody->GetComponent<CarEngine>()) return;
  const Vector3 other = collision.rigidbody->transform().position();
  // Every step of contact renews the second, so avoidance ends one second after the last touch.
  _avoidOtherCarTime = Time::time() + 1;
  const Vector3 toOther = other - transform().position();
  // Only a car ahead makes this one slow to half; when touched from behind it keeps its speed.
  _avoidOtherCarSlowdown = Vector3::Angle(transform().forward(), toOther) < 90 ? 0.5f : 1.0f;
  const Vector3 r = transform().InverseTransformPoint(other);
  // The shift goes away from the other car: one on the right gives a negative offset, moving the
  // aim to the target's left.
  _avoidPathOffset = -_lateralWanderDistance * SignOf(std::atan2(r.x, r.z));
}

void AiControl::Fields(FieldVisitor& v) {
  Field(v, "_brakeCondition", _brakeCondition);
  Field(v, "_cautiousSpeedFactor", _cautiousSpeedFactor);
  Field(v, "_cautiousMaxAngle", _cautiousMaxAngle);
  Field(v, "_cautiousMaxDistance", _cautiousMaxDistance);
  Field(v, "_cautiousAngularVelocityFactor", _cautiousAngularVelocityFactor);
  Field(v, "_steerSensitivity", _steerSensitivity);
  Field(v, "_accelSensitivity", _accelSensitivity);
  Field(v, "_brakeSensitivity", _brakeSensitivity);
  Field(v, "_lateralWanderDistance", _lateralWanderDistance);
  Field(v, "_lateralWanderSpeed", _lateralWanderSpeed);
  Field(v, "_accelWanderAmount", _accelWanderAmount);
  Field(v, "_accelWanderSpeed", _accelWanderSpeed);
  Field(v, "_start", _start);
  Field(v, "_target", _target);
  Field(v, "_StopWhenTargetReached", _StopWhenTargetReached);
  Field(v, "_reachTargetThreshold", _reachTargetThreshold);
  Field(v, "_raceLineNode", _raceLineNode);
}

}  // namespace game
