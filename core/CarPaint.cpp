// Paint: every car on screen shares one set of materials, so painting a car sets those materials
// from the current car's stored record. Also the brake-light glow and the brake/reverse groups.
#include "core/CarPartPaths.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using namespace keys::car;

// A painted part: its material and the keys of its stored colour and finish.
struct PaintedPart {
  // A reference to the hub's own material slot, so the table copies no handles; an unloaded
  // material is simply a null slot.
  Ref<Material>& material;
  CarKey<Color> color;
  CarKey<float> softness;
  CarKey<float> metallic;
  bool vinyl;       // the vinyl overlay covers it
  bool reflection;  // it gets a reflection gloss (the caliper does not)
};

// These two setters skip a null material, which lets SetPartColors run through its table without
// testing each slot.
void SetColor(const Ref<Material>& m, std::string_view property, Color c) {
  if (m) m->SetColor(property, c);
}
void SetFloat(const Ref<Material>& m, std::string_view property, float f) {
  if (m) m->SetFloat(property, f);
}

}  // namespace

// Only material properties are written, so cars sharing the materials change at once and no car
// object is needed. CreateCarForGamePlay relies on this and paints before the car exists.
void TheManager::SetPartColors() {
  const std::string& id = currentCarID;
  PaintedPart parts[] = {
      {carMainMaterial, CurrentBodyColor, CurrentBodySoftness, CurrentBodyMetallic, true, true},
      {hoodMat, CurrentHoodColor, CurrentHoodSoftness, CurrentHoodMetallic, true, true},
      {roofMat, CurrentRoofColor, CurrentRoofSoftness, CurrentRoofMetallic, true, true},
      {spoilerMat, CurrentSpoilerColor, CurrentSpoilerSoftness, CurrentSpoilerMetallic, false,
       true},
      {caliperMat, CurrentCaliperColor, CurrentCaliperSoftness, CurrentCaliperMetallic, false,
       false},
  };
  for (const PaintedPart& p : parts)
    SetColor(p.material, Material::kMainColor, Saved::Get(p.color.For(id)));

  // The vinyl comes with its fallback applied: a stored id without a template loads
  // "Vinyls/Plain/000".
  const CarPartPaths::VinylChoice vinyl = CarPartPaths::CurrentVinylToBuild();
  const Ref<Texture> vinylTexture =
      Resources::Load<Texture>(CarPartPaths::Vinyl(vinyl.type, vinyl.id));
  const Color vinylColor = Saved::Get(CurrentVinylColor.For(id));
  // SetTexture is called directly rather than through a null-checking helper, hence the extra
  // test. Spoiler and caliper take no overlay.
  for (const PaintedPart& p : parts)
    if (p.vinyl && p.material) p.material->SetTexture("_OverlayMainTex", vinylTexture);
  for (const PaintedPart& p : parts)
    if (p.vinyl) SetColor(p.material, "_OverlayColor", vinylColor);

  const Color windowColor = Saved::Get(CurrentWindowColor.For(id));
  SetColor(windowMat, Material::kMainColor, windowColor);
  SetColor(sideBackWindowMat, Material::kMainColor, windowColor);

  SetColor(rimMat, Material::kMainColor, Saved::Get(CurrentRimColor.For(id)));
  SetFloat(rimMat, "_Glossiness", Saved::Get(CurrentRimSoftness.For(id)));
  SetFloat(rimMat, "_Metallic", Saved::Get(CurrentRimMetallic.For(id)));

  // The multiplier affects gloss only; reflection gloss below uses the stored softness. With a
  // multiplier of 0.8, a softness of 0.5 gives a gloss of 0.4 and a reflection gloss of 0.5. The
  // rim, set above, is not multiplied either.
  for (const PaintedPart& p : parts)
    SetFloat(p.material, "_Glossiness", Saved::Get(p.softness.For(id)) * softnessMultiplier);
  for (const PaintedPart& p : parts)
    if (p.reflection) SetFloat(p.material, "_ReflectionGlossiness", Saved::Get(p.softness.For(id)));
  for (const PaintedPart& p : parts)
    SetFloat(p.material, "_Metallic", Saved::Get(p.metallic.For(id)));

  // With the LED off the shared material keeps its last colour.
  if (Saved::Get(CarLedEnabled.For(id)) == 1)
    SetColor(carLedMat, Material::kMainColor, Saved::Get(CurrentCarLedColor.For(id)));
}

void TheManager::SetBrakeMaterial(float emmissive) {
  // An emissive value of 1 gives an intensity of 2, and 0 turns the glow off.
  SetFloat(brakeLightMat, "_Intensity", 2 * emmissive);
}

// Direction 1 passes `active` to the brake group, and -1 passes it to the reverse group with the
// brake group off. For another value the brake group stays as it was and reverse goes off. It does
// nothing without a controller.
void TheManager::SetActiveLensFlares(bool active) {
  if (!vehicleController) return;
  const int direction = vehicleController->direction();
  auto show = [](const Ref<GameObject>& group, bool on) {
    if (group) group->SetActive(on);
  };
  if (direction == 1) show(brakeLensFlares, active);
  show(reverseLensFlares, false);
  if (direction == -1) {
    show(reverseLensFlares, active);
    show(brakeLensFlares, false);
  }
}

}  // namespace game
