/*
 * Pins the rules by which the manager turns saved points, cups and event levels into levels,
 * leagues, rewards and prices. Each test writes the saved values or static fields a rule depends
 * on, calls the manager and compares with a table, mostly at the edges of a range or just outside
 * it. The manager reads saved values at each call, so a loop can store a new value and ask again
 * without any reset. Amounts that come out as fractions are rounded with halves to the even
 * neighbour.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

using ProgressionTest = CoreTest;

TEST_F(ProgressionTest, LevelsFromPoints) {
  // Past 2^24 points a count held in a float would round 16809999 up onto level 205's threshold.
  struct Case {
    // Level n starts at 400 x n x n points: 205 x 205 x 400 = 16810000, so one point less is still
    // 204. The largest int gives 2317, since level 2318 would need 2149249600 points, more than an
    // int holds. Negative points count as level 0.
    int points, level;
  } cases[] = {{0, 0},    {399, 0}, {400, 1},        {1599, 1},       {1600, 2},        {3599, 2},
               {3600, 3}, {-50, 0}, {16809999, 204}, {16810000, 205}, {INT32_MAX, 2317}};
  for (const Case& c : cases) {
    Saved::Set(keys::LevelPoint, c.points);
    EXPECT_EQ(TheManager::currentLevel(), c.level) << c.points;
  }
  EXPECT_EQ(TheManager::requiredLevelPointForLevel(0), 0);
  EXPECT_EQ(TheManager::requiredLevelPointForLevel(1), 400);
  EXPECT_EQ(TheManager::requiredLevelPointForLevel(2), 1600);
}

TEST_F(ProgressionTest, PointsTowardsTheNextLevel) {
  Saved::Set(keys::LevelPoint, 1000);  // level 1: 400 .. 1599
  // Level 2 starts at 1600 and level 1 at 400, so the span is 1200. Of that, 1000 - 400 = 600 is
  // done.
  EXPECT_EQ(TheManager::LevelPointDifference(), 1200);
  EXPECT_EQ(TheManager::LevelPointTowardsNextLevel(), 600);
}

// The earned points are the product rounded with halves to the even neighbour.
TEST_F(ProgressionTest, AddLevelPointsUsesTheCarMultiplier) {
  struct Case {
    float multiplier, attraction;
    // The gain is points x multiplier x (1 + attraction / 100). So 10 x 1.25 = 12.5 goes to 12, 2
    // x 1.75 = 3.5 goes to 4, and an attraction of 50 turns 10 into 15.
    int points, added;
  } cases[] = {{1.25f, 0, 10, 12}, {1.75f, 0, 2, 4}, {1, 0, 10, 10}, {1, 50, 10, 15},
               {0, 0, 10, 0},      {1.5f, 0, 3, 4},  {0.5f, 0, 5, 2}};
  TheManager::currentCarID = "010";
  for (const Case& c : cases) {
    // Starting from 100 on each pass shows that the gain is added to the total and does not
    // replace it.
    Saved::Set(keys::LevelPoint, 100);
    Saved::Set(keys::car::CurrentCarPointMultiplier.For("010"), c.multiplier);
    Saved::Set(keys::car::CurrentCarAttraction.For("010"), c.attraction);
    TheManager::AddLevelPoints(c.points);
    EXPECT_EQ(Saved::Get(keys::LevelPoint), 100 + c.added)
        << c.points << " x " << c.multiplier << " attraction " << c.attraction;
  }
}

TEST_F(ProgressionTest, AnUnboughtCarEarnsNothing) {
  // Nothing is stored for this id, so its multiplier reads as zero and the product is zero.
  TheManager::currentCarID = "999";
  TheManager::AddLevelPoints(10);
  EXPECT_EQ(Saved::Get(keys::LevelPoint), 0);
}

TEST_F(ProgressionTest, LeagueBoundaries) {
  struct Case {
    int cup;
    const char* league;
  } cases[] = {{-3, "UNRANKED"},   {0, "UNRANKED"},  {4, "UNRANKED"},
               {5, "NOVICE"},      {49, "NOVICE"},   {50, "ROOKIE"},
               {7899, "CHAMPION"}, {7900, "LEGEND"}, {100000, "LEGEND"}};
  for (const Case& c : cases) EXPECT_EQ(TheManager::currentLeague(c.cup), c.league) << c.cup;
}

TEST_F(ProgressionTest, EventLevelTables) {
  struct Case {
    // The cup difference is the width of a league: 5 cups lead from 0 to 5, then 45 more to 50.
    // Event levels outside 0 to 10 give no cups, yet the bet falls back to 100.
    int e, cupDifference, cupReward, bet;
  } cases[] = {{0, 5, 3, 100},       {1, 45, 7, 100},     {2, 150, 11, 200},
               {9, 1900, 150, 6000}, {10, 0, 300, 10000},  // the last league has no next one
               {11, 0, 0, 100},      {-1, 0, 0, 100}};
  for (const Case& c : cases) {
    Saved::Set(keys::CurrentEventLevel, c.e);
    EXPECT_EQ(TheManager::cupDifference(), c.cupDifference) << c.e;
    EXPECT_EQ(TheManager::cupReward(), c.cupReward) << c.e;
    EXPECT_EQ(TheManager::desiredCashBet(), c.bet) << c.e;
  }
}

TEST_F(ProgressionTest, CupsTowardsNextLeague) {
  Saved::Set(keys::Cup, 30);
  // The league's starting cups are taken off the total: 30 - 0 at event level 0 and 30 - 5 = 25 at
  // level 1. The result is not capped at the league's width, as 30 against a width of 5 shows.
  EXPECT_EQ(TheManager::cupTowardsNextLeague(), 30);  // E = 0
  Saved::Set(keys::CurrentEventLevel, 1);
  EXPECT_EQ(TheManager::cupTowardsNextLeague(), 25);
  Saved::Set(keys::CurrentEventLevel, 40);
  EXPECT_EQ(TheManager::cupTowardsNextLeague(), 0);  // no such league
}

TEST_F(ProgressionTest, LeagueBonusTables) {
  EXPECT_EQ(TheManager::bonusCashForLeague(0), 0);
  EXPECT_EQ(TheManager::bonusCashForLeague(1), 100);
  EXPECT_EQ(TheManager::bonusCashForLeague(10), 3000);
  // Each table has its own answer for a level it does not hold: 0 for the cash bonus, but 500 for
  // the SP bonus and for the promotion cash.
  EXPECT_EQ(TheManager::bonusCashForLeague(11), 0);
  EXPECT_EQ(TheManager::bonusSPForLeague(0), 200);
  EXPECT_EQ(TheManager::bonusSPForLeague(10), 10000);
  EXPECT_EQ(TheManager::bonusSPForLeague(-1), 500);
  EXPECT_EQ(TheManager::bonusCashForLeaguePromotion(0), 0);
  EXPECT_EQ(TheManager::bonusCashForLeaguePromotion(10), 200000);
  EXPECT_EQ(TheManager::bonusCashForLeaguePromotion(12), 500);
  Saved::Set(keys::CurrentEventLevel, 3);
  EXPECT_EQ(TheManager::currentBonus(), 400);
  EXPECT_FLOAT_EQ(TheManager::loseDifficulty(), 8 / 30.0f);
}

TEST_F(ProgressionTest, ChallengeHeat) {
  struct Case {
    int bet, heat;
  } cases[] = {{250, 2}, {99, 0}, {100, 1}, {10000, 6}, {-500, 0}};
  for (const Case& c : cases) EXPECT_EQ(TheManager::currentChallengeHeat(c.bet), c.heat) << c.bet;
}

TEST_F(ProgressionTest, PricesScaleWithTheCarLevel) {
  TheManager::currentCarLevel = 3;
  // The results fit base x 4 x level x level for parts, here 100 x 4 x 9 = 3600, and base x level
  // for paint, here 100 x 3 = 300. A car level of 0 therefore makes a part free.
  EXPECT_EQ(TheManager::partPrice(100), 3600);
  EXPECT_EQ(TheManager::paintPrice(100), 300);
  TheManager::currentCarLevel = 0;
  EXPECT_EQ(TheManager::partPrice(100), 0);
  TheManager::currentCarLevel = 1;
  EXPECT_EQ(TheManager::partPrice(0.625f), 2);  // 2.5 goes to the even 2
  EXPECT_EQ(TheManager::paintPrice(2.5f), 2);
  EXPECT_EQ(TheManager::performancePackRequiredLevel(3), 5);
}

}  // namespace
}  // namespace game::tests
