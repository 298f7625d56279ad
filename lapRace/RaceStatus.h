#pragma once
// What the headless game prints about the lap race each second.
#include <string>

namespace game {
// " race=running lap=1/3 place=2 speed=54mph" while a lap race is loaded (the state is grid,
// running or finished), else empty.
std::string RaceStatusLine();
}  // namespace game
