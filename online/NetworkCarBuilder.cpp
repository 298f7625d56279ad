// The networked car build: a copy of a car (or a computer car on the client that runs it) becomes
// the car its table describes: lights and effects, underglow, rims and tyres with their sizes,
// flat rims for the distance, calipers, stance and the name label. Performance and paint are in
// NetworkCarPaint.cpp. Every step writes a "*** " line to the debug log.
#include <algorithm>

#include "core/CarKeeper.h"
#include "core/CarMounting.h"
#include "core/CarPartPaths.h"
#include "core/CarPerformanceFormulas.h"
#include "core/EnginePitch.h"
#include "core/LensFlaresArray.h"
#include "core/LodObject.h"
#include "core/PartKeeperSimple.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCity.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/NetworkView.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

using platform::rooms::Table;
namespace Mount = CarMounting;

namespace {

constexpr std::string_view kWheelSand = "Vehicle/OffroadWheelParticles";

void Step(std::string_view name, std::string_view detail = "") {
  Log::Debug("*** " + std::string(name) + " " + std::string(detail));
}

void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The user id of the view's owner, as the room publishes it; empty outside a room.
std::string OwnerUserId(const platform::rooms::NetworkView* view) {
  platform::rooms::RoomClient* client = platform::rooms::NetworkObjects::detail::BoundClient();
  if (!client || !view) return {};
  const platform::rooms::RoomPlayer* owner = client->Player(view->ownerActor());
  return owner ? owner->userId : std::string();
}

// Right-hand mounts (1 and 3) are turned half round about y.
Vector3 MountEuler(std::size_t i, float z = 0) { return {0, i % 2 == 1 ? 180.0f : 0.0f, z}; }

// From `distance` units away the object takes the state `visibleBeyond` (online only).
void AddDistanceCulling(GameObject& object, int distance, bool visibleBeyond) {
  const Ref<LodObject> lod = object.AddComponent<LodObject>();
  lod->distance = distance;
  lod->SetVisibleAfterDistance = visibleBeyond;
}

}  // namespace

void TheManagerOnline::Fields(FieldVisitor& v) {
  Field(v, "widthFactorForWideBodies", widthFactorForWideBodies);
  Field(v, "currentWideBodyWidth", currentWideBodyWidth);
  Field(v, "driftExtremeMode", driftExtremeMode);
  Field(v, "brakeLightsOnDefaultEmmision", brakeLightsOnDefaultEmmision);
  Field(v, "softnessMultiplier", softnessMultiplier);
  Field(v, "_carLedMat", _carLedMat);
}

void TheManagerOnline::CacheCar() {
  _networkView = GetComponent<platform::rooms::NetworkView>();
  vehicleController = GetComponent<VehicleController>();
  carKeeper = GetComponent<CarKeeper>();
  currentPartKeeperSimple = GetComponent<PartKeeperSimple>();
  scp = GetComponent<StockCarProperties>();
  lfa = GetComponent<LensFlaresArray>();
  if (!_networkView) return;
  // Registered at creation, so a buffered table for a late joiner finds its handler.
  _networkView->OnCall("RPCProperties", [this](const platform::rooms::RpcCall& call) {
    // The table is the first argument; a call with no arguments or another type there is logged
    // and dropped, leaving the car unbuilt so a later valid table can still build it.
    const Table* table = call.args.empty() ? nullptr : call.args[0].AsTable();
    if (!table) {
      Log::Warning("RPCProperties without a table on " + gameObject().name() + "; ignored");
      return;
    }
    RPCProperties(*table);
  });
}

