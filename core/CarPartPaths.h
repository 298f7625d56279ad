#pragma once
// Resource paths of the wheel and vinyl templates a car record names, and the choice of the part
// that is built where an id names nothing (empty, unknown, or from a damaged store): the car's
// stock part. The hub keeps the ids as stored; only the loads fall back.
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

struct TireChoice {
  std::string type, size;
};
struct VinylChoice {
  std::string type, id;
};

// The part built for a stored id: the id itself when it names a template, else the stock part.
std::string RimToBuild(std::string_view rimID, const StockCarProperties& stock);
// A tyre of an unknown type is built as a stock tyre of its size, or of the stock size.
TireChoice TireToBuild(std::string_view tireType, std::string_view tireSizeID,
                       const StockCarProperties& stock);
VinylChoice VinylToBuild(std::string_view vinylType, std::string_view vinylID);

// One log line for each of the hub's current rim, tyre and vinyl that is built as another part.
void ReportUnknownParts(const StockCarProperties& stock);
// The hub's current parts as they are built for the car being built (the stored current car).
std::string CurrentRimToBuild();
TireChoice CurrentTireToBuild();
VinylChoice CurrentVinylToBuild();

}  // namespace CarPartPaths
}  // namespace game
