// Copies the current car's stored record into the hub and loads the shared car materials.
#include "core/CarPartPaths.h"
#include "core/CarTemplates.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"

namespace game {

void TheManager::GetCurrentCarValues(bool getRealCarValues) {
  if (getRealCarValues) currentCarID = Saved::Get(keys::CurrentCarID);
  // The hub keeps the id and the record as stored, even when they name nothing: the loads of
  // templates fall back, so readers and the customisation menus see what is in the store.
  const std::string built = CarTemplates::KnownCarOrFallback(currentCarID);
  const Ref<StockCarProperties> stock = CarTemplates::Stock(built);
  if (!stock) {
    Log::Error("Car template \"" + CarTemplates::CarPath(built) + "\" has no StockCarProperties");
    return;
  }
  currentCarLevel = stock->requiredLevel;

  using namespace keys::car;
  const std::string& id = currentCarID;
  currentRimType = Saved::Get(CurrentRimType.For(id));
  currentRimID = Saved::Get(CurrentRimID.For(id));
  currentTireSizeID = Saved::Get(CurrentTireSizeID.For(id));
  currentTireType = Saved::Get(CurrentTireType.For(id));
  currentHoodID = Saved::Get(CurrentHoodID.For(id));
  currentRoofScoopID = Saved::Get(CurrentRoofScoopID.For(id));
  currentSpoilerID = Saved::Get(CurrentSpoilerID.For(id));
  currentVinylID = Saved::Get(CurrentVinylName.For(id));
  currentVinylType = Saved::Get(CurrentVinylType.For(id));
  currentWindowStickerID = Saved::Get(CurrentWindowStickerID.For(id));
  currentTireSideID = Saved::Get(CurrentTireSideID.For(id));
  CarPartPaths::ReportUnknownParts(*stock);
}

namespace {

Ref<Material> LoadMaterial(std::string_view path) { return Resources::Load<Material>(path); }

// The brake-light material follows the stored current car, not the car the garage shows.
std::string BrakeLightMaterialPath() {
  const std::string stored = Saved::Get(keys::CurrentCarID);
  const std::string path = "BrakeLightMaterials/" + stored;
  const std::string fallback = "BrakeLightMaterials/" + std::string(CarTemplates::kFallbackCarID);
  // Before the first run has stored a car there is nothing to warn about.
  if (stored.empty()) return fallback;
  if (Resources::Exists(path)) return path;
  Log::Warning("No brake-light material for car id \"" + stored + "\"; using car " +
               std::string(CarTemplates::kFallbackCarID) + "'s");
  return fallback;
}

}  // namespace

void TheManager::GetMaterials() {
  carMainMaterial = LoadMaterial("CarMaterials/carpaint_main");
  hoodMat = LoadMaterial("CarMaterials/carpaint_hood");
  roofMat = LoadMaterial("CarMaterials/carpaint_roof");
  spoilerMat = LoadMaterial("CarMaterials/carpaint_spoiler");
  caliperMat = LoadMaterial("CarMaterials/caliper");
  windowMat = LoadMaterial("CarMaterials/carpaint_windows");
  sideBackWindowMat = LoadMaterial("CarMaterials/carpaint_windows_sideback");
  rimMat = LoadMaterial("CarMaterials/rim");
  tireSideMat = LoadMaterial("CarMaterials/tire_side");
  brakeLightMat = LoadMaterial(BrakeLightMaterialPath());
  diskMat = LoadMaterial("CarMaterials/disk");
  diskMatDiffuse = LoadMaterial("CarMaterials/diskDiffuse");
  wheelsLOD = LoadMaterial("CarMaterials/WheelsLOD");
  carLedMat = LoadMaterial("CarMaterials/carled");
}

}  // namespace game
