#pragma once
// The street show's numbers that need no scene: the hit popup and the points colour.
#include <string>

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace game {

struct SmashPopupText {
  std::string text;
  Color color;
};

// "Smash:  +600" in green for a positive sum; "Smash:  0" or "Smash:  -300" in red otherwise.
SmashPopupText SmashPopup(int sum);
// The dashboard's points colour: red below 0, green otherwise.
Color SmashPointsColor(int points);

}  // namespace game
