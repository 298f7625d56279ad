// Mounting what makes the car this player's car: rims, calipers and tyres at the stored size, the
// LED underglow, and on a driveable car the nitro flames, head-light, cinematic camera points and
// speedometer needles.
#include "core/CarKeeper.h"
#include "core/CarMounting.h"
#include "core/CarPartPaths.h"
#include "core/CarTemplates.h"
#include "core/LayerEditor.h"
#include "core/LensFlaresArray.h"
#include "core/MeshShadowEditor.h"
#include "core/PartKeeperSimple.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SpeedometerKeeper.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

// Smaller size ids give larger rims: "010" scales by 1.21 and "070" by 0.75. An unknown or empty
// id falls back to 1, the same as "040".
float TheManager::CurrentRimSize(std::string_view tireSizeID) {
  static constexpr std::pair<std::string_view, float> kScales[] = {
      {"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1.0f},
      {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}};
  for (const auto& [id, scale] : kScales)
    if (id == tireSizeID) return scale;
  return 1;
}

namespace CarMounting {

// Mounts one copy of the template on each of the first four anchors. The result has four slots in
// anchor order, and a slot stays empty when its anchor or the template is missing, so callers can
// index 0 to 3 but must test each entry.
std::vector<Ref<GameObject>> MountOnAnchors(const Ref<GameObject>& prefab,
                                            const std::vector<Ref<GameObject>>& anchors,
                                            WheelTurn turn, const Vector3& scale) {
  std::vector<Ref<GameObject>> mounted(4);
  if (!prefab) return mounted;
  for (std::size_t i = 0; i < 4 && i < anchors.size(); ++i) {
    if (!anchors[i]) continue;
    Transform& anchor = anchors[i]->transform();
    // Odd indices are the right-hand wheels, which get a half turn about y so that the outer face
    // points away from the car.
    const bool right = i % 2 == 1;
    Vector3 euler = turn == WheelTurn::FromAnchor ? anchor.eulerAngles() : Vector3::zero;
    if (right) euler.y += 180;
    // A left wheel takes the anchor's rotation as it is; a right one is rebuilt from the angles
    // with the half turn added, so an anchor at y 90 gives 270. With FromWorld the anchor's
    // rotation is ignored, leaving y at 0 on the left and 180 on the right.
    const Quaternion rotation =
        turn == WheelTurn::FromAnchor && !right ? anchor.rotation() : Quaternion::Euler(euler);
    mounted[i] = Resources::Instantiate(prefab, anchor.position(), rotation, anchor);
    // Set after parenting, so the scale is relative to the anchor.
    if (mounted[i]) mounted[i]->transform().set_localScale(scale);
  }
  return mounted;
}

// Tests the path before loading, so an absent template costs a warning; the empty result makes
// MountOnAnchors return four empty slots.
Ref<GameObject> WheelTemplate(const std::string& path) {
  if (!Resources::Exists(path)) {
    Log::Warning("No wheel template \"" + path + "\"; nothing mounted");
    return {};
  }
  return Resources::Load<GameObject>(path);
}

// Makes the underglow from a copy of the car's shadow projector, placed 0.1 lower and enlarged by
// 15 percent so that it reaches past the shadow's outline. The original is left in place, and the
// caller decides whether it stays.
Ref<GameObject> MakeLedProjector(CarKeeper& keeper, const Ref<Material>& led) {
  if (!keeper.shadowProjector) return {};
  GameObject& shadow = *keeper.shadowProjector;
  Transform& t = shadow.transform();
  Vector3 position = t.position();
  position.y -= 0.1f;
  const Ref<Transform> parent = t.parent();
  Ref<GameObject> copy = parent ? Instantiate(shadow, position, t.rotation(), *parent)
                                : Instantiate(shadow, position, t.rotation());
  if (!copy) return {};
  if (Ref<Projector> projector = copy->GetComponentInChildren<Projector>(true)) {
    projector->orthographicSize *= 1.15f;
    projector->material = led;
    // The projector may sit on a child of the copy; the keeper then refers to that child, not to
    // the copy's root.
    keeper.ledProjector = Ref<GameObject>(projector->gameObject());
  } else {
    // With no projector to recolour, the copy is still recorded as it stands.
    keeper.ledProjector = copy;
  }
  return keeper.ledProjector;
}

// Fills flames so that entry i belongs to brake lamp i; an entry is empty if its copy failed or
// has no particle system. Without brake lamps the list is emptied, but the parent is still
// returned, so callers can switch it either way.
Ref<GameObject> MountNitroFlames(const Ref<GameObject>& brakes, Transform& chassis,
                                 std::vector<Ref<ParticleSystem>>& flames) {
  Ref<GameObject> parent = GameObject::Create("NosLightEffectParent", chassis);
  // Switched off before the flames are added, so they are never active in the hierarchy while the
  // list is being built.
  parent->SetActive(false);
  flames.clear();
  if (!brakes) return parent;
  const Ref<GameObject> flame = Resources::Load<GameObject>("Misc/NosLightEffect");
  const std::vector<Ref<Transform>> lamps = brakes->transform().children();
  flames.resize(lamps.size());
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const Ref<GameObject> copy = Resources::Instantiate(flame, lamps[i]->position(),
                                                        Quaternion::identity, parent->transform());
    if (copy) flames[i] = copy->GetComponent<ParticleSystem>();
  }
  return parent;
}

// Uses just the first head lamp for position and makes a single light for the whole car.
Ref<GameObject> MountHeadLight(const Ref<GameObject>& heads, Transform& chassis) {
  const Ref<Transform> lamp = heads ? heads->transform().GetChild(0) : Ref<Transform>();
  if (!lamp) return {};
  const Ref<GameObject> light =
      Resources::Instantiate(Resources::Load<GameObject>("Misc/HeadLight"), lamp->position(),
                             Quaternion::identity, chassis);
  if (!light) return {};
  light->set_name("HeadLight");
  Transform& t = light->transform();
  Vector3 local = t.localPosition();
  // Moves the light from the lamp's side to the chassis centre line, keeping its height and
  // forward position.
  local.x = 0;
  t.set_localPosition(local);
  // Tilted 10 degrees down; the other two angles are the rotation's y and z components as degrees.
  const Quaternion q = t.localRotation();
  t.set_localEulerAngles({10, q.y, q.z});
  return light;
}

// Copies the front left wheel's entire spring, with the damper replaced, to each wheel that has a
// collider. The wheels therefore end up sharing all spring settings, not just the damper. Nothing
// changes if the front left collider is missing.
void SetDampers(VehicleController& vc) {
  if (!vc.FrontLeftWheel.collider) return;
  SuspensionSpring spring = vc.FrontLeftWheel.collider->suspensionSpring;
  spring.damper = 3000;
  for (VehicleWheel* w : vc.wheels())
    if (w->collider) w->collider->suspensionSpring = spring;
}

}  // namespace CarMounting

