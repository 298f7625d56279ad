#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// Homogeneous point or plane; mostly for clip-space results of a projection.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr Vector4 Point(Vector3 p) { return {p.x, p.y, p.z, 1.0f}; }
  static constexpr Vector4 Direction(Vector3 d) { return {d.x, d.y, d.z, 0.0f}; }
  constexpr Vector3 xyz() const { return {x, y, z}; }
  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace platform
