// The look of the car on show: its price badges and bars, the stock paint of a car not owned on the
// shared materials, its stored under-glow and its rims and tyres.
#include "core/CarPartPaths.h"
#include "core/CarTemplates.h"
#include "core/FrontLens.h"
#include "core/RearLensFlare.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/WheelCopy.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
constexpr float kShadowUnderGlow = 0.7f;  // the shadow's share of the under-glow while it shines

void SetBodyPaint(Material* m, Color color) {
  if (m) m->set_color(color);
}
void SetFloat(const Ref<Material>& m, std::string_view name, float value) {
  if (m) m->SetFloat(name, value);
}

// Right-hand wheels (1 and 3) face the other way.
Quaternion WheelTurn(int wheel) { return Quaternion::Euler(0, wheel % 2 == 1 ? 180.0f : 0.0f, 0); }
}  // namespace

// Leaves one of the three price badges shown. The diamond or cash badge is picked first and a real
// price then overrides either, so a car with both flags shows only priceUSD. A price of 25000
// reads "25,000".
void MainGarageManager::UpdateCarValues() {
  if (!scp) return;
  const std::string price = Format(scp->price, "n0");
  if (scp->diamondPrice) {
    if (diamondPriceLabel) diamondPriceLabel->text = price;
    SetActive(diamondPriceParent, true);
    SetActive(cashPriceParent, false);
  } else {
    if (priceLabel) priceLabel->text = price;
    SetActive(diamondPriceParent, false);
    SetActive(cashPriceParent, true);
  }
  SetActive(realPriceParent, false);
  if (scp->realPrice) {
    if (realPriceLabel) realPriceLabel->text = Format(scp->priceUSD, "n0");
    SetActive(diamondPriceParent, false);
    SetActive(cashPriceParent, false);
    SetActive(realPriceParent, true);
  }
  UpdatePerformanceBars();
}

// Writes into the shared materials, so it repaints whatever uses them and not only the car in scp.
// The values come from the stock record; colours saved for an owned car are not read here.
void MainGarageManager::UpdateMaterials() {
  if (!scp) return;
  const Ref<Material> paint[] = {TheManager::carMainMaterial, TheManager::hoodMat,
                                 TheManager::roofMat, TheManager::spoilerMat};
  for (const Ref<Material>& m : paint) SetBodyPaint(m.get(), scp->stockColor);
  SetBodyPaint(TheManager::caliperMat.get(), scp->stockCaliperColor);

  // The shared materials keep the vinyl last put on them, so the plain one is set to clear a
  // design left by another car.
  const Ref<Texture> plain = Resources::Load<Texture>(
      CarPartPaths::Vinyl(CarPartPaths::kPlainVinylType, CarPartPaths::kEmptyVinyl));
  for (const Ref<Material>& m :
       {TheManager::carMainMaterial, TheManager::hoodMat, TheManager::roofMat})
    if (m) m->SetTexture("_OverlayMainTex", plain);

  if (TheManager::rimMat) {
    TheManager::rimMat->set_color(scp->stockRimColor);
    TheManager::rimMat->SetFloat("_Glossiness", scp->stockRimSoftness);
    TheManager::rimMat->SetFloat("_Metallic", scp->stockRimMetallic);
  }

  // Only _Glossiness is scaled: with a stock softness of 0.8 and a multiplier of 0.5 it becomes
  // 0.4, while _ReflectionGlossiness stays 0.8.
  const float gloss = scp->stockBodySoftness * TheManager::softnessMultiplier;
  for (const Ref<Material>& m : paint) {
    SetFloat(m, "_Glossiness", gloss);
    SetFloat(m, "_ReflectionGlossiness", scp->stockBodySoftness);
    SetFloat(m, "_Metallic", TheManager::paintMetallic);
  }
  SetFloat(TheManager::caliperMat, "_Glossiness", gloss);
  SetFloat(TheManager::caliperMat, "_Metallic", 0);

  if (TheManager::windowMat) TheManager::windowMat->SetColor("_Color", scp->stockWindowColor);
  SetBodyPaint(TheManager::sideBackWindowMat.get(), scp->stockWindowColor);
}