using namespace CarMounting;

// Creates the body model without a parent and publishes its part keeper, which
// InstantiateBodyParts needs for its anchors; a caller that wants parts on this model must run
// this first.
void TheManager::InstantiateCarPartsSimple(Transform& simplePartPosition) {
  const std::string path =
      "CarPartsSimple/" + CarTemplates::BuiltCarID(currentCarID) + "_PartsSimple";
  carPartsSimple = Resources::Instantiate(Resources::Load<GameObject>(path),
                                          simplePartPosition.position(), Quaternion::identity);
  if (!carPartsSimple) return;
  if (const Ref<RigidBody> body = carPartsSimple->GetComponent<RigidBody>())
    body->isKinematic = false;
  Log::Debug("InstantiateCarPartsSimple ");
  currentPartKeeperSimple = carPartsSimple->GetComponent<PartKeeperSimple>();
}

// Replaces the wheels on the given model with a chosen rim and the stock tyre type in the chosen
// size. The copies are not stored in rims or tires, so the next call finds the old ones as
// children of the anchors.
void TheManager::SpawnRimsAndTires(PartKeeperSimple& myPartKeeperSimple, const std::string& rimID,
                                   const std::string& tireID) {
  for (const Ref<GameObject>& anchor : myPartKeeperSimple.wheelPositions) {
    if (!anchor) continue;
    // Detached first, so the anchor holds only the new set even before the end of the frame.
    for (const Ref<Transform>& child : anchor->transform().children()) {
      child->SetParent(nullptr);
      World::Destroy(&child->gameObject());
    }
  }
  // The rim follows the tyre size: "010" gives a scale of 1, 1.21, 1.21. The x axis stays at 1, so
  // the width is kept while the diameter changes.
  const float s = CurrentRimSize(tireID);
  MountOnAnchors(WheelTemplate(CarPartPaths::Rim(rimID)), myPartKeeperSimple.wheelPositions,
                 WheelTurn::FromWorld, {1, s, s});
  MountOnAnchors(WheelTemplate(CarPartPaths::Tire(CarPartPaths::kStockTireType, tireID)),
                 myPartKeeperSimple.wheelPositions, WheelTurn::FromWorld, Vector3::one);
}

