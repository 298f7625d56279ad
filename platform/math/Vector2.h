/*
 * A small float vector for the plane, passed by value and mostly usable in constant expressions.
 * The compound operators are built on the binary ones, and the length-based helpers on
 * sqrMagnitude, so a change to those carries through.
 */
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

struct Vector2 {
  float x = 0, y = 0;

  // Only declared here, because the type is incomplete inside its own body; the definitions follow
  // the struct.
  static const Vector2 zero, one, up, down, left, right;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact comparison per component, so a NaN component makes a vector unequal to itself.
  constexpr bool operator==(const Vector2&) const = default;

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Very short vectors become zero instead of being divided by a length near zero.
    return m > 1e-5f ? *this / m : Vector2{};
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (den < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN, hence the clamp. (1, 0)
    // and (0, 2) give 0 / 2, so 90 degrees.
    return std::acos(Mathf::Clamp(Dot(from, to) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace platform