// The shadow is sized from the shown car's own under-glow projector: the one built last belongs to
// whichever car the build ended with.
void MainGarageManager::UpdateCarLeds() {
  if (!carKeeper || !carKeeper->ledProjector) return;
  Ref<Projector> led = carKeeper->ledProjector->GetComponent<Projector>();
  Ref<Projector> shadow = carKeeper->shadowProjector
                              ? carKeeper->shadowProjector->GetComponent<Projector>()
                              : Ref<Projector>();
  if (!led) return;
  // Anything but a stored 1 counts as off. The shadow is resized in that case too, as it may still
  // hold the size set while the glow was on.
  if (Saved::Get(keys::car::CarLedEnabled.For(currentCarID)) != 1) {
    carKeeper->ledProjector->SetActive(false);
    if (shadow) shadow->orthographicSize = led->orthographicSize / kUnderGlowScale;
    return;
  }
  carKeeper->ledProjector->SetActive(true);
  // A projector size of 3 gives a shadow of 2.1. The projector's own size is only read, so
  // repeated calls do not shrink the shadow further.
  if (shadow) shadow->orthographicSize = led->orthographicSize * kShadowUnderGlow;
  if (TheManager::carLedMat)
    TheManager::carLedMat->set_color(Saved::Get(keys::car::CurrentCarLedColor.For(currentCarID)));
}

// The number only picks the car that receives the wheels. Which rim and tyre are mounted comes
// from TheManager's current ids, so those must already describe this car; carScp supplies the
// stock fallback and the slots.
void MainGarageManager::InstantiateCurrentRims(int carNumber, StockCarProperties& carScp) {
  if (carNumber < 0 || carNumber >= static_cast<int>(cars.size()) || !cars[carNumber]) return;
  if (auto parts = cars[carNumber]->GetComponent<PartKeeperSimple>()) MountRims(*parts, carScp);
}

// Makes the car on show the hub's current car and rebuilds its wheels. The id is set and the
// values are read before MountRims, which takes the rim and tyre ids from TheManager.
void MainGarageManager::AdoptShownCarRecord() {
  if (!scp || currentCarNumber < 0 || currentCarNumber >= static_cast<int>(cars.size()) ||
      !cars[currentCarNumber])
    return;
  TheManager::currentCarID = scp->carID;
  TheManager::GetCurrentCarValues(false);
  const auto parts = cars[currentCarNumber]->GetComponent<PartKeeperSimple>();
  if (!parts) return;
  for (const Ref<GameObject>& anchor : parts->wheelPositions) {
    if (!anchor) continue;
    for (const Ref<Transform>& child : anchor->transform().children()) {
      child->SetParent(nullptr);
      Destroy(Ref<GameObject>(&child->gameObject()));
    }
  }
  MountRims(*parts, *scp);
}

// Rims and tyres from the hub's current ids on the four anchors; what they replace is destroyed, so
// a second mounting does not leave the old wheels inside the new ones.
void MainGarageManager::MountRims(PartKeeperSimple& parts, StockCarProperties& carScp) {
  // Ids that name no wheel (a record never written, a damaged store) show the stock wheels.
  const std::string rimID = CarPartPaths::RimToBuild(TheManager::currentRimID, carScp);
  const std::string size =
      CarPartPaths::TireToBuild(CarPartPaths::kStockTireType, TheManager::currentTireSizeID, carScp)
          .size;
  const Ref<GameObject> rim = Resources::Load<GameObject>(CarPartPaths::Rim(rimID));
  const Ref<GameObject> tire =
      Resources::Load<GameObject>(CarPartPaths::Tire(CarPartPaths::kStockTireType, size));
  const float s = TheManager::CurrentRimSize(size);
  // At most four and no more than there are anchors, so the anchors and the four slots below are
  // both indexed within range.
  const int wheels = std::min<int>(4, static_cast<int>(parts.wheelPositions.size()));
  // Resizing keeps the wheels already in the slots, which is how mount finds what to destroy; a
  // record without wheels gets four empty slots.
  carScp.rimsFirst.resize(4);
  carScp.tiresFirst.resize(4);
  auto mount = [&](const Ref<GameObject>& prototype, std::vector<Ref<GameObject>>& slots, int k,
                   Vector3 scale) {
    if (slots[k]) Destroy(slots[k]);
    slots[k] = CopyOnWheel(prototype, parts.wheelPositions[k], k, scale);
  };
  // The rim's scale stays 1 in x and follows the tyre size in y and z: a factor of 1.1 gives (1,
  // 1.1, 1.1). Tyres are not scaled, since the tyre is loaded by its size.
  for (int k = 0; k < wheels; ++k) mount(rim, carScp.rimsFirst, k, Vector3(1, s, s));
  for (int k = 0; k < wheels; ++k) mount(tire, carScp.tiresFirst, k, Vector3::one);
}

