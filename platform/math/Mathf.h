#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform {

// Scalar helpers in the runtime's usual shape. Angles are degrees unless a name says otherwise.
// Rounding to the nearest whole number sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
  }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Critically damped spring towards target. There is no clock here: pass the frame's delta time
  // and Mathf::Infinity as maxSpeed for no limit. A deltaTime of 0 or less changes nothing.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                               float maxSpeed, float deltaTime);

  // Shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length).
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);
  static bool Approximately(float a, float b);

  // Halves to even; out-of-range values saturate and NaN gives 0 (casting those is undefined).
  static int RoundToInt(float v);
  static float Round(float v);
  static int FloorToInt(float v);
  static int CeilToInt(float v);
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }

  static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float v) { return std::fabs(v); }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static constexpr float Min(std::initializer_list<float> v) {
    return v.size() ? std::min(v) : 0.0f;
  }
  static constexpr float Max(std::initializer_list<float> v) {
    return v.size() ? std::max(v) : 0.0f;
  }
  static constexpr int Min(std::initializer_list<int> v) { return v.size() ? std::min(v) : 0; }
  static constexpr int Max(std::initializer_list<int> v) { return v.size() ? std::max(v) : 0; }

  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log(float v, float base) { return std::log(v) / std::log(base); }
  static float Log10(float v) { return std::log10(v); }

  // Two-dimensional gradient noise in about [0, 1]; the same input always gives the same value.
  static float PerlinNoise(float x, float y);
};

// Nearest whole number with halves to the even neighbour, in double precision.
double RoundHalfEven(double v);

}  // namespace platform
