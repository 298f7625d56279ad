#pragma once
// Tyre size ids and rim-size levels: level 0 is "070" (the smallest rim) up to level 6, "010"
// (the largest). Outside the table a level gives "040" and an id gives level 3.
#include <string>
#include <string_view>

namespace game {

inline constexpr int kMaxRimSizeLevel = 6;
inline constexpr float kRimSizeSliderStep = 0.166666f;  // the size slider's value per level

std::string getTireSizeID(int level);
int getRimSizeLevel(std::string_view tireSizeID);

}  // namespace game
