#pragma once
// The stock record the garage writes for a newly bought car (its purchase), made from the car
// template's stock data with the saved-data helpers, and the car made current.
#include <string>

#include "core/CarTemplates.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"

namespace game::tests {

inline void WritePurchaseRecord(const StockCarProperties& scp) {
  using namespace keys::car;
  const std::string& id = scp.carID;
  Saved::Set(CurrentSpoilerID.For(id), std::string("010"));
  Saved::Set(CurrentRoofScoopID.For(id), std::string("010"));
  Saved::Set(CurrentTireSizeID.For(id), scp.stockTireSizeID);
  Saved::Set(CurrentTireType.For(id), std::string("Standard"));
  Saved::Set(CurrentRimID.For(id), scp.stockRimID);
  for (const CarKey<Color>& part : {CurrentBodyColor, CurrentHoodColor, CurrentRoofColor, CurrentSpoilerColor})
    Saved::Set(part.For(id), scp.stockColor);
  Saved::Set(CurrentCaliperColor.For(id), scp.stockCaliperColor);
  Saved::Set(CurrentVinylType.For(id), std::string("Plain"));
  Saved::Set(CurrentVinylName.For(id), std::string("000"));
  Saved::Set(CurrentVinylColor.For(id), Color::white);
  Saved::Set(CurrentWindowStickerColor.For(id), Color::white);
  Saved::Set(CurrentWindowStickerID.For(id), std::string("000"));
  Saved::Set(CurrentWindowStickerType.For(id), std::string("First"));
  Saved::Set(CurrentRimColor.For(id), scp.stockRimColor);
  Saved::Set(CurrentTireSideID.For(id), std::string("010"));
  for (const CarKey<float>& part : {CurrentBodySoftness, CurrentSpoilerSoftness, CurrentHoodSoftness,
                                    CurrentRoofSoftness, CurrentCaliperSoftness})
    Saved::Set(part.For(id), 0.97f);
  for (const CarKey<float>& part : {CurrentBodyMetallic, CurrentSpoilerMetallic, CurrentHoodMetallic,
                                    CurrentRoofMetallic, CurrentCaliperMetallic})
    Saved::Set(part.For(id), 0.0f);
  Saved::Set(CurrentRimSoftness.For(id), scp.stockRimSoftness);
  Saved::Set(CurrentRimMetallic.For(id), scp.stockRimMetallic);
  Saved::Set(CurrentWindowColor.For(id), scp.stockWindowColor);
  Saved::Set(CurrentBuildType.For(id), std::string("Street"));
  Saved::Set(CurrentWeight.For(id), scp.weight);
  Saved::Set(CurrentSuspensionHeightValue.For(id), scp.stockSuspensionHeight);
  Saved::Set(CurrentCamberValue.For(id), scp.stockCamber);
  Saved::Set(StockCarViewDistance.For(id), scp.stockCarViewDistance);
  Saved::Set(CurrentCarPointMultiplier.For(id), scp.stockLevelPointMultiplier);
}

// The purchase of a car: owned, current, and its stock record written.
inline void BuyCar(const std::string& carID) {
  Saved::Set(keys::CarOwned(carID), 1);
  Saved::Set(keys::CurrentCarID, carID);
  if (const Ref<StockCarProperties> scp = CarTemplates::Stock(carID)) WritePurchaseRecord(*scp);
}

}  // namespace game::tests
