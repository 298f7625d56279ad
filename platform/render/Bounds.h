#pragma once
// An axis-aligned box: renderer and mesh bounds.
#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  static Bounds FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  void Encapsulate(Vector3 p) {
    *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
  }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  bool Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
           hi.z >= blo.z;
  }
  // The box around this box once `m` has moved it: the centre moved, the half-sizes spread over
  // the axes the matrix turns them onto (as tight as the eight corners' box, at a third of the
  // cost).
  Bounds Transformed(const Matrix4x4& m) const {
    const Vector3& e = extents;
    auto spread = [&](int r) {
      return std::abs(m.m[r][0]) * e.x + std::abs(m.m[r][1]) * e.y + std::abs(m.m[r][2]) * e.z;
    };
    return {m.MultiplyPoint3x4(center), {spread(0), spread(1), spread(2)}};
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace platform
