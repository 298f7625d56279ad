/*
 * Fills a car's record with stock values, some copied from its template and the rest constants
 * shared by the cars.
 */
#include "core/StockCarRecord.h"

#include <string>

#include "core/SaveKeys.h"
#include "core/Saved.h"

namespace game {

// Each value is stored separately, replacing what was there. Keys not named here, such as upgrade
// levels, driving totals, under-glow and the ownership flag, keep what they hold.
void WriteStockCarRecord(std::string_view carId, const StockCarProperties& stock) {
  using namespace keys::car;
  // Joins car id and suffix, then converts the value to the key's own type.
  const auto set = [carId](const auto& key, const auto& value) {
    using Value = typename std::remove_cvref_t<decltype(key)>::Value;
    // The explicit conversion turns literals such as "010" into std::string, but would also
    // silently cut a float passed for an int key.
    Saved::Set(key.For(carId), Value(value));
  };
  set(CurrentSpoilerID, "010");
  set(CurrentRoofScoopID, "010");
  set(CurrentTireSizeID, stock.stockTireSizeID);
  set(CurrentTireType, "Standard");
  set(CurrentRimID, stock.stockRimID);
  // The braced list compiles because these keys share one type, CarKey<Color>.
  for (const auto& paint :
       {CurrentBodyColor, CurrentHoodColor, CurrentRoofColor, CurrentSpoilerColor})
    set(paint, stock.stockColor);
  set(CurrentCaliperColor, stock.stockCaliperColor);
  set(CurrentVinylType, "Plain");
  set(CurrentVinylName, "000");
  set(CurrentVinylColor, Color::white);
  set(CurrentWindowStickerColor, Color::white);
  set(CurrentWindowStickerID, "000");
  set(CurrentWindowStickerType, "First");
  set(CurrentRimColor, stock.stockRimColor);
  set(CurrentTireSideID, "010");
  // Rims are left out, since their finish comes from the template.
  for (const auto& softness : {CurrentBodySoftness, CurrentSpoilerSoftness, CurrentHoodSoftness,
                               CurrentRoofSoftness, CurrentCaliperSoftness})
    set(softness, 0.97f);
  for (const auto& metallic : {CurrentBodyMetallic, CurrentSpoilerMetallic, CurrentHoodMetallic,
                               CurrentRoofMetallic, CurrentCaliperMetallic})
    set(metallic, 0.0f);
  set(CurrentRimSoftness, stock.stockRimSoftness);
  set(CurrentRimMetallic, stock.stockRimMetallic);
  set(CurrentWindowColor, stock.stockWindowColor);
  set(CurrentBuildType, "Street");
  set(CurrentWeight, stock.weight);
  set(CurrentSuspensionHeightValue, stock.stockSuspensionHeight);
  set(CurrentCamberValue, stock.stockCamber);
  set(StockCarViewDistance, stock.stockCarViewDistance);
  set(CurrentCarPointMultiplier, stock.stockLevelPointMultiplier);
}

}  // namespace game
