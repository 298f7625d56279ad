// Player level from points, leagues from cups, the per-league tables and the car-level prices.
// Results taken to the nearest whole number send halves to the even neighbour.
#include <algorithm>
#include <cmath>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/math/Mathf.h"

namespace game {
namespace {

// Value i of a table indexed by event level or league, `other` outside it.
template <std::size_t N>
int ByIndex(const int (&table)[N], int index, int other) {
  return index >= 0 && index < int(N) ? table[index] : other;
}

// The event level every league query uses.
int EventLevel() {
  return TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
}

}  // namespace

// ---- Level points ------------------------------------------------------------------------------

int TheManager::currentLevelPoint() { return Saved::Get(keys::LevelPoint); }

int TheManager::currentLevel() {
  const int points = currentLevelPoint();
  if (points <= 0) return 0;  // no square root of a negative count
  // In double: a float holds whole numbers exactly only up to 2^24, above which a count just
  // short of a level's threshold would round up onto it.
  return int(std::floor(std::sqrt(double(points)) / 20));
}

int TheManager::requiredLevelPointForLevel(int level) {
  return Mathf::RoundToInt(Mathf::Pow(20.0f * level, 2));
}

int TheManager::LevelPointDifference() {
  const int level = currentLevel();
  return requiredLevelPointForLevel(level + 1) - requiredLevelPointForLevel(level);
}

int TheManager::LevelPointTowardsNextLevel() {
  return currentLevelPoint() - requiredLevelPointForLevel(currentLevel());
}

float TheManager::currentCarPointMultiplier() {
  return Saved::Get(keys::car::CurrentCarPointMultiplier.For(currentCarID));
}

float TheManager::currentCarAttraction() {
  return Saved::Get(keys::car::CurrentCarAttraction.For(currentCarID));
}

float TheManager::currentLevelPointMultiplier() {
  return currentCarPointMultiplier() * ((currentCarAttraction() + 100) / 100);
}

void TheManager::AddLevelPoints(int levelPoint) {
  Saved::Add(keys::LevelPoint, Mathf::RoundToInt(levelPoint * currentLevelPointMultiplier()));
}

// ---- Cups and leagues --------------------------------------------------------------------------

int TheManager::currentCup() { return Saved::Get(keys::Cup); }

std::string TheManager::currentLeague(int cup) {
  std::size_t league = 0;
  for (std::size_t i = 0; i < requiredCups.size(); ++i)
    if (requiredCups[i] <= cup) league = i;
  return std::string(leagues[league]);
}

int TheManager::currentEventLevel(const std::string&) {
  return Saved::Get(keys::CurrentEventLevel);
}

// The last league has no next one: 0 there (and for a level outside the table).
int TheManager::cupDifference() {
  const int e = EventLevel();
  if (e < 0 || e + 1 >= int(requiredCups.size())) return 0;
  return requiredCups[e + 1] - requiredCups[e];
}

int TheManager::cupTowardsNextLeague() {
  const int e = EventLevel();
  if (e < 0 || e >= int(requiredCups.size())) return 0;
  return currentCup() - requiredCups[e];
}

int TheManager::cupReward() {
  static constexpr int kReward[] = {3, 7, 11, 21, 52, 55, 80, 105, 125, 150, 300};
  return ByIndex(kReward, EventLevel(), 0);
}

int TheManager::currentBonus() { return bonusCashForLeague(EventLevel()); }

int TheManager::bonusCashForLeague(int leagueNo) {
  static constexpr int kBonus[] = {0, 100, 200, 400, 600, 800, 1000, 1200, 1500, 2000, 3000};
  return ByIndex(kBonus, leagueNo, 0);
}

int TheManager::bonusSPForLeague(int leagueNo) {
  static constexpr int kBonus[] = {200, 500, 700, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 10000};
  return ByIndex(kBonus, leagueNo, 500);
}

int TheManager::bonusCashForLeaguePromotion(int leagueNo) {
  static constexpr int kBonus[] = {0,     1000,  3000,  6000,   10000, 20000,
                                   30000, 50000, 70000, 100000, 200000};
  return ByIndex(kBonus, leagueNo, 500);
}

int TheManager::desiredCashBet() {
  static constexpr int kBet[] = {100, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 10000};
  return ByIndex(kBet, EventLevel(), 100);
}

float TheManager::loseDifficulty() { return (EventLevel() + 5) / 30.0f; }

int TheManager::currentChallengeHeat(int currentCashBet) {
  const int q = currentCashBet / desiredCashBet();
  return q <= 0 ? 0 : std::min(q, 6);
}

// ---- Prices ------------------------------------------------------------------------------------

int TheManager::partPrice(float price) {
  const float level = float(currentCarLevel);
  return Mathf::RoundToInt(level * level * price * 4);
}

int TheManager::paintPrice(float price) { return Mathf::RoundToInt(price * currentCarLevel); }

int TheManager::performancePackRequiredLevel(int packLevel) { return 2 * packLevel - 1; }

}  // namespace game
