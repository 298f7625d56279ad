/*
 * Maps the name of a customisation kind to the saved keys of one car and writes the chosen values
 * there. StoreCustomisation compares the name with literals and with two tables, kParts and
 * kVinyls, and the first match writes its keys and returns the sound to play. Painted kinds go
 * through Paint, which fills a colour, softness and metallic key together. KnownCustomisation
 * searches the same tables, so a new row reaches both functions, while a kind matched by a literal
 * has to be added to each by hand.
 */
#include "customisation/CustomisationStore.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"

namespace game {
namespace {

namespace car = keys::car;

// The colour, softness and metallic keys of one painted part.
struct PaintKeys {
  // These are key families: For(carId) makes the key of one car, so a constexpr set serves
  // whichever car is passed in.
  CarKey<Color> color;
  CarKey<float> softness;
  CarKey<float> metallic;
};

constexpr PaintKeys kBody{car::CurrentBodyColor, car::CurrentBodySoftness,
                          car::CurrentBodyMetallic};
constexpr PaintKeys kHood{car::CurrentHoodColor, car::CurrentHoodSoftness,
                          car::CurrentHoodMetallic};
constexpr PaintKeys kRoof{car::CurrentRoofColor, car::CurrentRoofSoftness,
                          car::CurrentRoofMetallic};
constexpr PaintKeys kSpoiler{car::CurrentSpoilerColor, car::CurrentSpoilerSoftness,
                             car::CurrentSpoilerMetallic};
constexpr PaintKeys kRim{car::CurrentRimColor, car::CurrentRimSoftness, car::CurrentRimMetallic};
constexpr PaintKeys kCaliper{car::CurrentCaliperColor, car::CurrentCaliperSoftness,
                             car::CurrentCaliperMetallic};

struct PartPaint {
  std::string_view paint, metal;  // the two kinds that paint this part
  PaintKeys keys;
};
// Both names of a row lead to the same three keys, so plating a hood replaces its stored paint and
// the reverse.
constexpr PartPaint kParts[] = {
    {"HOOD PAINT", "HOOD METAL", kHood},          {"ROOF PAINT", "ROOF METAL", kRoof},
    {"SPOILER PAINT", "SPOILER METAL", kSpoiler}, {"RIMS PAINT", "RIMS METAL", kRim},
    {"CALIPER PAINT", "CALIPER METAL", kCaliper},
};

struct Vinyl {
  std::string_view kind, type;
};
constexpr Vinyl kVinyls[] = {{"PLAIN VINYLS", "Plain"},
                             {"COLORFUL VINYLS", "Colorful"},
                             {"CAMOUFLAGE VINYLS", "Camouflage"}};

void Paint(const PaintKeys& keys, std::string_view carId, Color color,
           const CustomisationChoice& choice) {
  Saved::Set(keys.color.For(carId), color);
  Saved::Set(keys.softness.For(carId), choice.softness);
  Saved::Set(keys.metallic.For(carId), choice.metallic);
}

}  // namespace

StoredCustomisation StoreCustomisation(std::string_view name, std::string_view carId,
                                       std::string_view stanceCarId,
                                       const CustomisationChoice& choice) {
  if (name == "FULL BODY PAINT" || name == "FULL BODY METAL") {
    const Color color = name == "FULL BODY PAINT" ? choice.pickerColor : choice.colorToSet;
    // Full body covers hood, roof and spoiler too, twelve keys in all, and replaces their own
    // colours. Rims and calipers keep theirs.
    for (const PaintKeys& keys : {kBody, kHood, kRoof, kSpoiler}) Paint(keys, carId, color, choice);
    return {CustomisationSound::Paint};
  }
  for (const PartPaint& part : kParts) {
    if (name != part.paint && name != part.metal) continue;
    Paint(part.keys, carId, name == part.paint ? choice.pickerColor : choice.colorToSet, choice);
    return {CustomisationSound::Paint};
  }
  if (name == "WINDOW TINT") {
    Saved::Set(car::CurrentWindowColor.For(carId), choice.pickerColor);
    return {CustomisationSound::Paint};
  }
  if (name == "LEDS") {
    Saved::Set(car::CurrentCarLedColor.For(carId), choice.pickerColor);
    Saved::Set(car::CarLedEnabled.For(carId), 1);
    return {CustomisationSound::Install};
  }
  if (name == "RIMS") {
    // The hub is updated along with the saved record because the rim menu finds the installed rim
    // through TheManager::currentRimID.
    TheManager::currentRimID = choice.rimPartNo;
    Saved::Set(car::CurrentRimID.For(carId), TheManager::currentRimID);
    Saved::Set(car::CurrentTireSizeID.For(carId), choice.tireSizeID);
    TheManager::currentTireSizeID = choice.tireSizeID;
    return {CustomisationSound::Install};
  }
  if (name == "TUNING STANCE") {
    Saved::Set(car::CurrentCamberValue.For(stanceCarId), choice.camberValue);
    Saved::Set(car::CurrentSuspensionHeightValue.For(stanceCarId), choice.heightValue);
    return {CustomisationSound::Install};
  }
  for (const Vinyl& vinyl : kVinyls) {
    if (name != vinyl.kind) continue;
    Saved::Set(car::CurrentVinylType.For(carId), std::string(vinyl.type));
    Saved::Set(car::CurrentVinylName.For(carId), choice.vinylName);
    Saved::Set(car::CurrentVinylColor.For(carId), choice.pickerColor);
    return {CustomisationSound::Paint, true};
  }
  // An unmatched name ends with sound None. Each branch that stores something returns Paint or
  // Install, so None also means nothing was written.
  return {};
}

void ChargeCustomisation(int price) { Saved::Add(keys::Cash, -price); }

bool KnownCustomisation(std::string_view name) {
  if (name == "FULL BODY PAINT" || name == "FULL BODY METAL" || name == "WINDOW TINT" ||
      name == "LEDS" || name == "RIMS" || name == "TUNING STANCE")
    return true;
  for (const PartPaint& part : kParts)
    if (name == part.paint || name == part.metal) return true;
  for (const Vinyl& vinyl : kVinyls)
    if (name == vinyl.kind) return true;
  return false;
}

bool PremiumCustomisation(std::string_view name) {
  // The test is on the ending, so "FULL BODY METAL" and "RIMS METAL" pass and "RIMS PAINT" does
  // not. It does not tell whether the kind exists; that is KnownCustomisation's answer.
  return name == "LEDS" || name.ends_with(" METAL");
}

}  // namespace game
