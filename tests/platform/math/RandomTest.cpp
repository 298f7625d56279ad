/*
 * Checks that Random repeats its stream from a seed and keeps to its ranges, that Perlin noise is
 * continuous and repeatable, and that Color arithmetic works per channel. Random is one static
 * generator, so tests seed it before drawing and every draw moves the state on for the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Perlin.h"
#include "platform/math/Random.h"

namespace platform {
namespace {

// Takes n raw values from the shared generator and so advances it; reseed before a second call
// that should match the first.
std::vector<uint32_t> Draw(int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
  return out;
}

TEST(Random, ReseedRepeatsTheStream) {
  Random::Seed(42);
  uint64_t start = Random::State();
  auto first = Draw(20);
  Random::Seed(42);
  EXPECT_EQ(Random::State(), start);
  EXPECT_EQ(Draw(20), first);
  Random::Seed(43);
  EXPECT_NE(Draw(20), first);
  // Pinned values: a change of generator would break recorded headless runs.
  Random::Seed(1);
  EXPECT_EQ(Draw(3), (std::vector<uint32_t>{1412771199u, 1791099446u, 124312908u}));
}

TEST(Random, RangesStayInBounds) {
  Random::Seed(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper bound, so 3 to 6 can occur, while the float range
    // below may reach 5.
    int r = Random::Range(3, 7);
    ASSERT_GE(r, 3);
    ASSERT_LT(r, 7);
    sawLow |= r == 3;
    sawHigh |= r == 6;
    float f = Random::Range(-2.0f, 5.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 5.0f);
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 2), 9);
  // The span here is 2^32 - 1, which overflows an int if computed as a signed difference.
  int wide = Random::Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(Perlin, SmoothBoundedAndRepeatable) {
  float lo = 1, hi = 0;
  for (int i = 0; i < 400; ++i) {
    float x = i * 0.173f, y = i * 0.091f - 7;
    float n = PerlinNoise(x, y);
    EXPECT_EQ(n, PerlinNoise(x, y));
    EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f);  // continuous
    lo = std::min(lo, n);
    hi = std::max(hi, n);
  }
  EXPECT_GE(lo, -0.05f);
  EXPECT_LE(hi, 1.05f);
  EXPECT_GT(hi - lo, 0.4f);                  // actually varies
  EXPECT_FLOAT_EQ(PerlinNoise(3, 4), 0.5f);  // lattice points are mid-grey
  // A coordinate that is NaN still gives the mid value, not NaN.
  EXPECT_EQ(PerlinNoise(1e30f, std::nanf("")), 0.5f);
}

TEST(Color, LerpAndOperators) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
  // Alpha is multiplied like the other channels: 1 * 0.5 = 0.5.
  EXPECT_EQ((Color::red * Color{0.5f, 1, 1, 0.5f}), (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_NE(Color::clear, Color::black);
}

}  // namespace
}  // namespace platform
