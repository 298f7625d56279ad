/*
 * Compares vectors by the distance between them and rotations by the angle between them, so one
 * tolerance covers all components and a failure prints both values.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"

namespace platform {

// The bound is strict: a tolerance of 0 fails even for equal vectors.
inline void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_LT(Vector3::Distance(a, b), tol) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                          << b.x << ", " << b.y << ", " << b.z << ")";
}

// Same rotation (q and -q are one rotation).
inline void ExpectSameRotation(Quaternion a, Quaternion b, float tolDeg = 0.01f) {
  EXPECT_LT(Quaternion::Angle(a, b), tolDeg)
      << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", " << b.y
      << ", " << b.z << ", " << b.w << ")";
}

}  // namespace platform
