/*
 * Scalar helpers for rounding, wrapping and eased movement. The angle functions build on Repeat,
 * and the integer conversions all pass through SaturateToInt. Nothing is stored between calls:
 * SmoothDamp's velocity belongs to the caller, who passes it back each frame.
 */
#include "platform/math/Mathf.h"

#include <climits>

namespace platform {

double RoundHalfEven(double v) {
  double r = std::round(v);  // halves away from zero
  // Halving first picks the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
  // round(1.75) = 4.
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

namespace {
int SaturateToInt(double v) {
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
}  // namespace

// Takes the short way round without wrapping the result: 350 to 10 at t = 0.5 gives 360.
float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // From 350 towards 10 by 15 gives 365, not 5.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Written as a negation so that NaN also returns here, leaving velocity alone.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; it also shifts `target`, so the overshoot test needs
  // the original.
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  // Floor makes negatives wrap upwards: -30 with length 360 gives 330.
  float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length; keep the result inside [0, length).
  return r >= length ? 0.0f : Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  // With length 3, t = 4 gives 3 - |4 - 3| = 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance scales with the larger value; the Epsilon term lets two zeros compare equal.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int Mathf::RoundToInt(float v) { return SaturateToInt(RoundHalfEven(v)); }
float Mathf::Round(float v) { return static_cast<float>(RoundHalfEven(v)); }
int Mathf::FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int Mathf::CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

}  // namespace platform
