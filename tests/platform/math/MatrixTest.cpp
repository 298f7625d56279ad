/*
 * Checks Matrix4x4 against independent routes to the same result: quaternion and vector arithmetic
 * for TRS, multiplication back to identity for the inverse, and known corner points for the
 * projections.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"
#include "tests/support/MathExpect.h"

namespace platform {
namespace {

TEST(Matrix4x4, TrsMatchesScaleRotateTranslate) {
  Vector3 pos{1, 2, 3}, scale{2, 3, 4};
  Quaternion rot = Quaternion::Euler(20, 40, 60);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  Vector3 p{0.5f, -1, 2};
  ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(p, scale));
  ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(p, scale));
  ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(p, scale));
  ExpectNear(m.GetPosition(), pos);
  // The rightmost factor acts on the point first, so this scales, then rotates, then translates.
  Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
  ExpectNear(composed.MultiplyPoint(p), m.MultiplyPoint(p));
}

TEST(Matrix4x4, InverseUndoes) {
  Matrix4x4 mats[] = {Matrix4x4::TRS({5, -3, 2}, Quaternion::Euler(10, 200, -30), {1, 2, 0.5f}),
                      Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000),
                      Matrix4x4::Ortho(-4, 6, -2, 3, 0.1f, 50)};
  for (const auto& m : mats) {
    // Despite its name, i holds the product, which should be the identity.
    Matrix4x4 i = m * m.inverse();
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(i(r, c), r == c ? 1.0f : 0.0f, 1e-4f);
  }
  // A scale of 0 on one axis cannot be undone; the inverse is then the zero matrix.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, ProjectionsMapNearAndFar) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  ExpectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1});
  ExpectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1}, 1e-3f);
  // With a 90 degree field of view the half height at distance 1 is tan 45 = 1, and the aspect of
  // 2 makes the half width 2.
  ExpectNear(p.MultiplyPoint({2, 1, 1}), {1, 1, -1});  // corner of the near plane
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
  ExpectNear(o.MultiplyPoint({4, -2, 1}), {1, -1, -1});
  ExpectNear(o.MultiplyPoint({0, 0, 11}), {0, 0, 1});
}

}  // namespace
}  // namespace platform
