/*
 * Chooses text and colour by sign alone; a zero is red in the popup but green on the dashboard.
 */
#include "challenges/StreetShowRules.h"

namespace game {

SmashPopupText SmashPopup(int sum) {
  if (sum > 0) return {"Smash:  +" + std::to_string(sum), Color::green};
  return {"Smash:  " + std::to_string(sum), Color::red};
}

Color SmashPointsColor(int points) { return points < 0 ? Color::red : Color::green; }

}  // namespace game
