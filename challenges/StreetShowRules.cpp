#include "challenges/StreetShowRules.h"

#include "platform/math/Mathf.h"

namespace game {

SmashPopupText SmashPopup(int sum) {
  if (sum > 0) return {"Smash:  +" + std::to_string(sum), Color::green};
  return {"Smash:  " + std::to_string(sum), Color::red};
}

Color SmashPointsColor(int points) { return points < 0 ? Color::red : Color::green; }

float ProgressShare(float points, float required) {
  if (!(required > 0)) return 0;
  return Mathf::Clamp01(points / required);
}

}  // namespace game
