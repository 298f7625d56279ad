/*
 * Turns stored part ids into resource paths and picks the part that really gets built. The
 * ...ToBuild functions test whether a template exists and otherwise choose a substitute, while the
 * Current... functions feed them the hub's ids and the stock data of the car being built.
 * ReportUnknownParts runs the same choice, so its log lines agree with what is built. The hub's
 * ids are only read.
 */
#include "core/CarPartPaths.h"

#include <initializer_list>

#include "core/CarTemplates.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"

namespace game::CarPartPaths {

std::string Rim(std::string_view rimID) { return "Wheels/Rims/" + std::string(rimID); }

std::string Tire(std::string_view tireType, std::string_view tireSizeID) {
  return "Wheels/Tires/" + std::string(tireType) + "/" + std::string(tireSizeID) + "_Tire";
}

std::string Vinyl(std::string_view vinylType, std::string_view vinylID) {
  return "Vinyls/" + std::string(vinylType) + "/" + std::string(vinylID);
}

namespace {

// An empty id would make a path of a folder or a malformed path, so it never counts as found.
bool Found(std::initializer_list<std::string_view> ids, const std::string& path) {
  for (std::string_view id : ids)
    if (id.empty()) return false;
  return Resources::Exists(path);
}

void Replaced(std::string_view part, const std::string& stored, const std::string& used) {
  Log::Warning("Car " + TheManager::currentCarID + ": no " + std::string(part) + " \"" + stored +
               "\"; using the stock " + std::string(part) + " \"" + used + "\"");
}

// The stock data of the car built for the hub's current car.
Ref<StockCarProperties> BuiltStock() {
  // Goes through BuiltCarID because the car actually built supplies the stock parts, which need
  // not be the stored id itself.
  return CarTemplates::Stock(CarTemplates::BuiltCarID(TheManager::currentCarID));
}

}  // namespace

std::string RimToBuild(std::string_view rimID, const StockCarProperties& stock) {
  return Found({rimID}, Rim(rimID)) ? std::string(rimID) : stock.stockRimID;
}

// Tries the stored pair, then the stock type in the stored size, then the full stock tyre. An
// unknown type with size "18" is looked for at "Wheels/Tires/Standard/18_Tire", and only if that
// is missing too does the stock size apply.
TireChoice TireToBuild(std::string_view tireType, std::string_view tireSizeID,
                       const StockCarProperties& stock) {
  if (Found({tireType, tireSizeID}, Tire(tireType, tireSizeID)))
    return {std::string(tireType), std::string(tireSizeID)};
  if (Found({kStockTireType, tireSizeID}, Tire(kStockTireType, tireSizeID)))
    return {std::string(kStockTireType), std::string(tireSizeID)};
  return {std::string(kStockTireType), stock.stockTireSizeID};
}

// The fallback is the same for every car, so no stock data is needed.
VinylChoice VinylToBuild(std::string_view vinylType, std::string_view vinylID) {
  if (Found({vinylType, vinylID}, Vinyl(vinylType, vinylID)))
    return {std::string(vinylType), std::string(vinylID)};
  return {std::string(kPlainVinylType), std::string(kEmptyVinyl)};
}

void ReportUnknownParts(const StockCarProperties& stock) {
  const std::string& rim = TheManager::currentRimID;
  if (const std::string built = RimToBuild(rim, stock); built != rim) Replaced("rim", rim, built);

  const std::string& type = TheManager::currentTireType;
  const std::string& size = TheManager::currentTireSizeID;
  const TireChoice tire = TireToBuild(type, size, stock);
  // Type and size are both compared, since the fallback may replace just one of them.
  if (tire.type != type || tire.size != size)
    Replaced("tyre", type + "/" + size, tire.type + "/" + tire.size);

  const std::string& vinylType = TheManager::currentVinylType;
  const std::string& vinyl = TheManager::currentVinylID;
  const VinylChoice built = VinylToBuild(vinylType, vinyl);
  if (built.type != vinylType || built.id != vinyl)
    Replaced("vinyl", vinylType + "/" + vinyl, built.type + "/" + built.id);
}

std::string CurrentRimToBuild() {
  const Ref<StockCarProperties> stock = BuiltStock();
  // Without stock data there is nothing to fall back to, so the stored id is returned unchecked.
  return stock ? RimToBuild(TheManager::currentRimID, *stock) : TheManager::currentRimID;
}

TireChoice CurrentTireToBuild() {
  const Ref<StockCarProperties> stock = BuiltStock();
  // As for the rim, the stored pair goes through unchanged when the car has no stock data.
  if (!stock) return {TheManager::currentTireType, TheManager::currentTireSizeID};
  return TireToBuild(TheManager::currentTireType, TheManager::currentTireSizeID, *stock);
}

VinylChoice CurrentVinylToBuild() {
  return VinylToBuild(TheManager::currentVinylType, TheManager::currentVinylID);
}

}  // namespace game::CarPartPaths