// Builds the car once from its table. The steps share the car's fields and their order matters:
// GetCarValues comes first since the rest depend on the table's values; InstantiateBodyParts
// widens the wheels before SetCarKeepers records their x; the stock performance values are set
// before upgrades are added; and GetMaterials gathers the materials, those of the new wheels
// included, before SetPartColors paints them.
void TheManagerOnline::SetCarProperties(const Table& userProperties) {
  const std::string text = CarPropertyTable::Describe(userProperties);
  Step("SetCarProperties", text);
  if (built) {
    Log::Warning("A second car property table for " + gameObject().name() + " ignored");
    return;
  }
  // Set before anything below can fail, so a car that was refused or lacked components is not
  // tried again with a later table.
  built = true;
  // With no manager the car is built unlisted. When AddCar refuses, it has already switched this
  // object off and marked it for destruction, so the build must stop here.
  if (const Ref<OnlineCarManager> cars = OnlineCarManager::Instance)
    if (!cars->AddCar(OwnerUserId(_networkView.get()), transform(), userProperties))
      return;  // the room is full: the car is gone
  GetCarValues(userProperties);
  Step("GetCarValues", text);
  // Without its data components the car keeps its template look.
  if (!vehicleController || !carKeeper || !currentPartKeeperSimple || !scp || !lfa) {
    Log::Error("Car " + gameObject().name() + " lacks its car components; not built");
    return;
  }
  GetStockValues();
  Step("GetStockValues");
  GetCarPrefab();
  Step("GetCarPrefab");
  InstantiateBodyParts();
  Step("InstantiateBodyParts");
  SetCarKeepers();
  Step("SetCarKeepers");
  GetStockPerformanceValues();
  Step("GetStockPerformanceValues");
  GetPerformanceValues();
  Step("GetPerformanceValues");
  SetCarPerformance();
  Step("SetCarPerformance");
  GetMaterials();
  Step("GetMaterials");
  SetPartColors();
  Step("SetPartColors");
  gameObject().set_tag("Untagged");
}

void TheManagerOnline::GetStockValues() {
  _stockTorque = scp->stockTorque;
  _stockTopSpeed = scp->stockTopSpeed;
  _stockHandling = scp->stockHandling;
  _stockGearDelay = scp->stockGearDelay;
  _currentOffroadAbility = scp->stockOffroadAbility;
}

// Takes over the template's flares and cameras and adds the offroad effects. The flare refs copied
// first are needed by InstantiateBodyParts, which passes the brake flares to the nitro flame
// mounting and the headlight flares to the head light mounting.
void TheManagerOnline::GetCarPrefab() {
  brakeLensFlares = lfa->brakelights;
  backLensFlares = lfa->backlights;
  reverseLensFlares = lfa->reverselights;
  indicatorLensFlares = lfa->indicators;
  headLensFlares = lfa->headlights;
  lfa->ShowDrivingLights();
  Step(" --0");
  for (const Ref<Transform>& mount :
       {carKeeper->hoodCameraTransform, carKeeper->insideCameraTransform})
    if (mount)
      if (const Ref<FixedJoint> joint = mount->GetComponent<FixedJoint>())
        joint->autoConfigureConnectedAnchor = true;
  Step(" --1");
  for (const Ref<Transform>& mount :
       {carKeeper->hoodCameraTransform, carKeeper->insideCameraTransform})
    if (mount) mount->gameObject().SetActive(true);
  Step(" --2");

  Transform& car = transform();
  const Ref<GameObject> sound = Resources::Instantiate(
      Resources::Load<GameObject>("Misc/OffroadSound"), car.position(), Quaternion::identity, car);
  offroadAudioSource = sound ? sound->GetComponent<AudioSource>() : Ref<AudioSource>();
  Show(sound, false);
  vehicleController->effects.offroadSound = sound;

  if (const Ref<WheelCollider>& rearLeft = vehicleController->RearLeftWheel.collider) {
    // World x comes from the car, y and z from the rear left wheel: a car at x 10 with that wheel
    // at (9.2, 0.3, 4) puts the particles at (10, 0.3, 4).
    const Vector3 at = rearLeft->transform().position();
    const Ref<GameObject> sand =
        Resources::Instantiate(Resources::Load<GameObject>(kWheelSand),
                               {car.position().x, at.y, at.z}, Quaternion::identity, car);
    Show(sand, false);
    vehicleController->effects.offroadParticles = sand;
  }
  Step(" --3");
  ApplyEnginePitch(*vehicleController, *carKeeper, _currentEngineLevel);
  Step(" --4");
}