// Any value other than 1 does nothing; it does not remove an underglow already made. Unlike
// FitUnderglow, this keeps the shadow projector.
void TheManager::ShowLedForCustomization(int enableLed, CarKeeper& myCarKeeper) {
  if (enableLed == 1) CarMounting::MakeLedProjector(myCarKeeper, carLedMat);
}

namespace {

// The vehicle controller's speed and rpm needles: the first child of each speedometer arrow.
void WireSpeedometer() {
  const Ref<StockCarProperties> stock =
      TheManager::carObject ? TheManager::carObject->GetComponent<StockCarProperties>()
                            : Ref<StockCarProperties>();
  // Any missing link leaves the controller's needles as they were; the two arrows below are then
  // handled independently.
  if (!stock || !stock->speedometerObj || !TheManager::vehicleController) return;
  const Ref<SpeedometerKeeper> keeper = stock->speedometerObj->GetComponent<SpeedometerKeeper>();
  if (!keeper) return;
  VehicleController& vc = *TheManager::vehicleController;
  if (keeper->speedArrow) vc.effects.speedNeedle = keeper->speedArrow->GetChild(0);
  if (keeper->rpmArrow) vc.effects.rpmNeedle = keeper->rpmArrow->GetChild(0);
}

// One flame per brake lamp, under an inactive parent on the chassis that nitro switches on.
void MountNitroFlames(Transform& chassis) {
  // The qualifier is required: inside this function the plain name finds the one-argument version
  // and hides the one in CarMounting. The controller is used unchecked here, so the caller must
  // have tested it.
  TheManager::nosLightEffectParent =
      CarMounting::MountNitroFlames(TheManager::brakeLensFlares, chassis, TheManager::nosLights);
  TheManager::vehicleController->effects.nitroEffect = TheManager::nosLightEffectParent;
}

void MountHeadLight(Transform& chassis) {
  const Ref<GameObject> light = CarMounting::MountHeadLight(TheManager::headLensFlares, chassis);
  // With no light made, the manager's two light references keep their previous values.
  if (!light) return;
  TheManager::headLightsParent = light;
  TheManager::headLight = light->GetComponent<Light>();
}

void MountCinematicPoints() {
  Transform& parts = TheManager::currentPartsPosition->transform();
  const Ref<GameObject>& front = TheManager::currentWheelPositions[0];
  // The camera points sit half a unit above the first wheel anchor, so an anchor at height 0.3
  // puts them at 0.8; without that anchor the parts mount's own height serves.
  const float y = front ? front->transform().position().y + 0.5f : parts.position().y;
  TheManager::cinematicCameraPositionsParent =
      Resources::Instantiate(Resources::Load<GameObject>("Misc/CinematicCameraPositions"),
                             {parts.position().x, y, parts.position().z}, parts.rotation(), parts);
}

void FitUnderglow() {
  if (Saved::Get(keys::car::CarLedEnabled.For(TheManager::currentCarID)) != 1 ||
      !TheManager::carKeeper)
    return;
  CarKeeper& keeper = *TheManager::carKeeper;
  // Held so that the shadow can be removed once its copy exists. MakeLedProjector clones this
  // object, so destroying it must come last, and if no copy is made the car keeps its shadow.
  const Ref<GameObject> shadow = keeper.shadowProjector;
  if (!MakeLedProjector(keeper, TheManager::carLedMat)) return;
  World::Destroy(shadow.get());
}

// The calipers to the controller's wheels; the right-hand ones are mirrored.
void HandCalipersToWheels() {
  // Relies on the order of wheels() matching the anchor order, with even indices on the left, and
  // on calipers already holding four slots.
  VehicleController& vc = *TheManager::vehicleController;
  const std::array<VehicleWheel*, 4> wheels = vc.wheels();
  for (std::size_t i = 0; i < 4; ++i) {
    const Ref<GameObject>& caliper = TheManager::calipers[i];
    wheels[i]->caliper = caliper ? Ref<Transform>(caliper->transform()) : Ref<Transform>();
    wheels[i]->leftSide = i % 2 == 0;
    wheels[i]->hasCaliper = true;
    // Undoes the mirrored look left by the half turn the right-hand rims received; the x scale is
    // replaced, not multiplied.
    if (caliper && i % 2 == 1) caliper->transform().set_localScale({-1, 1, 1});
  }
}

// The garage model: its ground shadow, and its shadow settings applied once.
void DressGarageModel() {
  GameObject& model = TheManager::currentPartKeeperSimple->gameObject();
  Resources::Instantiate(Resources::Load<GameObject>(
                             "CarShadows/" + CarTemplates::BuiltCarID(TheManager::currentCarID)),
                         model.transform().position(), Quaternion::identity, model.transform());
  if (!TheManager::carPartsSimple) return;
  if (const Ref<MeshShadowEditor> editor =
          TheManager::carPartsSimple->GetComponent<MeshShadowEditor>()) {
    // The editor is destroyed after this one run, so the model carries the result without the
    // component.
    editor->EditRenderers();
    World::Destroy(editor.get());
  }
}

}  // namespace

