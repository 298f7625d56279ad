#pragma once
// What the networked car build keeps of one car: the performance values on their way to the
// controller, the template's data components, the objects the build makes and the car's own
// material instances by kind. Part of the car's online component (TheManagerOnline).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/GameObject.h"

namespace platform {
class AudioSource;
class Light;
class Material;
class ParticleSystem;
class TextMesh;
class VehicleController;
namespace rooms {
class NetworkView;
}
}  // namespace platform

namespace game {

class CarKeeper;
class LensFlaresArray;
class PartKeeperSimple;
class StockCarProperties;

// The one underglow material resource of the game.
inline constexpr const char* kLedMaterial = "CarMaterials/carled";

struct NetworkCarParts {
  float widthFactorForWideBodies = 0.05f;
  float engineTorqueToSet = 0, maxSpeedToSet = 0, steerHelperToSet = 0, gearDelayToSet = 0,
        turboToSet = 0, extraNosToSet = 0;
  float maxNosTank = 100;
  float currentWideBodyWidth = 0;  // template value
  Ref<AudioSource> offroadAudioSource;
  bool driftExtremeMode = false;  // template value
  float brakeLightsOnDefaultEmmision = 0.5f;
  float stockFrontPositionX = 0, stockRearPositionX = 0;
  float softnessMultiplier = 0.92f;

  Ref<platform::rooms::NetworkView> _networkView;
  Ref<VehicleController> vehicleController;
  Ref<PartKeeperSimple> currentPartKeeperSimple;
  Ref<CarKeeper> carKeeper;

  std::vector<Ref<ParticleSystem>> nosLights;
  Ref<Light> headLight;
  Ref<TextMesh> nicknameText;
  Ref<GameObject> nosLightEffectParent, brakeLensFlares, backLensFlares, reverseLensFlares,
      headLensFlares, indicatorLensFlares, currentPartsPosition, headLightsParent;
  std::vector<Ref<GameObject>> rims = std::vector<Ref<GameObject>>(4);
  std::vector<Ref<GameObject>> tires = std::vector<Ref<GameObject>>(4);
  std::vector<Ref<GameObject>> currentWheelPositions, calipers;

  std::vector<Ref<Material>> _carMainMaterials, _hoodMats, _roofMats, _spoilerMats, _caliperMats,
      _windowMats, _sideBackWindowMats, _rimMats, _tireSideMats, _brakeLightmats, _diskMats,
      _diskDiffuseMats;
  Ref<Material> _carLedMat;

  float _stockTorque = 0, _stockTopSpeed = 0, _stockHandling = 0, _stockGearDelay = 0;
  float _currentOffroadAbility = 0;

  Ref<StockCarProperties> scp;
  Ref<LensFlaresArray> lfa;
};

// Each material instance of the car's mesh renderers in active objects, renderer by renderer and
// slot by slot, with its name less the suffix of a renderer's own copy.
void ForEachCarMaterial(GameObject& car,
                        const std::function<void(std::string_view, const Ref<Material>&)>& visit);

}  // namespace game
