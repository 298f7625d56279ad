/*
 * Fixes the rotation conventions (axis directions, Euler order, order of composition) and checks
 * the functions built on them. Rotations are mostly compared as rotations, not component by
 * component, because q and -q turn a vector the same way and different Euler angles can describe
 * one rotation. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "tests/support/MathExpect.h"

namespace platform {
namespace {

TEST(Quaternion, AxisDirections) {
  struct Case {
    Vector3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},  // positive yaw turns forward towards +x
      {{0, -90, 0}, Vector3::forward, Vector3::left},
      {{90, 0, 0}, Vector3::forward, Vector3::down},  // positive pitch looks down
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, 180, 0}, Vector3::forward, Vector3::back},
      {{0, 45, 0}, Vector3::forward, Vector3{1, 0, 1}.normalized()},
  };
  for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
  Vector3 e{30, 50, 70};
  // The rightmost factor is applied first, so z turns before x and x before y. Swapping two
  // factors gives a different rotation for these angles.
  Quaternion composed =
      Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
  ExpectSameRotation(Quaternion::Euler(e), composed);
  ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up));
  ExpectSameRotation(Quaternion::Euler(90, 0, 0), Quaternion::AngleAxis(90, Vector3::right));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  // Angles already in canonical form come back exactly; x in [0,90) or (270,360).
  Vector3 canonical[] = {{0, 0, 0},       {10, 20, 30},     {45, 135, 225}, {300, 10, 350},
                         {89.5f, 10, 20}, {270.5f, 200, 5}, {0, 359, 0},    {80, 0, 179}};
  for (Vector3 e : canonical) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    ExpectNear(back, e, 0.02f);
    // Checked apart from the comparison above, whose tolerance of 0.02 would accept -0.01 where 0
    // is expected.
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
  // Any angles, including straight up/down (gimbal), rebuild the same rotation.
  Vector3 any[] = {{90, 0, 0},     {90, 30, 40},  {-90, 10, 20},   {270, 45, 0},
                   {89.99f, 1, 2}, {120, 30, 40}, {-400, 720, 33}, {180, 180, 180}};
  for (Vector3 e : any) {
    Quaternion q = Quaternion::Euler(e);
    // Only the rotation is compared, since the angles may differ: {120, 30, 40} lies outside the
    // canonical pitch range and is the same rotation as {60, 210, 220}. At a pitch of 90, yaw and
    // roll turn about the same axis, so their split is not unique.
    ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f);
  }
}

TEST(Quaternion, LookRotation) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90, 0, 0));
  Vector3 dir = Vector3{1, 2, 3}.normalized();
  Quaternion q = Quaternion::LookRotation(dir, Vector3::up);
  ExpectNear(q * Vector3::forward, dir);
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);  // no roll
  // A level right vector alone would also fit an upside-down view; this rules that out.
  EXPECT_GT((q * Vector3::up).y, 0.0f);
  // Forward along up still faces forward; zero forward gives identity.
  ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
  // A zero vector has no direction to face.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, FromToRotation) {
  // For opposite vectors the cross product is zero and gives no axis, so a half turn about some
  // perpendicular axis has to be chosen. The test accepts any such axis because it checks only
  // where the first vector lands.
  Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                        {Vector3::up, {1, 1, 0}},
                        {Vector3::forward, Vector3::back},  // opposite
                        {{1, 2, 3}, {-1, -2, -3}},
                        {{1, 2, 3}, {1, 2, 3}}};
  for (auto& p : pairs) {
    Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    // Both sides are normalized because a rotation keeps length, while {0, 1, 0} and {1, 1, 0}
    // differ in theirs.
    ExpectNear(q * p[0].normalized(), p[1].normalized());
  }
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 120, 5);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
  ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);  // clamped
  float total = Quaternion::Angle(a, b);
  // Slerp turns at an even rate, so a quarter of the way is a quarter of the total angle.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), total * 0.25f, 0.01f);
  ExpectSameRotation(Quaternion::Lerp(a, b, 1), b);
  Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
  // A plain component average of two unit quaternions is shorter than 1, so Lerp has to normalize
  // its result.
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
  // The short way: -b is the same rotation as b.
  Quaternion nb{-b.x, -b.y, -b.z, -b.w};
  // Blending towards nb without flipping its sign would take the long way round and miss half of
  // the total angle.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, nb, 0.5f)), total * 0.5f, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10)), 10.0f, 0.01f);
  // A step larger than the remaining angle stops at b instead of turning past it.
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 1000), b);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
}

TEST(Quaternion, InverseAndComposition) {
  Quaternion q = Quaternion::Euler(33, -71, 12);
  ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
  Vector3 v{1, -2, 5};
  ExpectNear(Quaternion::Inverse(q) * (q * v), v);
  Quaternion a = Quaternion::Euler(0, 90, 0), b = Quaternion::Euler(90, 0, 0);
  ExpectNear((a * b) * Vector3::forward, a * (b * Vector3::forward));  // b first, then a
  // {0, 0, 0, 2} is the identity scaled by 2; once normalized it leaves v unchanged.
  ExpectNear(Quaternion{0, 0, 0, 2}.normalized() * v, v);
}

}  // namespace
}  // namespace platform
