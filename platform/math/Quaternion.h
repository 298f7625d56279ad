#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// Rotation as a unit quaternion. Left-handed, x right, y up, z forward: a positive angle about +y
// turns +z towards +x, about +x turns +z towards -y (pitch down), about +z turns +x towards +y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static const Quaternion identity;

  // Applies o first, then this.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Rotates v.
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;

  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // Degrees, applied z, then x, then y; each in [0, 360).
  Vector3 eulerAngles() const;

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Degrees, rotating z first, then x, then y: Euler(x, y, z) == Euler(0,y,0) * Euler(x,0,0) *
  // Euler(0,0,z).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation whose forward is `forward` and whose up leans to `up`; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q);
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Component blend along the short way, normalised.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace platform
