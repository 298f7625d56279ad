#pragma once
// The vehicle step's hot arithmetic inline: the same operations, in the same order, as
// Quaternion * Vector3, Vector3::normalized and fmod(angle, 360), so results match them bit for
// bit while the per-wheel work avoids the calls.
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform::vehicle_math {

inline Vector3 Rotate(const Quaternion& r, const Vector3& v) {
  const Vector3 q{r.x, r.y, r.z};
  const Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * r.w + Vector3::Cross(q, t);
}

inline Vector3 Unit(const Vector3& v) {
  const float m = v.magnitude();
  return m > 1e-5f ? v / m : Vector3{};
}

// An angle in degrees brought into (-360, 360); exact, as fmod is, for one turn past either end.
inline float WrapDegrees(float a) {
  if (a >= 360 && a < 720) return a - 360;
  if (a <= -360 && a > -720) return a + 360;
  return std::fabs(a) < 360 ? a : std::fmod(a, 360.0f);
}

}  // namespace platform::vehicle_math
