// The later steps of the networked car build: the car's performance from its levels, then its own
// material instances gathered by name and painted (vinyl, gloss, metallic, colours, window tint
// and the underglow colour). Each car keeps its own colours; the local player's nitro button
// keeps the player's own boost.
#include "core/CarKeeper.h"
#include "core/CarPartPaths.h"
#include "core/CarPerformanceFormulas.h"
#include "core/EnginePitch.h"
#include "core/StockCarProperties.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

namespace Formulas = CarPerformanceFormulas;

// The levels are listed by position: engine, transmission, turbo, tire, suspension, nitro. The
// order must match the members of UpgradeLevels, since a swap would still compile: all six are
// floats.
Formulas::UpgradeLevels LevelsOf(const CarPropertyFields& f) {
  return {float(f._currentEngineLevel),     float(f._currentTransmissionLevel),
          float(f._currentTurboLevel),      float(f._currentTireLevel),
          float(f._currentSuspensionLevel), float(f._currentNitroLevel)};
}

void PaintColor(const std::vector<Ref<Material>>& list, std::string_view property,
                const std::string& field) {
  Color c;
  if (!CarPropertyTable::ParseColorField(field, c)) return;  // the template's colour stays
  for (const Ref<Material>& m : list)
    if (m) m->SetColor(property, c);
}

// Gloss (scaled by `factor`), reflection gloss when asked, and metallic.
void PaintFinish(const std::vector<Ref<Material>>& list, float softness, float metallic,
                 float factor, bool reflection) {
  for (const Ref<Material>& m : list) {
    if (!m) continue;
    m->SetFloat("_Glossiness", softness * factor);
    if (reflection) m->SetFloat("_ReflectionGlossiness", softness);
    m->SetFloat("_Metallic", metallic);
  }
}

}  // namespace

void ForEachCarMaterial(GameObject& car,
                        const std::function<void(std::string_view, const Ref<Material>&)>& visit) {
  for (const Ref<MeshRenderer>& renderer : car.GetComponentsInChildren<MeshRenderer>()) {
    for (const Ref<Material>& m : renderer->materials()) {
      if (!m) continue;
      std::string_view name = m->name();
      // A renderer's own copy carries the suffix; taking it off lets one name match both the
      // resource and its copies. The view points into the material's own name, so a visitor that
      // wants to keep it must copy it.
      if (name.ends_with(Material::kInstanceSuffix))
        name.remove_suffix(Material::kInstanceSuffix.size());
      visit(name, m);
    }
  }
}

// Resets the working figures to stock. GetPerformanceValues starts from these fields and writes
// its results back to them, so without this reset a second run would start from figures already
// upgraded.
void TheManagerOnline::GetStockPerformanceValues() {
  engineTorqueToSet = scp->stockTorque;
  maxSpeedToSet = scp->stockTopSpeed;
  steerHelperToSet = scp->stockHandling;
  gearDelayToSet = scp->stockGearDelay;
}

void TheManagerOnline::GetPerformanceValues() {
  Formulas::PerformanceValues v{engineTorqueToSet, maxSpeedToSet, steerHelperToSet, gearDelayToSet,
                                _currentOffroadAbility};
  Formulas::AddUpgrades(v, LevelsOf(*this));
  engineTorqueToSet = v.torque;
  maxSpeedToSet = v.topSpeed;
  steerHelperToSet = v.steerHelper;
  gearDelayToSet = v.gearDelay;
  turboToSet = v.turbo;
  extraNosToSet = v.extraNos;  // stays here: the nitro button keeps the player's own boost
}

// Hands the finished figures to the controller, so it must follow GetPerformanceValues. Of the
// levels, only nitro decides the tank size kept in maxNosTank.
void TheManagerOnline::SetCarPerformance() {
  const Formulas::UpgradeLevels levels = LevelsOf(*this);
  Formulas::WritePerformance(*vehicleController,
                             {engineTorqueToSet, maxSpeedToSet, steerHelperToSet, gearDelayToSet,
                              _currentOffroadAbility, turboToSet, extraNosToSet},
                             levels);
  ApplyEnginePitch(*vehicleController, *carKeeper, _currentEngineLevel);
  maxNosTank = Formulas::NosTankForLevel(levels.nitro);
}

