#pragma once
// Every field of the state hub with its initial value, in one record so that the hub's fields
// and the test reset can never disagree. Code reaches the fields as TheManager::<name>.
#include <string>
#include <vector>

#include "core/EventTypeOnline.h"
#include "core/Prelude.h"
#include "platform/scene/Ref.h"

// The state only holds references: the files that reach into these objects include their headers.
namespace platform {
class AudioSource;
class Camera;
class FollowCamera;
class GameObject;
class Light;
class Material;
class ParticleSystem;
class Transform;
class VehicleController;
}  // namespace platform

namespace game {

class CarKeeper;
class PartKeeperSimple;
// Filled by the driving and services layers.
class CarCollision;
class MenuController;
class IAPManager;
class ShopManager;

struct TheManagerState {
  // Current car: identity and cached stored values.
  std::string currentCarID;
  std::string currentPlayerName;
  int currentCarLevel = 0;
  std::string currentRimType, currentRimID, currentTireSizeID, currentTireType, currentHoodID,
      currentRoofScoopID, currentSpoilerID, currentVinylID, currentVinylType,
      currentWindowStickerID, currentTireSideID;
  int currentEngineLevel = 0, currentTransmissionLevel = 0, currentTurboLevel = 0,
      currentTireLevel = 0, currentSuspensionLevel = 0, currentNitroLevel = 0;

  // Objects of the current car (driven in the city or shown in the garage).
  Ref<VehicleController> vehicleController;
  Ref<GameObject> carObject;
  Ref<FollowCamera> vehicleCamera;
  Ref<Camera> mainGamePlayCam;
  Ref<Transform> cameraPosition;
  Ref<CarCollision> carCollision;
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeperSimple;
  Ref<GameObject> carPartsSimple;
  Ref<GameObject> currentPartsPosition;
  std::vector<Ref<GameObject>> currentWheelPositions;  // none until the parts are mounted
  Ref<Transform> carStartTransform;
  Ref<GameObject> brakeLensFlares, backLensFlares, reverseLensFlares, indicatorLensFlares,
      headLensFlares;
  Ref<GameObject> headLightsParent;
  Ref<Light> headLight;
  Ref<GameObject> cinematicCameraPositionsParent;
  Ref<GameObject> nosLightEffectParent;
  std::vector<Ref<ParticleSystem>> nosLights;
  std::vector<Ref<GameObject>> rims = std::vector<Ref<GameObject>>(4);   // front left, front right,
  std::vector<Ref<GameObject>> tires = std::vector<Ref<GameObject>>(4);  // rear left, rear right
  std::vector<Ref<GameObject>> calipers;                                 // none until mounted
  Ref<AudioSource> offroadAudioSource;
  Ref<Material> skidMat;
  float stockFrontPositionX = 0, stockRearPositionX = 0;
  float maxNosTank = 0;
  bool carInstantiated = false;

  // Shared car materials: every car on screen uses this one set.
  Ref<Material> carMainMaterial, hoodMat, roofMat, spoilerMat, caliperMat, windowMat,
      sideBackWindowMat, rimMat, tireSideMat, brakeLightMat, diskMat, diskMatDiffuse, wheelsLOD,
      carLedMat;

  // Performance working values.
  float engineTorqueToSet = 0, maxSpeedToSet = 0, steerHelperToSet = 0, gearDelayToSet = 0;
  float turboToSet = 0, extraNosToSet = 0;
  float extraNos = 0;  // extra boost of the current car, read by the nitro button
  float currentOffroadAbility = 0;
  float transmissionBarMultiplier = 0;
  float normalizedTorque = 0, normalizedHandling = 0, normalizedOffroad = 0;
  std::string currentDriveline, currentCarType, currentFuelType;
  float currentWeight = 0;
  float maxSpeed = 600;

  // Scene, mode and view flags.
  bool menu = false;
  std::string currentScene;
  bool onlineMode = false;
  bool trafficMode = false;
  EventTypeOnline eventTypeOnline = EventTypeOnline::FreeRoam;
  bool driftMode = false;
  bool driftExtremeMode = false;
  bool dontApplyDownforce = false;
  Ref<GameObject> currentEventParent;
  Ref<MenuController> menuController;
  std::string currentMapID;
  float theGameHour = 0;
  int mainGarageOpenedCount = 0;
  bool premium = false;
  float currentHeadLensFlareStrenght = 0;
  std::string currentSpeedUnit, currentDistanceUnit;
  float mileMultiplier = 0;
  float lastFov = 0;
  bool boosting = false;

  // Wear.
  float tireTime = 0, durability = 0;
  bool burnedTires = false;

  // Adverts and store.
  float noAdTime = 0;  // seconds since the last advert
  float lastWatchedRewarded = -1800;
  bool rewardedGameplayWatched = false;
  Ref<IAPManager> iapManager;
  Ref<ShopManager> shopManager;
  Ref<GameObject> marketParent;
  int AICount = 0;
};

}  // namespace game
