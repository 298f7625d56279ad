#pragma once
// Resource paths of the wheel and vinyl templates a car record names, and the check that replaces
// an id naming nothing (empty, unknown, or from a damaged store) with the car's stock part.
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game {

class StockCarProperties;

namespace CarPartPaths {

inline constexpr std::string_view kStockTireType = "Standard";
inline constexpr std::string_view kPlainVinylType = "Plain";
inline constexpr std::string_view kEmptyVinyl = "000";

std::string Rim(std::string_view rimID);                                   // "Wheels/Rims/<id>"
std::string Tire(std::string_view tireType, std::string_view tireSizeID);  // ".../<size>_Tire"
std::string Vinyl(std::string_view vinylType, std::string_view vinylID);   // "Vinyls/<type>/<id>"

// Puts the stock rim, tyre and vinyl in the hub's current ids where the stored ones name no
// template, with one log line for each part replaced.
void ReplaceUnknownParts(const StockCarProperties& stock);

}  // namespace CarPartPaths
}  // namespace game
