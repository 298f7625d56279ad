#pragma once
// What the headless game prints about the city each second: the player car's speed and place.
#include <string>

namespace game {
// " speed=42 pos=(1.0,0.4,-20.5)" while the city runs with a player car, else empty.
std::string CityStatusLine();
}  // namespace game
