/*
 * Checks the scalar helpers of Mathf, mostly through tables of inputs and expected results. Exact
 * comparison is used where a helper must return a limit or target itself, and a tolerance where
 * float arithmetic rounds. The SmoothDamp tests run a loop in which position and velocity from one
 * step feed the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

TEST(Mathf, RoundingSendsHalvesToEven) {
  struct Case {
    float v;
    int rounded, floor, ceil;
  } cases[] = {
      {0.5f, 0, 0, 1},    {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
      {-0.5f, 0, -1, 0},  {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {1234.5f, 1234, 1234, 1235},
      {2.4999f, 2, 2, 3}, {2.5001f, 3, 2, 3},  {-7.0f, -7, -7, -7}, {0.0f, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.v), c.rounded) << c.v;
    EXPECT_EQ(Mathf::Round(c.v), float(c.rounded)) << c.v;
    EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
    EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
  }
  // Values an int cannot hold saturate instead of being undefined.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, AngleWrapping) {
  struct Case {
    // The delta lies above -180 and up to 180 inclusive: from 0 to -540 is a half turn, reported
    // as 180 and not -180.
    float a, b, delta;
  } deltas[] = {{0, 90, 90},   {0, 270, -90}, {350, 10, 20}, {10, 350, -20},
                {0, 180, 180}, {720, 0, 0},   {-30, 30, 60}, {0, -540, 180}};
  for (const auto& c : deltas)
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " " << c.b;

  struct Wrap {
    // PingPong has a period of twice the length: 4 with length 3 comes back to 2, and 7.5 wraps by
    // 6 to 1.5. At t = length, Repeat is already 0 while PingPong is at its peak of 3.
    float t, length, repeat, pingPong;
  } wraps[] = {{0, 3, 0, 0},  {2, 3, 2, 2},          {3, 3, 0, 3}, {4, 3, 1, 2},
               {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {6, 3, 0, 0}, {-0.5f, 360, 359.5f, 0.5f}};
  for (const auto& c : wraps) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f) << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f) << c.t;
  }
  // 360 - 1e-8 rounds to 360.0f in float, so wrapping by plain arithmetic would return the length
  // itself.
  EXPECT_LT(Mathf::Repeat(-1e-8f, 360), 360.0f);  // never reaches length

  // 350 plus half of the 20 degree gap is 360; the result is not wrapped to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);  // the short way
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // The step of 30 covers the gap of 20, so the target comes back as given, 10 and not 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, ScalarHelpers) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // An empty range yields 0 rather than a division by zero.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({3, 7, -1}), -1);
  EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampConverges) {
  float v = 0, x = 0;
  // SmoothDamp updates v in place, so the same variable must be passed at every step.
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 0.02f);
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_NEAR(v, 0.0f, 1e-2f);

  // Speed limit holds, and the target is never overshot.
  v = 0, x = 0;
  float prev = 0;
  for (int i = 0; i < 500; ++i) {
    x = Mathf::SmoothDamp(x, 10, v, 0.1f, 5.0f, 0.02f);
    // At most 5 units per second over 0.02 s is 0.1 per step, plus a little for rounding.
    EXPECT_LE(x - prev, 5.0f * 0.02f + 1e-4f);
    EXPECT_LE(x, 10.0f);
    prev = x;
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);

  // A stopped clock changes nothing.
  v = 1;
  EXPECT_EQ(Mathf::SmoothDamp(3, 10, v, 0.3f, Mathf::Infinity, 0.0f), 3.0f);

  // Angles go the short way round.
  float av = 0, a = 350;
  for (int i = 0; i < 300; ++i) a = Mathf::SmoothDampAngle(a, 10, av, 0.2f, Mathf::Infinity, 0.02f);
  EXPECT_NEAR(Mathf::DeltaAngle(a, 10), 0.0f, 1e-2f);
  // The angle climbs from 350 towards 370 without wrapping; going the long way down would end near
  // 10.
  EXPECT_GT(a, 359.0f);
}

}  // namespace
}  // namespace platform
