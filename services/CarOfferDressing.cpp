// Dressing a car in an offer's look: its wheels and stance first, then its own copies of the car
// materials, found by name, take the entry's colours and finishes. Colours that do not parse and
// optional fields an entry lacks leave the material as it is.
#include <map>
#include <optional>
#include <vector>

#include "core/CarKeeper.h"
#include "core/PartKeeperSimple.h"
#include "core/TheManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/text/HtmlColor.h"
#include "platform/vehicle/VehicleController.h"
#include "services/CarOffer.h"

namespace game {
namespace {

std::optional<Color> ColorOf(const JsonValue& entry, std::string_view field) {
  const auto text = entry.Get(field).AsString();
  Color color;
  if (text && TryParseHtmlColor("#" + *text, color)) return color;
  return std::nullopt;
}

void SetColor(const Ref<Material>& material, const JsonValue& entry, std::string_view field,
              std::string_view property = Material::kMainColor) {
  if (!material) return;
  if (const auto color = ColorOf(entry, field)) material->SetColor(property, *color);
}

void SetFloat(const Ref<Material>& material, const JsonValue& entry, std::string_view field,
              std::string_view property) {
  if (!material) return;
  if (const auto value = entry.Get(field).AsFloat()) material->SetFloat(property, *value);
}

void SetVinyl(const Ref<Material>& material, const JsonValue& entry, std::string_view field) {
  if (!material) return;
  const auto type = entry.Get("vinylType").AsString();
  const auto name = entry.Get(field).AsString();
  if (!type || !name) return;
  const std::string path = "Vinyls/" + *type + "/" + *name;
  if (Resources::Exists(path))
    material->SetTexture("_OverlayMainTex", Resources::Load<Texture2D>(path));
}

// A painted part with an optional vinyl: bonnet and roof. The body carries every field.
void Paint(const Ref<Material>& material, const JsonValue& entry, const std::string& part) {
  SetColor(material, entry, part + "Color");
  SetColor(material, entry, part + "OverlayColor", "_OverlayColor");
  SetFloat(material, entry, part + "Glossiness", "_Glossiness");
  SetFloat(material, entry, part + "ReflectionGlossiness", "_ReflectionGlossiness");
  SetFloat(material, entry, part + "Metallic", "_Metallic");
  SetVinyl(material, entry, part + "OverlayMainTex");
}

// The car's materials by name, each its own copy (named "<name> (Instance)"); rims once per use.
struct CarMaterials {
  std::map<std::string, Ref<Material>, std::less<>> byName;
  std::vector<Ref<Material>> rims;
};

std::string_view BaseName(std::string_view name) {
  if (name.ends_with(Material::kInstanceSuffix))
    name.remove_suffix(Material::kInstanceSuffix.size());
  return name;
}

CarMaterials Collect(GameObject& car) {
  CarMaterials found;
  for (const Ref<Renderer>& renderer : car.GetComponentsInChildren<Renderer>(true)) {
    for (const Ref<Material>& material : renderer->materials()) {
      if (!material) continue;
      const std::string_view name = BaseName(material->name());
      if (name == "rim")
        found.rims.push_back(material);
      else
        found.byName[std::string(name)] = material;  // a later match replaces an earlier one
    }
  }
  return found;
}

Ref<Material> Find(const CarMaterials& mats, std::string_view name) {
  const auto it = mats.byName.find(name);
  return it == mats.byName.end() ? Ref<Material>() : it->second;
}

}  // namespace

void CarOffer::LoadCarCustomization(GameObject& go, const JsonValue& entry,
                                    const std::string& carID) {
  (void)carID;  // the brake-light material carries the car id; the offer leaves it alone
  auto controller = go.GetComponent<VehicleController>();
  if (controller) TheManager::SetStockPositionsOffer(*controller);
  if (auto parts = go.GetComponent<PartKeeperSimple>())
    TheManager::SpawnRimsAndTires(*parts, entry.GetString("rimID"), entry.GetString("tireID"));
  if (controller)
    TheManager::SetSuspensionOffer(*controller, entry.Get("camberValue").AsFloat().value_or(0),
                                   entry.Get("suspensionValue").AsFloat().value_or(0));

  const CarMaterials mats = Collect(go);
  Paint(Find(mats, "carpaint_main"), entry, "body");
  Paint(Find(mats, "carpaint_hood"), entry, "hood");
  Paint(Find(mats, "carpaint_roof"), entry, "roof");
  const Ref<Material> caliper = Find(mats, "caliper");
  SetColor(caliper, entry, "caliperColor");
  SetFloat(caliper, entry, "caliperGlossiness", "_Glossiness");
  SetFloat(caliper, entry, "caliperMetallic", "_Metallic");
  const Ref<Material> spoiler = Find(mats, "carpaint_spoiler");
  SetColor(spoiler, entry, "spoilerColor");
  SetFloat(spoiler, entry, "spoilerGlossiness", "_Glossiness");
  SetFloat(spoiler, entry, "spoilerReflectionGlossiness", "_ReflectionGlossiness");
  SetFloat(spoiler, entry, "spoilerMetallic", "_Metallic");
  // Either window tint stands in for the other when only one is given.
  const bool front = entry.Has("windowsColor"), sideBack = entry.Has("windowsSidebackColor");
  SetColor(Find(mats, "carpaint_windows"), entry, front ? "windowsColor" : "windowsSidebackColor");
  SetColor(Find(mats, "carpaint_windows_sideback"), entry,
           sideBack ? "windowsSidebackColor" : "windowsColor");
  for (const Ref<Material>& rim : mats.rims) {
    SetColor(rim, entry, "rimColor");
    SetFloat(rim, entry, "rimGlossiness", "_Glossiness");
    SetFloat(rim, entry, "rimMetallic", "_Metallic");
  }

  if (!carLedMat) {
    carLedMat = Resources::Load<Material>("CarMaterials/carled");
    if (carLedMat) carLedTempColor = carLedMat->GetColor(Material::kMainColor);
  }
  const int led = static_cast<int>(entry.Get("ledEnabled").AsFloat().value_or(0));
  if (led == 1) SetColor(carLedMat, entry, "ledColor");
  if (auto keeper = go.GetComponent<CarKeeper>()) TheManager::ShowLedForCustomization(led, *keeper);
}

}  // namespace game
