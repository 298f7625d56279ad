#pragma once
// An axis-aligned box: renderer and mesh bounds.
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
  bool operator==(const Bounds&) const = default;
};

}  // namespace platform