// Mounts lights, underglow and wheels on the template, then hooks the wheels to the controller. It
// needs the part mount and at least four wheel anchors; otherwise it logs and returns before
// making anything, and the later build steps still run on what the template has.
void TheManagerOnline::InstantiateBodyParts() {
  PartKeeperSimple& keeper = *currentPartKeeperSimple;
  if (!keeper.partsParentPosition || keeper.wheelPositions.size() < 4) {
    Log::Error("Car " + gameObject().name() + " has no part mount with four wheel anchors");
    return;
  }
  currentPartsPosition = keeper.partsParentPosition;
  currentWheelPositions = keeper.wheelPositions;
  VehicleController& vc = *vehicleController;
  Transform& chassis = vc.chassis ? vc.chassis->transform() : transform();

  nosLightEffectParent = Mount::MountNitroFlames(brakeLensFlares, chassis, nosLights);
  vc.effects.nitroEffect = nosLightEffectParent;
  headLightsParent = Mount::MountHeadLight(headLensFlares, chassis);
  headLight = headLightsParent ? headLightsParent->GetComponent<Light>() : Ref<Light>();
  Show(headLightsParent, false);

  if (_carLedEnabled == 1) {
    // The underglow material is one resource for every car: this car paints a copy of it, or a
    // peer's colour would show under every car, the player's own included.
    const Ref<Material> shared = _carLedMat ? _carLedMat : Resources::Load<Material>(kLedMaterial);
    if (shared) {
      // ownLedMaterial_ owns the copy and _carLedMat only points to it, so the shared pointer must
      // stay alive as long as the ref is used. GetMaterials also tests it to decide whether to
      // load the shared resource.
      ownLedMaterial_ = std::make_shared<Material>(*shared);
      ownLedMaterial_->set_name(shared->name() + std::string(Material::kInstanceSuffix));
      _carLedMat = Ref<Material>(ownLedMaterial_.get());
    }
    // The old shadow projector is noted before the call and destroyed only if the call returns
    // true, so a car that gets no underglow projector keeps its shadow.
    const Ref<GameObject> shadow = carKeeper->shadowProjector;
    if (Mount::MakeLedProjector(*carKeeper, _carLedMat)) World::Destroy(shadow.get());
  }

  // An empty or unknown rim or tyre (a peer's record we do not have) is built as the stock one.
  const std::string rimID = CarPartPaths::RimToBuild(_currentRimID, *scp);
  const CarPartPaths::TireChoice tire =
      CarPartPaths::TireToBuild(_currentTireType, _currentTireSizeID, *scp);
  if (rimID != _currentRimID || tire.type != _currentTireType || tire.size != _currentTireSizeID)
    Log::Warning("Car " + gameObject().name() + ": no wheels \"" + _currentRimID + "\" / \"" +
                 _currentTireType + "/" + _currentTireSizeID + "\"; the stock ones are fitted");
  const float s = CurrentRimSize(_currentTireSizeID);
  // The scale leaves x, the axle direction, at 1 and sizes y and z, so a size of 1.1 makes the rim
  // 10 percent larger across without widening it.
  rims = Mount::MountOnAnchors(Mount::WheelTemplate(CarPartPaths::Rim(rimID)),
                               currentWheelPositions, Mount::WheelTurn::FromAnchor, {1, s, s});
  tires = Mount::MountOnAnchors(Mount::WheelTemplate(CarPartPaths::Tire(tire.type, tire.size)),
                                currentWheelPositions, Mount::WheelTurn::FromAnchor, Vector3::one);
  const std::vector<Ref<GameObject>> lodRims =
      Mount::MountOnAnchors(Mount::WheelTemplate("Wheels/RimLodPlane"), currentWheelPositions,
                            Mount::WheelTurn::FromWorld, Vector3::one);
  // The lookup uses the rim that was built, not the one asked for, so the flat picture matches the
  // rim seen up close; a rim with no picture gets an empty ref.
  const Ref<Texture> lodTexture = Resources::Exists("Wheels/RimsTextureLod/" + rimID)
                                      ? Resources::Load<Texture>("Wheels/RimsTextureLod/" + rimID)
                                      : Ref<Texture>();

  scp->rimsFirst.resize(4);
  scp->tiresFirst.resize(4);
  scp->LodRims.resize(4);
  for (std::size_t i = 0; i < 4; ++i) {
    scp->rimsFirst[i] = rims[i];
    scp->tiresFirst[i] = tires[i];
    scp->LodRims[i] = lodRims[i];
    if (rims[i]) {
      rims[i]->transform().set_localScale({1, s, s});
      rims[i]->transform().set_localEulerAngles(MountEuler(i));
      // Rims go off at 50 units, where the flat rims with the same limit come on; the tyres stay
      // until 100, so between the two the flat rim is seen inside the real tyre.
      AddDistanceCulling(*rims[i], 50, false);
    }
    if (tires[i]) {
      tires[i]->transform().set_localScale(Vector3::one);
      tires[i]->transform().set_localEulerAngles(MountEuler(i));
      AddDistanceCulling(*tires[i], 100, false);
    }
    if (lodRims[i]) {
      if (const Ref<Renderer> r = lodRims[i]->GetComponentInChildren<Renderer>(true))
        if (const Ref<Material> m = r->material()) m->set_mainTexture(lodTexture);
      Transform& t = lodRims[i]->transform();
      Vector3 p = t.localPosition();
      // The flat rim moves 0.09 outward, to minus x on the left and plus x on the right. With the
      // extra 90 degrees about z, wheel 0 gets the angles (0, 0, 90) and wheel 1 (0, 180, 90).
      p.x += i % 2 == 1 ? 0.09f : -0.09f;
      t.set_localPosition(p);
      t.set_localEulerAngles(MountEuler(i, 90));
      AddDistanceCulling(*lodRims[i], 50, true);
    }
  }

  // Our rim templates carry the brake caliper as their second child.
  calipers.assign(4, {});
  for (std::size_t i = 0; i < 4; ++i)
    if (rims[i] && rims[i]->transform().childCount() > 1)
      calipers[i] = Ref<GameObject>(rims[i]->transform().GetChild(1)->gameObject());

  // The shift goes outward on each side: with the default factor 0.05 a body width of 2 gives w =
  // 0.1, so left wheels move by -0.1, right ones by +0.1 and the track grows by 0.2. A width of 0
  // moves nothing.
  const float w = currentWideBodyWidth * widthFactorForWideBodies;
  const std::array<VehicleWheel*, 4> wheels = vc.wheels();
  for (std::size_t i = 0; i < 4; ++i) {
    const bool right = i % 2 == 1;
    if (const Ref<WheelCollider>& collider = wheels[i]->collider) {
      Vector3 p = collider->transform().localPosition();
      p.x += right ? w : -w;
      collider->transform().set_localPosition(p);
    }
    const Ref<GameObject>& caliper = calipers[i];
    wheels[i]->caliper = caliper ? Ref<Transform>(caliper->transform()) : Ref<Transform>();
    wheels[i]->leftSide = !right;
    wheels[i]->hasCaliper = true;
    if (caliper && right) caliper->transform().set_localScale({-1, 1, 1});
  }
  Mount::SetDampers(vc);
}

