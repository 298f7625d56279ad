/*
 * Turns car ids into resource paths and checks that a template exists before it is used; id "040"
 * gives "CarPrefabs/040_Car". IsCar is the test that the fallback and stock lookups share.
 */
#include "core/CarTemplates.h"

#include "platform/app/Log.h"
#include "platform/resources/Resources.h"

namespace game::CarTemplates {

std::string CarPath(std::string_view carID) { return "CarPrefabs/" + std::string(carID) + "_Car"; }

bool IsCar(std::string_view carID) { return !carID.empty() && Resources::Exists(CarPath(carID)); }

std::string KnownCarOrFallback(std::string_view carID) {
  if (IsCar(carID)) return std::string(carID);
  Log::Warning("No car template for car id \"" + std::string(carID) + "\"; building car " +
               std::string(kFallbackCarID));
  return std::string(kFallbackCarID);
}

// Makes the same choice as KnownCarOrFallback but writes no log line.
std::string BuiltCarID(std::string_view carID) {
  return std::string(IsCar(carID) ? carID : kFallbackCarID);
}

Ref<StockCarProperties> Stock(std::string_view carID) {
  if (!IsCar(carID)) return {};
  return Resources::Load<StockCarProperties>(CarPath(carID));
}

}  // namespace game::CarTemplates
