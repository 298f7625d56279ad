#pragma once
// The headless game's status line, printed once a second until there is a window:
//   scene=MainGarage menu=Garage cash=1,200 diamond=3 car=010 shown=020 alt=SettingsMenu
//   window=BuyConfirmation
// `menu` and `shown` come from the garage controller and read "-" outside the garage; `alt`
// (the open overlay) and `window` (the open windows, by object name) appear only when there are.
#include <string>

#include "core/Prelude.h"

namespace game {

std::string GarageStatusLine();

}  // namespace game
