/*
 * Applies a received key-value table to a car and its controller. In CarNetwork, SetCarProperties
 * runs four steps that pass their results on through the component's fields: read the table, find
 * the car's materials, paint them, fit the wheels and underglow. CarNetworkController keeps its
 * own table and reads from that; offline it removes itself together with the state stream.
 */
#include "online/AltNetworkComponents.h"

#include <tuple>

#include "core/CarKeeper.h"
#include "core/CarMounting.h"
#include "core/CarPartPaths.h"
#include "core/PartKeeperSimple.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "online/CarPropertyTable.h"
#include "online/NetworkCarParts.h"
#include "online/PlayerSerializer.h"
#include "online/TableEntryReader.h"
#include "platform/app/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/rooms/NetworkView.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

using platform::rooms::Table;
namespace Mount = CarMounting;

namespace {

// Text that is not a colour leaves the material as it was, so a bad entry costs one colour and not
// the whole paint job. A null material, meaning a kind this car does not have, is passed over.
void SetColorIfParsed(const Ref<Material>& m, std::string_view property, const std::string& text) {
  Color c;
  if (m && CarPropertyTable::ParseColorField(text, c)) m->SetColor(property, c);
}

// `reflection` is a pointer so that a caller can pass null and leave "_ReflectionGlossiness"
// untouched, as the rim and the caliper do.
void SetFinish(const Ref<Material>& m, float gloss, const float* reflection, float metallic) {
  if (!m) return;
  m->SetFloat("_Glossiness", gloss);
  if (reflection) m->SetFloat("_ReflectionGlossiness", *reflection);
  m->SetFloat("_Metallic", metallic);
}

}  // namespace

void CarNetwork::Awake() {
  if (TheManager::onlineMode) DontDestroyOnLoad(gameObject());
  vehicleController = GetComponent<VehicleController>();
  _networkView = GetComponent<platform::rooms::NetworkView>();
}

// The order matters. GetMaterials matches one material by _carID, SetColors needs both the values
// and the materials, and InstantiateBodyParts may use the underglow material that the two steps
// before it loaded and coloured.
void CarNetwork::SetCarProperties(const Table& customProperties) {
  GetCurrentCarValues(customProperties);
  GetMaterials();
  SetColors();
  InstantiateBodyParts();
}

// The keys differ from those of CarPropertyTable: the user name is under "username" and not
// "nickname", the upgrade levels are floats, and the four stock values have no row there. The two
// readers are therefore not interchangeable.
int CarNetwork::GetCurrentCarValues(const Table& customProperties) {
  TableEntryReader read(customProperties);
  read.Name("carID", _carID);
  read.Text("username", _userName);
  read.Name("CurrentTireSizeID", _currentTireSizeID);
  read.Name("CurrentTireType", _currentTireType);
  read.Name("CurrentRimID", _currentRimID);
  read.Text("CurrentRimType", _CurrentRimType);
  read.Text("StockTorque", _stockTorque);
  read.Text("StockTopSpeed", _stockTopSpeed);
  read.Text("StockHandling", _stockHandling);
  read.Text("StockGearDelay", _stockGearDelay);
  // The shared limit is an integer and the levels here are floats, so it is converted once; each
  // level is held to 0 to 20.
  const float top = float(CarPropertyTable::kMaxUpgradeLevel);
  read.Float("CurrentEngineLevel", _currentEngineLevel, 0, 0, top);
  read.Float("CurrentTransmissionLevel", _currentTransmissionLevel, 0, 0, top);
  read.Float("CurrentNitroLevel", _currentNitroLevel, 0, 0, top);
  read.Float("CurrentTurboLevel", _currentTurboLevel, 0, 0, top);
  read.Float("CurrentTireLevel", _currentTireLevel, 0, 0, top);
  read.Float("CurrentSuspensionLevel", _currentSuspensionLevel, 0, 0, top);
  std::int32_t led = 0;
  read.Int("CarLedEnabled", led);
  // Exactly 1 switches the underglow on; 0, 2 or a negative number leaves it off.
  _carLedEnabled = led == 1;
  read.Name("CurrentVinylType", _currentVinylType);
  read.Name("CurrentVinylName", _currentVinylName);
  const float soft = CarPropertyTable::kDefaultSoftness;
  // Softness and metallic must alternate, softness first, because the loop below picks the
  // fallback from the index alone.
  const std::pair<const char*, float*> finishes[] = {
      {"CurrentBodySoftness", &_currentBodySoftness},
      {"CurrentBodyMetallic", &_currentBodyMetallic},
      {"CurrentHoodSoftness", &_currentHoodSoftness},
      {"CurrentHoodMetallic", &_currentHoodMetallic},
      {"CurrentRoofSoftness", &_currentRoofSoftness},
      {"CurrentRoofMetallic", &_currentRoofMetallic},
      {"CurrentCaliperSoftness", &_currentCaliperSoftness},
      {"CurrentCaliperMetallic", &_currentCaliperMetallic},
      {"CurrentRimSoftness", &_currentRimSoftness},
      {"CurrentRimMetallic", &_currentRimMetallic},
      {"CurrentSpoilerSoftness", &_currentSpoilerSoftness},
      {"CurrentSpoilerMetallic", &_currentSpoilerMetallic}};
  // An even index is a softness and falls back to 0.97, an odd one is a metallic and falls back to
  // 0: index 6 is the caliper's softness, index 7 its metallic. A single entry inserted into the
  // list would swap the fallbacks of those after it.
  for (std::size_t i = 0; i < std::size(finishes); ++i)
    read.Float(finishes[i].first, *finishes[i].second, i % 2 == 0 ? soft : 0, 0, 1);
  read.Text("CurrentHoodID", _currentHoodID);
  read.Text("CurrentRoofScoopID", _currentRoofScoopID);
  read.Text("CurrentSpoilerID", _currentSpoilerID);
  read.Text("CurrentWindowStickerID", _currentWindowStickerID);
  read.Text("CurrentTireSideID", _currentTireSideID);
  read.Colour("CurrentBodyColor", _currentBodyColor);
  read.Colour("CurrentHoodColor", _currentHoodColor);
  read.Colour("CurrentRoofColor", _currentRoofColor);
  read.Colour("CurrentCaliperColor", _currentCaliperColor);
  read.Colour("CurrentCarLedColor", _currentCarLedColor);
  read.Colour("CurrentRimColor", _currentRimColor);
  read.Colour("CurrentVinylColor", _currentVinylColor);
  read.Colour("CurrentWindowColor", _currentWindowColor);
  read.Colour("CurrentSpoilerColor", _currentSpoilerColor);
  // One reader served every entry above, so this is the count for the whole table.
  // SetCarProperties ignores it and paints with whatever was read.
  return read.mended();
}

