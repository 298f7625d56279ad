/*
 * Holds the longer Vector3 operations, which guard their divisions against zero or tiny lengths.
 * SmoothDamp keeps its state in the caller's velocity, so the same variable must be passed on
 * every step.
 */
#include "platform/math/Vector3.h"

namespace platform {

Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  // The zero test matters for a negative delta, which otherwise moves away from the target.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  double den = std::sqrt(double(from.sqrMagnitude()) * double(to.sqrMagnitude()));
  if (den < 1e-15) return 0.0f;
  double c = std::clamp(double(Dot(from, to)) / den, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Turning from right to forward about up gives -90, as their cross product points down.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqr = Dot(onNormal, onNormal);
  if (sqr < 1e-15f) return zero;
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6 /
  // 4 times it, or (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Written as a negation so that NaN returns here too, with velocity untouched.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 originalTarget = target;
  // Limiting the gap limits the speed; the real target is kept for the overshoot test.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

}  // namespace platform
