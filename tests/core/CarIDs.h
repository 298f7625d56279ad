#pragma once
// Every car id the game can make current: each has its car template and content.

namespace game::tests {

inline constexpr const char* kCarIDs[] = {"010", "040", "050", "080", "090",
                                          "095", "100", "210", "230"};

}  // namespace game::tests