// Sorts the car's materials into lists by exact name, so it must run after the wheels are mounted,
// or their rims and calipers would be left out of the painting. The brake light material is the
// one named after the car's id; with an empty id that kind is skipped, so unnamed materials do not
// land in its list. The lists are appended to, not cleared.
void TheManagerOnline::GetMaterials() {
  const std::pair<std::string_view, std::vector<Ref<Material>>*> kinds[] = {
      {"carpaint_main", &_carMainMaterials},
      {"carpaint_hood", &_hoodMats},
      {"carpaint_roof", &_roofMats},
      {"carpaint_spoiler", &_spoilerMats},
      {"caliper", &_caliperMats},
      {"carpaint_windows", &_windowMats},
      {"carpaint_windows_sideback", &_sideBackWindowMats},
      {"rim", &_rimMats},
      {"tire_side", &_tireSideMats},
      {_carID, &_brakeLightmats},
      {"disk", &_diskMats},
      {"diskDiffuse", &_diskDiffuseMats},
  };
  ForEachCarMaterial(gameObject(), [&](std::string_view name, const Ref<Material>& m) {
    for (const auto& [kind, list] : kinds)
      if (!kind.empty() && name == kind) list->push_back(m);
  });
  // A car with its own underglow copy keeps it; a fresh load here would put the shared resource
  // back.
  if (!ownLedMaterial_) _carLedMat = Resources::Load<Material>(kLedMaterial);
}

// Paints the lists GetMaterials gathered; a kind the car does not have is an empty list and is
// passed over.
void TheManagerOnline::SetPartColors() {
  const CarPartPaths::VinylChoice vinyl =
      CarPartPaths::VinylToBuild(_currentVinylType, _currentVinylName);
  // VinylToBuild may return another choice than the one asked for; a difference in type or id is
  // logged, and the returned pair is the one loaded.
  if (vinyl.type != _currentVinylType || vinyl.id != _currentVinylName)
    Log::Warning("Car " + gameObject().name() + ": no vinyl \"" + _currentVinylType + "/" +
                 _currentVinylName + "\"; painted plain");
  const Ref<Texture> vinylTexture =
      Resources::Load<Texture>(CarPartPaths::Vinyl(vinyl.type, vinyl.id));
  for (auto* list : {&_carMainMaterials, &_hoodMats, &_roofMats})
    for (const Ref<Material>& m : *list)
      if (m) m->SetTexture("_OverlayMainTex", vinylTexture);

  // With the default multiplier 0.92 a body softness of 0.5 gives _Glossiness 0.46, while
  // _ReflectionGlossiness gets the plain 0.5. Rims use a factor of 1 and, like calipers, leave
  // reflection gloss alone.
  PaintFinish(_carMainMaterials, _currentBodySoftness, _currentBodyMetallic, softnessMultiplier,
              true);
  PaintFinish(_hoodMats, _currentHoodSoftness, _currentHoodMetallic, softnessMultiplier, true);
  PaintFinish(_roofMats, _currentRoofSoftness, _currentRoofMetallic, softnessMultiplier, true);
  PaintFinish(_rimMats, _currentRimSoftness, _currentRimMetallic, 1, false);
  PaintFinish(_spoilerMats, _currentSpoilerSoftness, _currentSpoilerMetallic, softnessMultiplier,
              true);
  PaintFinish(_caliperMats, _currentCaliperSoftness, _currentCaliperMetallic, softnessMultiplier,
              false);

  PaintColor(_carMainMaterials, Material::kMainColor, _currentBodyColor);
  PaintColor(_hoodMats, Material::kMainColor, _currentHoodColor);
  PaintColor(_roofMats, Material::kMainColor, _currentRoofColor);
  PaintColor(_spoilerMats, Material::kMainColor, _currentSpoilerColor);
  PaintColor(_caliperMats, Material::kMainColor, _currentCaliperColor);
  // The vinyl tint goes to the same three panel lists that got the vinyl texture; the spoiler gets
  // no overlay.
  for (auto* list : {&_carMainMaterials, &_hoodMats, &_roofMats})
    PaintColor(*list, "_OverlayColor", _currentVinylColor);
  PaintColor(_windowMats, Material::kMainColor, _currentWindowColor);
  PaintColor(_sideBackWindowMats, Material::kMainColor, _currentWindowColor);
  PaintColor(_rimMats, Material::kMainColor, _currentRimColor);

  // The braces make a list of one, so the underglow goes through the same colour parsing as the
  // other parts.
  if (_carLedEnabled == 1 && _carLedMat)
    PaintColor({_carLedMat}, Material::kMainColor, _currentCarLedColor);
}

}  // namespace game
