// The street show's popup text and colours and the progress share of a target.
#include <gtest/gtest.h>

#include <cmath>

#include "challenges/ChallengeRules.h"
#include "challenges/StreetShowRules.h"

namespace game::tests {

TEST(StreetShowRulesTest, PopupPrefixAndColourBySum) {
  const struct {
    // A plus sign appears for sums above zero only. Zero is written bare and counts as a miss, so
    // it is red like the negative sums.
    int sum;
    const char* text;
    Color color;
  } cases[] = {{600, "Smash:  +600", Color::green},
               {300, "Smash:  +300", Color::green},
               {0, "Smash:  0", Color::red},
               {-300, "Smash:  -300", Color::red}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sum);
    const SmashPopupText popup = SmashPopup(c.sum);
    EXPECT_EQ(popup.text, c.text);
    EXPECT_EQ(popup.color, c.color);
  }
  // The points colour draws its line elsewhere than the popup: here zero is green, and red starts
  // below it.
  EXPECT_EQ(SmashPointsColor(-1), Color::red);
  EXPECT_EQ(SmashPointsColor(0), Color::green);
}

TEST(StreetShowRulesTest, ProgressShareStaysWithinZeroAndOne) {
  // The second row of cases has no target. The share is 0 there whatever the points are, even for
  // 300, where a division would give infinity. With a target, 1200 of 1000 stops at 1.
  const struct {
    float points, required, share;
  } cases[] = {{600, 1000, 0.6f}, {1200, 1000, 1}, {-300, 1000, 0},
               {0, 0, 0},         {300, 0, 0},     {-300, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " of " << c.required);
    const float share = ProgressShare(c.points, c.required);
    EXPECT_FALSE(std::isnan(share));
    EXPECT_FLOAT_EQ(share, c.share);
  }
}

}  // namespace game::tests
