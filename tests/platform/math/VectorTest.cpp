/*
 * Checks Vector3 and Vector2 arithmetic on small vectors whose results can be worked out by hand.
 * Degenerate input has fixed answers here: a zero or tiny vector normalizes to zero, and an angle
 * or projection that involves a zero vector is zero rather than NaN.
 */
#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tests/support/MathExpect.h"

namespace platform {
namespace {

TEST(Vector3, AnglesAndProjections) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
  EXPECT_EQ(Vector3::Angle({1, 2, 3}, {1, 2, 3}), 0.0f);
  // Turning from forward to right is a positive turn about up (yaw).
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
  // The order of the factors matters: up crossed with right would give back instead of forward.
  ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  // The vector projected onto need not have unit length: the dot product 8 over the squared length
  // 4 is 2, and 2 * {0, 2, 0} is {0, 4, 0}.
  ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
  ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5});
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
  // v - 2 * dot(v, n) * n with a dot product of -1 turns y from -1 to 1.
  ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
  ExpectNear(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0});
  ExpectNear(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0});
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), (Vector3{4, 5, 6}));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), (Vector3{1, 2, 3}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
}

TEST(Vector3, LengthsAndSteps) {
  EXPECT_EQ(Vector3(Vector3{3, 4, 0}).magnitude(), 5.0f);
  ExpectNear(Vector3{0, 0, 7}.normalized(), Vector3::forward);
  // A length of 1e-7 counts as zero, so rounding noise is not blown up into a direction.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}.normalized()), Vector3::zero);
  Vector3 v{0, 3, 4};
  // Normalize changes v itself, whereas normalized() returns the result.
  v.Normalize();
  ExpectNear(v, {0, 0.6f, 0.8f});
  ExpectNear(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), {3, 0, 0});
  // The step of 3 is longer than the gap of 1, so the target is returned exactly.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3), (Vector3{1, 0, 0}));
  ExpectNear(Vector3::Lerp(Vector3::zero, {2, 4, 6}, 0.5f), {1, 2, 3});
  ExpectNear(Vector3::Lerp(Vector3::zero, {2, 4, 6}, 3), {2, 4, 6});
  ExpectNear(Vector3::LerpUnclamped(Vector3::zero, {2, 4, 6}, 2), {4, 8, 12});

  // Both must start at zero, and vel carries the speed from one step to the next over 300 * 0.02 =
  // 6 s.
  Vector3 vel, pos;
  for (int i = 0; i < 300; ++i)
    pos = Vector3::SmoothDamp(pos, {5, -3, 8}, vel, 0.3f, Mathf::Infinity, 0.02f);
  ExpectNear(pos, {5, -3, 8}, 1e-3f);
}

TEST(Vector2, Basics) {
  EXPECT_EQ(Vector2(Vector2{3, 4}).magnitude(), 5.0f);
  EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2::right), 90.0f, 1e-4f);
  EXPECT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 0.5f), (Vector2{1, 1}));
  EXPECT_EQ(Vector2{}.normalized(), Vector2::zero);
}

}  // namespace
}  // namespace platform
