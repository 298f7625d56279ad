// The drift dashboard's progress, the drag race's shift rating and the speed camera's figures.
#include <gtest/gtest.h>

#include <cmath>

#include "challenges/ChallengeRules.h"
#include "challenges/ModeRules.h"

namespace game::tests {

// Plain division would give NaN for 0 / 0 and infinity for 300 / 0, so a target of zero or less
// has to give 0 before dividing. Other shares are held between 0 and 1: 6000 / 5000 = 1.2 becomes
// 1, and -200 becomes 0.
TEST(ModeRulesTest, DriftProgressIsAShareOfTheTargetAndDefinedWithoutOne) {
  struct {
    float points;
    int required;
    float progress;
  } cases[] = {{4000, 5000, 0.8f}, {5000, 5000, 1}, {6000, 5000, 1}, {-200, 5000, 0},
               {0, 0, 0},          {300, 0, 0},     {0, -10, 0}};
  for (const auto& c : cases) {
    const float p = ProgressShare(c.points, float(c.required));
    EXPECT_FALSE(std::isnan(p)) << c.points << "/" << c.required;
    EXPECT_FLOAT_EQ(p, c.progress) << c.points << "/" << c.required;
  }
}

TEST(ModeRulesTest, ShiftRatingByTheShareOfTheTopRpm) {
  // The rows sit on and around the limits. 4800 / 8000 = 0.6 is still early and 4801 is already
  // good; 0.8 is good, 0.85 and 0.9 are perfect, and 0.95 is late.
  struct {
    float rpm, maxRpm;
    const char* text;
  } cases[] = {{6800, 8000, "Perfect Shifting"}, {6400, 8000, "Good Shifting"},
               {7200, 8000, "Perfect Shifting"}, {7600, 8000, "Late Shifting"},
               {4000, 8000, "Early Shifting"},   {4800, 8000, "Early Shifting"},
               {4801, 8000, "Good Shifting"}};
  for (const auto& c : cases)
    EXPECT_STREQ(ShiftRatingText(RateShift(c.rpm / c.maxRpm)), c.text) << c.rpm;
}

TEST(ModeRulesTest, SpeedCameraFiguresRoundEachTheirOwnWay) {
  // The captured speed rounds halves up, the required speed rounds halves to even, and the too
  // slow speed drops the fraction. A car at 119.9 therefore reads 119 when it fails a limit of
  // 120, not 120 against 120.
  struct {
    float speed, multiplier;
    const char *captured, *required, *tooSlow;
  } cases[] = {
      {119.9f, 1, "120", "120", "119"},
      {120, 1, "120", "120", "120"},
      {0, 1, "", "", ""},                  // "#" writes nothing for 0
      {121, 0.5f, "61", "60", "60"},       // 60.5: up, to even, down
      {123, 0.5f, "62", "62", "61"},       // 61.5
      {120, 0.621371f, "75", "75", "74"},  // 74.56 in miles
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " x " << c.multiplier);
    EXPECT_EQ(CapturedSpeedText(c.speed, c.multiplier), c.captured);
    EXPECT_EQ(RequiredSpeedText(c.speed, c.multiplier), c.required);
    EXPECT_EQ(TooSlowSpeedText(c.speed, c.multiplier), c.tooSlow);
  }
}

}  // namespace game::tests