// Records the wheels' sideways positions as the base for camber and height, so it must run after
// the wide body shift. Only the right-hand wheels are read; a missing collider leaves that base at
// its default of 0.
void TheManagerOnline::SetCarKeepers() {
  VehicleController& vc = *vehicleController;
  if (vc.FrontRightWheel.collider)
    stockFrontPositionX = vc.FrontRightWheel.collider->transform().localPosition().x;
  if (vc.RearRightWheel.collider)
    stockRearPositionX = vc.RearRightWheel.collider->transform().localPosition().x;
  currentPartsPosition = currentPartKeeperSimple->partsParentPosition;
  SetSuspension(_currentCamberValue,
                TheManager::DrivingSuspensionHeight(_currentSuspensionHeightValue));
  if (!currentPartsPosition) return;
  Transform& parts = currentPartsPosition->transform();
  // The pivots sit 4.5 in front of and behind the parts mount and 1 above it, in its local space;
  // without a mount the function has returned and the keeper's pivots stay as they were.
  const Ref<GameObject> head = GameObject::Create("HeadLensPivot", parts);
  head->transform().set_localPosition({0, 1, 4.5f});
  const Ref<GameObject> rear = GameObject::Create("RearLensPivot", parts);
  rear->transform().set_localPosition({0, 1, -4.5f});
  carKeeper->headLensPivot = Ref<Transform>(head->transform());
  carKeeper->rearLensPivot = Ref<Transform>(rear->transform());
}