void CarNetwork::GetMaterials() {
  // Maps a material's name to the field that keeps it. The brake light's material bears the car's
  // own id, which is why _carID has to be read before this runs. A field whose kind is not found
  // keeps its former value.
  const std::pair<std::string_view, Ref<Material>*> kinds[] = {
      {"carpaint_main", &_carMainMaterial},
      {"carpaint_hood", &_hoodMat},
      {"carpaint_roof", &_roofMat},
      {"carpaint_spoiler", &_spoilerMat},
      {"caliper", &_caliperMat},
      {"carpaint_windows", &_windowMat},
      {"carpaint_windows_sideback", &_sideBackWindowMat},
      {"rim", &_rimMat},
      {"tire_side", &_tireSideMat},
      {_carID, &_brakeLightmat},
      {"disk", &_diskMat},
      {"diskDiffuse", &_diskDiffuseMat},
  };
  // One material per kind: the last one found wins.
  ForEachCarMaterial(gameObject(), [&](std::string_view name, const Ref<Material>& m) {
    // Names must match in full, so "carpaint_windows_sideback" is not taken for
    // "carpaint_windows". The check for an empty kind keeps a nameless material from becoming the
    // brake light while _carID is empty.
    for (const auto& [kind, slot] : kinds)
      if (!kind.empty() && name == kind) *slot = m;
  });
  // The underglow material is loaded from the resources and not looked for on the car.
  _carLedMat = Resources::Load<Material>(kLedMaterial);
}