// The showroom build for the stored current car alone, with low-detail rim planes; bound to a
// control in the scene, no code calls it.
void MainGarageManager::InstantiateCurrentCar() {
  TheManager::GetCurrentCarValues(true);
  currentCarID = Saved::Get(keys::CurrentCarID);
  TheManager::currentCarID = currentCarID;
  // Loaded before the calls below, because UpdateMaterials writes paint and rim values into
  // whatever these point to and skips one that is unset.
  TheManager::carMainMaterial = Resources::Load<Material>("CarMaterials/carpaint_main");
  TheManager::rimMat = Resources::Load<Material>("CarMaterials/rim");
  firstCarObject = CloneAtStand(Resources::Load<GameObject>(CarTemplates::CarPath(currentCarID)));
  // The car's components are used directly from here on, so a clone that failed or could not be
  // dressed ends the build.
  if (!firstCarObject || !DressShowroomCar(*firstCarObject, false)) return;

  scp = firstCarObject->GetComponent<StockCarProperties>();
  TheManager::vehicleController = firstCarObject->GetComponent<VehicleController>();
  TheManager::carObject = firstCarObject;
  offerPoint = scp->offerPoint;
  currentPartKeeper = firstCarObject->GetComponent<PartKeeperSimple>();
  carKeeper = firstCarObject->GetComponent<CarKeeper>();
  RearLensFlare::pivot = carKeeper->rearLensPivot;
  FrontLens::pivot = carKeeper->headLensPivot;
  AddRimLodPlanes(*currentPartKeeper, *scp);

  partsPivot = currentPartKeeper->partsParentPosition;
  UpdateCarValues();
  UpdateMaterials();
  UpdateCarLeds();
  // Comes after UpdateMaterials, so where both write the same material the part colours replace
  // the stock paint.
  TheManager::SetPartColors();
  StartCoroutine(KeepCarSamePlace());
}

// Flat pictures of the rims that stand in for them far from the camera.
void MainGarageManager::AddRimLodPlanes(PartKeeperSimple& parts, StockCarProperties& carScp) {
  const Ref<GameObject> plane = Resources::Load<GameObject>("Wheels/RimLodPlane");
  // Goes through the same RimToBuild as MountRims, so the flat picture matches the rim that is
  // mounted, stock fallback included.
  const Ref<Texture> picture = Resources::Load<Texture>(
      "Wheels/RimsTextureLod/" + CarPartPaths::RimToBuild(TheManager::currentRimID, carScp));
  const int wheels = std::min<int>(4, static_cast<int>(parts.wheelPositions.size()));
  carScp.LodRims.resize(4);
  for (int k = 0; k < wheels; ++k) {
    if (carScp.LodRims[k]) Destroy(carScp.LodRims[k]);
    // Cleared before the checks below, so a wheel whose plane or anchor is unset ends with an
    // empty slot and not with the destroyed plane.
    carScp.LodRims[k] = nullptr;
    const Ref<GameObject>& anchor = parts.wheelPositions[k];
    if (!plane || !anchor) continue;
    Transform& at = anchor->transform();
    Ref<GameObject> copy = Resources::Instantiate(plane, at.position(), WheelTurn(k), at);
    carScp.LodRims[k] = copy;
    if (!copy) continue;
    if (auto renderer = copy->GetComponent<Renderer>(); renderer && renderer->material())
      renderer->material()->set_mainTexture(picture);
    Transform& t = copy->transform();
    // The shift is added to the plane's own local position, while the rotation replaces the one
    // given at creation: wheel 1 moves by +0.09 and turns to (0, 180, 90), wheel 0 moves by -0.09
    // and turns to (0, 0, 90).
    t.set_localPosition(t.localPosition() + Vector3(k % 2 == 1 ? 0.09f : -0.09f, 0, 0));
    t.set_localRotation(Quaternion::Euler(0, k % 2 == 1 ? 180.0f : 0.0f, 90));
  }
}

}  // namespace game
