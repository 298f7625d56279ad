#pragma once
// What a confirmed garage customisation writes into the shown car's stored record, by its kind
// (the garage's currentCustomizationName). The garage's ApplyChanges charges the price, calls
// this, plays the sound it names, sends the analytics event and steps back one menu level.
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace game {

// The previewed values a customisation stores, as the menus hold them at confirmation.
struct CustomisationChoice {
  Color pickerColor;  // the colour picker's colour as RGBA, alpha included
  Color colorToSet;   // the finish colour of the metal button last pressed
  float softness = 0;
  float metallic = 0;
  std::string rimPartNo;   // partNo of the rim shown
  std::string tireSizeID;  // tyre size shown, "010" .. "070"
  float camberValue = 0;   // camber slider x camber multiplier
  float heightValue = 0;   // height slider / 5 + 0.02
  std::string vinylName;   // name of the vinyl texture shown
};

enum class CustomisationSound { None, Paint, Install };

struct StoredCustomisation {
  CustomisationSound sound = CustomisationSound::None;
  bool reloadCarValues = false;  // the stored strings changed: reload them into the hub
};

// Writes the keys of kind `name` for car `carId`; the stance keys go under `stanceCarId` (the
// garage's own current car id, the same car). A kind of no row stores nothing.
StoredCustomisation StoreCustomisation(std::string_view name, std::string_view carId,
                                       std::string_view stanceCarId,
                                       const CustomisationChoice& choice);

// "Cash" less the price; the wallet is not checked again here.
void ChargeCustomisation(int price);

// True for the kinds StoreCustomisation stores; anything else is not for sale.
bool KnownCustomisation(std::string_view name);
// The metal finishes and the under-glow are sold to premium players only.
bool PremiumCustomisation(std::string_view name);

}  // namespace game