// Mounts everything on the current car in one pass, for the garage when menu is true and for
// driving otherwise. The part keeper must be set beforehand. The mount and anchors are published
// first, because the helpers read them from the manager rather than taking them as parameters.
void TheManager::InstantiateBodyParts(bool menu) {
  // Later code indexes the first four anchors directly, so a shorter list is refused before
  // anything is changed. An anchor entry may still be empty; MountOnAnchors skips it.
  if (!currentPartKeeperSimple || currentPartKeeperSimple->wheelPositions.size() < 4 ||
      !currentPartKeeperSimple->partsParentPosition) {
    Log::Error("Car " + currentCarID +
               " has no part mount with four wheel anchors; no parts mounted");
    return;
  }
  currentPartsPosition = currentPartKeeperSimple->partsParentPosition;
  currentWheelPositions = currentPartKeeperSimple->wheelPositions;

  if (!menu && vehicleController) {
    WireSpeedometer();
    // A controller without a separate chassis object carries the flames and head-light on its own
    // transform.
    Transform& chassis = vehicleController->chassis ? vehicleController->chassis->transform()
                                                    : vehicleController->transform();
    MountNitroFlames(chassis);
    MountHeadLight(chassis);
    MountCinematicPoints();
  }

  FitUnderglow();

  const CarPartPaths::TireChoice tire = CarPartPaths::CurrentTireToBuild();
  // The size is used twice: it scales the rim here and selects the tyre template below, which is
  // mounted at scale 1.
  const float s = CurrentRimSize(tire.size);
  rims = MountOnAnchors(WheelTemplate(CarPartPaths::Rim(CarPartPaths::CurrentRimToBuild())),
                        currentWheelPositions, WheelTurn::FromAnchor, {1, s, s});
  // The rim template's second child serves as the caliper. Slots keep the wheel index, and a rim
  // with fewer than two children leaves its slot empty.
  calipers.assign(4, {});
  for (std::size_t i = 0; i < 4; ++i)
    if (rims[i] && rims[i]->transform().childCount() > 1)
      calipers[i] = Ref<GameObject>(rims[i]->transform().GetChild(1)->gameObject());
  tires = MountOnAnchors(WheelTemplate(CarPartPaths::Tire(tire.type, tire.size)),
                         currentWheelPositions, WheelTurn::FromAnchor, Vector3::one);

  if (menu) DressGarageModel();
  // Must follow the rim step, since the calipers are children of the rims mounted there.
  if (!menu && vehicleController) HandCalipersToWheels();

  // Added once the wheels are mounted and run by the explicit call, with its settings in place
  // beforehand.
  Ref<LayerEditor> layers = currentPartsPosition->AddComponent<LayerEditor>();
  layers->layerNo = 9;
  layers->callManually = true;
  layers->EditLayers();

  // Depends only on the controller, not on menu, so a garage scene that has one gets the dampers
  // too.
  if (vehicleController) CarMounting::SetDampers(*vehicleController);
  // Reached only after a full pass; the early return above leaves the flag untouched.
  carInstantiated = true;
}

}  // namespace game
