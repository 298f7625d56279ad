#pragma once
// The per-car online component of every car template: it sends the owner's car property table,
// builds every other copy of the car from the table it receives (parts, wheels, lights, stance,
// performance and paint on the car's own materials), names it, drives a remote car's brake lights
// and announces a finished car. One class in several files by concern: the table
// (CarPropertyTable.cpp), the build (NetworkCarBuilder.cpp), performance and paint
// (NetworkCarPaint.cpp).
#include <memory>
#include <string>

#include "core/Prelude.h"
#include "online/CarPropertyTable.h"
#include "online/NetworkCarParts.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Component.h"

namespace game {

class TheManagerOnline : public Behaviour, public CarPropertyFields, public NetworkCarParts {
  COMPONENT(TheManagerOnline)

 public:
  bool completeSent = false;  // "RPCComplate" was sent for this car
  bool built = false;         // the first table has been turned into this car's look

  // The values a car template sets (wide body, brake-light level, gloss factor, LED material).
  void Fields(FieldVisitor& v) override;

  // Announces to the other clients that this car finished ("RPCComplate", buffered).
  void SendComplete();
  // Tells the other clients this computer car was stopped after its finish ("RPCStopAI",
  // buffered); they have no handler for it.
  void StopAI();
  // The handler of "RPCComplate" on the other clients' copies: the car joins the finish list.
  void RPCComplate();

  // Small operations on this car that scene data may call (TheManagerOnlineExtras.cpp).
  void AlphaTweener(const Ref<GameObject>& objectToTween);
  void PositionTweener(const Ref<GameObject>& objectToTween);
  void ScaleTweener(const Ref<GameObject>& objectToTween);
  void RotationTweener(const Ref<GameObject>& objectToTween);
  void ColorTweener(const Ref<GameObject>& objectToTween);
  void RefillNOSTank();
  void RepairCarBody();
  void EnableCarSounds(bool enabledSources);
  void SetControllerType(const std::string& controllerType);
  // "FWD" below transmission level 2, "RWD" below 10, else "AWD".
  std::string defaultDrivelineTransmission() const;
  // This device's stored point multiplier and attraction of the car's model, and their product.
  float currentCarPointMultiplier() const;
  float currentCarAttraction() const;
  float currentLevelPointMultiplier() const;

  // The property table.
  // The local player's table, from the stored record of the current car.
  platform::rooms::Table GetPlayerProperties() const;
  // "RPCProperties" to all other clients, buffered, with the table as its one argument.
  void SendProperties(const platform::rooms::Table& userProperties);
  // The handler of "RPCProperties" on the other clients' copies of the car.
  void RPCProperties(const platform::rooms::Table& userProperties);
  // Reads a table into the fields, mending bad entries.
  void GetCarValues(const platform::rooms::Table& customProperties);

  // The build: registers the car with the room's car list, reads the table and dresses the car.
  // Runs once per car object; a later table is ignored.
  void SetCarProperties(const platform::rooms::Table& userProperties);
  void GetStockValues();
  void GetCarPrefab();
  void InstantiateBodyParts();
  void SetCarKeepers();
  void GetStockPerformanceValues();
  void GetPerformanceValues();
  void SetCarPerformance();
  void GetMaterials();
  void SetPartColors();

  static float CurrentRimSize(std::string_view tireSizeID);
  void SetSuspension(float camberValue, float heightValue);
  // The name label over the car, coloured by its place in the room's car list.
  void SetNickname(int index);
  // A remote car's brake lights and brake or reverse flares, from its stream.
  void SetBrakeMaterial(float emmissive);
  void SetActiveLensFlares(bool active);

 protected:
  // Online the car survives scene loads; the owner's human car sends its table at its start, and
  // a car past the room's limit of four goes at once.
  void Awake() override;
  void Start() override;

 private:
  // Caches the car's view and data components, and listens for "RPCProperties".
  void CacheCar();

  // This car's own copy of the underglow material, so that its colour stays on this car.
  std::shared_ptr<Material> ownLedMaterial_;
};

}  // namespace game
