#pragma once
// Stock data of one car model, on the root of its car template. The builders also read it straight
// from the template, without instantiating it, for the stock values.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class StockCarProperties : public Behaviour {
  COMPONENT(StockCarProperties)

 public:
  std::string carID;  // three digits, "010"
  int requiredLevel = 0;
  int price = 0;  // cash, or diamonds when diamondPrice
  bool diamondPrice = false;
  bool realPrice = false;  // bought with real money through the store
  float priceUSD = 0;

  Color stockColor;  // body, hood, roof and spoiler
  float stockBodySoftness = 0;
  Color stockRimColor, stockCaliperColor, stockWindowColor;
  float stockRimSoftness = 0, stockRimMetallic = 0;
  std::string stockTireSizeID;  // "010" .. "070"
  std::string stockRimID;
  float stockCamber = 0, stockSuspensionHeight = 0;
  float stockFrontPositionX = 0, stockRearPositionX = 0;

  float stockTorque = 0, stockTopSpeed = 0, stockHandling = 0, stockGearDelay = 0,
        stockOffroadAbility = 0;
  float stockLevelPointMultiplier = 0;
  float stockCarViewDistance = 0;  // base distance of the third-person camera
  float weight = 0;
  std::string carType, fuelType;
  float headLensStrenght = 0;

  // Wheel objects the garage and the online car put on this car, one slot per anchor.
  std::vector<Ref<GameObject>> tiresFirst = std::vector<Ref<GameObject>>(4);
  std::vector<Ref<GameObject>> rimsFirst = std::vector<Ref<GameObject>>(4);
  std::vector<Ref<GameObject>> LodRims = std::vector<Ref<GameObject>>(4);

  Ref<GameObject> driverObj, handObj, steeringWheelObj, speedometerObj, newInterior;
  Ref<Transform> offerPoint;
  bool adjustFrontLens = false;

  // Further stock values the templates carry; nothing reads them.
  std::string stockTireType;
  float stockTireTime = 0, stockDurability = 0;
  std::string stockTransmissionType;
  float stockAccelerationMenu = 0, stockTopSpeedMenu = 0, stockHandlingMenu = 0;
  int electricLevel = 0;
  std::string stockBuildType;
  float stockCarAttraction = 0;
  Color stockFrontLightColor, stockRearLightColor;
  float aerodynamicMultiplier = 0;
  Ref<Component> name;  // the name plate's text mesh

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
