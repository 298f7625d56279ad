/*
 * Converts both ways through one table whose index is the level, so the two directions cannot
 * disagree.
 */
#include "customisation/TireSizes.h"

namespace game {

namespace {
constexpr std::string_view kIds[kMaxRimSizeLevel + 1] = {"070", "060", "050", "040",
                                                         "030", "020", "010"};
}  // namespace

std::string getTireSizeID(int level) {
  // Both fallbacks mean the same entry: level 9 gives "040", and an unknown id gives 3, the index
  // of "040".
  if (level < 0 || level > kMaxRimSizeLevel) return "040";
  return std::string(kIds[level]);
}

int getRimSizeLevel(std::string_view tireSizeID) {
  for (int level = 0; level <= kMaxRimSizeLevel; ++level)
    if (kIds[level] == tireSizeID) return level;
  return 3;
}

}  // namespace game
