#pragma once
// Two further per-car online components beside TheManagerOnline, with an older key set of their
// own: CarNetwork reads such a table and paints the car, fitting rims, tyres and the underglow;
// CarNetworkController takes the car's state stream away offline and reads two values. Nothing in
// the game adds or calls them; they act when a car template carries them.
#include <string>

#include "core/Prelude.h"
#include "online/CarPropertyTable.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Component.h"

namespace platform {
class Material;
class VehicleController;
namespace rooms {
class NetworkView;
}
}  // namespace platform

namespace game {

class CarNetwork : public Behaviour, public CarFinishFields {
  COMPONENT(CarNetwork)

 public:
  std::string _userName, _carID;
  Ref<Material> _carMainMaterial, _hoodMat, _roofMat, _spoilerMat, _caliperMat, _windowMat,
      _sideBackWindowMat, _rimMat, _tireSideMat, _brakeLightmat, _diskMat, _diskDiffuseMat,
      _carLedMat;
  std::string _currentTireSizeID, _currentTireType, _currentRimID, _CurrentRimType;
  std::string _stockTorque, _stockTopSpeed, _stockHandling, _stockGearDelay;
  float _currentEngineLevel = 0, _currentTransmissionLevel = 0, _currentNitroLevel = 0,
        _currentTurboLevel = 0, _currentTireLevel = 0, _currentSuspensionLevel = 0;
  bool _carLedEnabled = false;
  std::string _currentVinylType, _currentVinylName;
  Ref<VehicleController> vehicleController;
  Ref<platform::rooms::NetworkView> _networkView;

  // Reads the table, gathers the car's materials, paints them and fits the wheels and underglow.
  void SetCarProperties(const platform::rooms::Table& customProperties);
  void SetControllerSettings() {}

  // Returns the number of entries that were mended.
  int GetCurrentCarValues(const platform::rooms::Table& customProperties);
  void GetMaterials();
  void SetColors();
  void InstantiateBodyParts();

 protected:
  void Awake() override;
};

class CarNetworkController : public Behaviour {
  COMPONENT(CarNetworkController)

 public:
  std::string userName, carID;
  float gasInput = 0;
  Ref<VehicleController> vehicleController;
  platform::rooms::Table customProperties;

  void GasButton() {}
  void SetCarPerformanceProperties(const platform::rooms::Table& properties);
  void GetCurrentCarValues();

 protected:
  void Start() override;
};

}  // namespace game