float TheManagerOnline::CurrentRimSize(std::string_view tireSizeID) {
  return TheManager::CurrentRimSize(tireSizeID);
}

void TheManagerOnline::SetSuspension(float camberValue, float heightValue) {
  if (vehicleController)
    CarPerformanceFormulas::PlaceWheels(*vehicleController, stockFrontPositionX, stockRearPositionX,
                                        camberValue, heightValue);
}

// Makes a label over the car and writes the driver's name on it. Without a live city or a label
// template nothing happens. Each call makes a new label, so call it once per car.
void TheManagerOnline::SetNickname(int index) {
  OnlineCity* scene = OnlineCity::Live();
  if (!scene || !scene->NameLabel()) return;
  Transform& car = transform();
  const Ref<GameObject> label = Resources::Instantiate(
      scene->NameLabel(), car.position() + Vector3{0, 2, 0}, car.rotation(), car);
  if (!label) return;
  nicknameText = label->GetComponentInChildren<TextMesh>(true);
  const std::vector<Color>& colours = scene->NameColours();
  // StartGame passes the car's place in the manager's list; when that is negative or past the
  // colours on offer, the label keeps its own colour and still shows the name.
  if (index >= 0 && std::size_t(index) < colours.size()) {
    if (nicknameText) nicknameText->color = colours[std::size_t(index)];
  } else {
    Log::Warning("No name colour for car " + std::to_string(index) + "; the label keeps its own");
  }
  label->SetActive(true);
  if (nicknameText) nicknameText->text = _userName;
}

// The material gets twice the argument, so 0.5 writes an intensity of 1. The list is filled by
// GetMaterials; before that the call changes nothing.
void TheManagerOnline::SetBrakeMaterial(float emmissive) {
  for (const Ref<Material>& m : _brakeLightmats)
    if (m) m->SetFloat("_Intensity", 2 * emmissive);
}

// Chooses which rear flares show by driving direction. At 1 the brake flares follow active and the
// reverse ones are off; at -1 the reverse flares follow it and the brake ones are off, provided
// both exist. At another value the reverse flares go off and the brake flares keep their state.
void TheManagerOnline::SetActiveLensFlares(bool active) {
  if (!vehicleController) return;
  const int direction = vehicleController->direction();
  if (direction == 1 && brakeLensFlares) brakeLensFlares->SetActive(active);
  Show(reverseLensFlares, false);
  if (direction == -1 && brakeLensFlares && reverseLensFlares) {
    reverseLensFlares->SetActive(active);
    brakeLensFlares->SetActive(false);
  }
}

}  // namespace game