void CarNetwork::SetColors() {
  // The texture path is built from what VinylToBuild returns, not from the received names
  // directly. Body, hood and roof then share the one texture.
  const CarPartPaths::VinylChoice vinyl =
      CarPartPaths::VinylToBuild(_currentVinylType, _currentVinylName);
  const Ref<Texture> vinylTexture =
      Resources::Load<Texture>(CarPartPaths::Vinyl(vinyl.type, vinyl.id));
  // The multiplier scales "_Glossiness" only, while "_ReflectionGlossiness" takes the plain
  // softness. With a softness of 0.8 and a multiplier of 0.5 the body gets 0.4 and 0.8.
  const float k = TheManager::softnessMultiplier;
  const std::tuple<Ref<Material>&, float, float> painted[] = {
      {_carMainMaterial, _currentBodySoftness, _currentBodyMetallic},
      {_hoodMat, _currentHoodSoftness, _currentHoodMetallic},
      {_roofMat, _currentRoofSoftness, _currentRoofMetallic}};
  for (const auto& [m, soft, metal] : painted) {
    if (m) m->SetTexture("_OverlayMainTex", vinylTexture);
    SetFinish(m, soft * k, &soft, metal);
  }
  // The rim's softness is used without the multiplier, unlike that of the other parts.
  SetFinish(_rimMat, _currentRimSoftness, nullptr, _currentRimMetallic);
  SetFinish(_spoilerMat, _currentSpoilerSoftness * k, &_currentSpoilerSoftness,
            _currentSpoilerMetallic);
  SetFinish(_caliperMat, _currentCaliperSoftness * k, nullptr, _currentCaliperMetallic);

  const std::string_view main = Material::kMainColor;
  SetColorIfParsed(_carMainMaterial, main, _currentBodyColor);
  SetColorIfParsed(_hoodMat, main, _currentHoodColor);
  SetColorIfParsed(_roofMat, main, _currentRoofColor);
  SetColorIfParsed(_spoilerMat, main, _currentSpoilerColor);
  SetColorIfParsed(_caliperMat, main, _currentCaliperColor);
  // The vinyl's tint is a separate property from the paint, so neither colour overwrites the
  // other.
  for (const Ref<Material>& m : {_carMainMaterial, _hoodMat, _roofMat})
    SetColorIfParsed(m, "_OverlayColor", _currentVinylColor);
  // Front and side or back windows are separate materials, but the table has a single window
  // colour for both.
  SetColorIfParsed(_windowMat, main, _currentWindowColor);
  SetColorIfParsed(_sideBackWindowMat, main, _currentWindowColor);
  SetColorIfParsed(_rimMat, main, _currentRimColor);
  if (_carLedEnabled) SetColorIfParsed(_carLedMat, main, _currentCarLedColor);
}

void CarNetwork::InstantiateBodyParts() {
  const Ref<PartKeeperSimple> keeper = GetComponent<PartKeeperSimple>();
  const Ref<StockCarProperties> stock = GetComponent<StockCarProperties>();
  // Checked before anything is built: the wheels need four anchors and the stock data to fall back
  // on. A car that fails here gets no underglow either.
  if (!keeper || keeper->wheelPositions.size() < 4 || !stock) {
    Log::Error("Car " + gameObject().name() + " has no part mount or stock data; no wheels fitted");
    return;
  }
  if (_carLedEnabled)
    if (const Ref<CarKeeper> carKeeper = GetComponent<CarKeeper>()) {
      // The material held by TheManager comes first; the one from GetMaterials serves when that is
      // null.
      const Ref<Material> led = TheManager::carLedMat ? TheManager::carLedMat : _carLedMat;
      // Fetched before the call, which can change the keeper, so that the projector destroyed is
      // the one the car had. It goes only when MakeLedProjector reports success; otherwise the car
      // keeps its shadow.
      const Ref<GameObject> shadow = carKeeper->shadowProjector;
      if (Mount::MakeLedProjector(*carKeeper, led)) World::Destroy(shadow.get());
    }
  // A rim or tyre this build does not have is fitted as the car's stock one.
  const std::string rim = CarPartPaths::RimToBuild(_currentRimID, *stock);
  const CarPartPaths::TireChoice tire =
      CarPartPaths::TireToBuild(_currentTireType, _currentTireSizeID, *stock);
  const float s = TheManager::CurrentRimSize(_currentTireSizeID);
  // Only y and z are scaled: a rim size of 1.1 mounts the rim at (1, 1.1, 1.1), leaving its extent
  // along x alone.
  Mount::MountOnAnchors(Mount::WheelTemplate(CarPartPaths::Rim(rim)), keeper->wheelPositions,
                        Mount::WheelTurn::FromWorld, {1, s, s});
  // The tyre's size is already part of its template's path, so it is mounted unscaled on the same
  // anchors as the rim.
  Mount::MountOnAnchors(Mount::WheelTemplate(CarPartPaths::Tire(tire.type, tire.size)),
                        keeper->wheelPositions, Mount::WheelTurn::FromWorld, Vector3::one);
}

// Online the component stays and does nothing here. Offline the stream goes first, since it is
// looked up through this component, which then removes itself.
void CarNetworkController::Start() {
  if (TheManager::onlineMode) return;
  if (const Ref<PlayerSerializer> stream = GetComponent<PlayerSerializer>())
    World::Destroy(stream.get());
  World::Destroy(this);
}

// The table has to be stored first, because GetCurrentCarValues takes no argument and reads the
// field. It can be called again later to read the same table anew.
void CarNetworkController::SetCarPerformanceProperties(const Table& properties) {
  customProperties = properties;
  GetCurrentCarValues();
}

void CarNetworkController::GetCurrentCarValues() {
  TableEntryReader read(customProperties);
  read.Text("carID", carID);
  // The pedal value is held to 0 to 1.
  read.Float("gasInput", gasInput, 0, 0, 1);
}

}  // namespace game
