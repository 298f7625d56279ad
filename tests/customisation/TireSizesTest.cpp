// Tyre size ids, rim-size levels and the rim scale of each: one table, read both ways.
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "customisation/TireSizes.h"

namespace game::tests {
namespace {

// Ids run against the levels: level 0 is "070" with the smallest rim, and level 6 is "010" with
// the largest. Level 3 is the neutral size with scale 1.
TEST(TireSizesTest, LevelsIdsAndScalesCorrespondBothWays) {
  struct Case {
    int level;
    const char* id;
    float scale;
  } cases[] = {{0, "070", 0.75f}, {1, "060", 0.8f},  {2, "050", 0.9f}, {3, "040", 1},
               {4, "030", 1.09f}, {5, "020", 1.17f}, {6, "010", 1.21f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(getTireSizeID(c.level), c.id);
    EXPECT_EQ(getRimSizeLevel(c.id), c.level);
    EXPECT_FLOAT_EQ(TheManager::CurrentRimSize(c.id), c.scale);
  }
  // The step must be one divided by the highest level, so that the slider's end of 1 lands on that
  // level.
  EXPECT_NEAR(kMaxRimSizeLevel * kRimSizeSliderStep, 1, 1e-5f) << "the slider's end";
}

// Ids are matched as exact text, so "40" and "0400" are unknown although they look like "040".
// Unknown levels and ids both fall back to level 3.
TEST(TireSizesTest, OutsideTheTableTheMiddleSizeStands) {
  for (int level : {-1, 7, 100}) EXPECT_EQ(getTireSizeID(level), "040") << level;
  for (const char* id : {"", "080", "40", "0400"}) EXPECT_EQ(getRimSizeLevel(id), 3) << id;
  EXPECT_FLOAT_EQ(TheManager::CurrentRimSize("080"), 1) << "an unknown size scales by 1";
}

}  // namespace
}  // namespace game::tests
