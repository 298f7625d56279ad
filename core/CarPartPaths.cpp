#include "core/CarPartPaths.h"

#include <initializer_list>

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

}  // namespace

void ReplaceUnknownParts(const StockCarProperties& stock) {
  std::string& rim = TheManager::currentRimID;
  if (!Found({rim}, Rim(rim))) {
    Replaced("rim", rim, stock.stockRimID);
    rim = stock.stockRimID;
  }

  std::string& type = TheManager::currentTireType;
  std::string& size = TheManager::currentTireSizeID;
  if (!Found({type, size}, Tire(type, size))) {
    const std::string stored = type + "/" + size;
    type = kStockTireType;
    if (!Found({type, size}, Tire(type, size))) size = stock.stockTireSizeID;
    Replaced("tyre", stored, type + "/" + size);
  }

  std::string& vinylType = TheManager::currentVinylType;
  std::string& vinyl = TheManager::currentVinylID;
  if (!Found({vinylType, vinyl}, Vinyl(vinylType, vinyl))) {
    const std::string stored = vinylType + "/" + vinyl;
    vinylType = kPlainVinylType;
    vinyl = kEmptyVinyl;
    Replaced("vinyl", stored, vinylType + "/" + vinyl);
  }
}

}  // namespace game::CarPartPaths
