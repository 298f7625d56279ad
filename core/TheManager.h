#pragma once
// The process-wide state of the game: one struct of static fields and operations, never
// instantiated. It holds what survives scene loads: the current car's id and cached values, the
// objects of the car being driven or shown, the shared car materials, scene and mode flags, the
// advert clock, the league tables, the progression formulas and the widget tween operations.
// Main thread only, like everything that touches it.
#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/TheManagerState.h"

namespace platform {
class BlurEffect;
class Routine;
}  // namespace platform

namespace game {

struct TheManager {
  TheManager() = delete;

 private:
  static inline TheManagerState state_;

 public:
  // Current car: identity and cached stored values.
  static inline std::string& currentCarID = state_.currentCarID;
  static inline std::string& currentPlayerName = state_.currentPlayerName;
  static inline int& currentCarLevel = state_.currentCarLevel;
  static inline std::string& currentRimType = state_.currentRimType;
  static inline std::string& currentRimID = state_.currentRimID;
  static inline std::string& currentTireSizeID = state_.currentTireSizeID;
  static inline std::string& currentTireType = state_.currentTireType;
  static inline std::string& currentHoodID = state_.currentHoodID;
  static inline std::string& currentRoofScoopID = state_.currentRoofScoopID;
  static inline std::string& currentSpoilerID = state_.currentSpoilerID;
  static inline std::string& currentVinylID = state_.currentVinylID;
  static inline std::string& currentVinylType = state_.currentVinylType;
  static inline std::string& currentWindowStickerID = state_.currentWindowStickerID;
  static inline std::string& currentTireSideID = state_.currentTireSideID;
  static inline int& currentEngineLevel = state_.currentEngineLevel;
  static inline int& currentTransmissionLevel = state_.currentTransmissionLevel;
  static inline int& currentTurboLevel = state_.currentTurboLevel;
  static inline int& currentTireLevel = state_.currentTireLevel;
  static inline int& currentSuspensionLevel = state_.currentSuspensionLevel;
  static inline int& currentNitroLevel = state_.currentNitroLevel;

  // Objects of the current car (driven in the city or shown in the garage).
  static inline Ref<VehicleController>& vehicleController = state_.vehicleController;
  static inline Ref<GameObject>& carObject = state_.carObject;
  static inline Ref<FollowCamera>& vehicleCamera = state_.vehicleCamera;
  static inline Ref<Camera>& mainGamePlayCam = state_.mainGamePlayCam;
  static inline Ref<Transform>& cameraPosition = state_.cameraPosition;
  static inline Ref<CarCollision>& carCollision = state_.carCollision;
  static inline Ref<CarKeeper>& carKeeper = state_.carKeeper;
  static inline Ref<PartKeeperSimple>& currentPartKeeperSimple = state_.currentPartKeeperSimple;
  static inline Ref<GameObject>& carPartsSimple = state_.carPartsSimple;
  static inline Ref<GameObject>& currentPartsPosition = state_.currentPartsPosition;
  static inline std::vector<Ref<GameObject>>& currentWheelPositions = state_.currentWheelPositions;
  static inline Ref<Transform>& carStartTransform = state_.carStartTransform;
  static inline Ref<GameObject>& brakeLensFlares = state_.brakeLensFlares;
  static inline Ref<GameObject>& backLensFlares = state_.backLensFlares;
  static inline Ref<GameObject>& reverseLensFlares = state_.reverseLensFlares;
  static inline Ref<GameObject>& indicatorLensFlares = state_.indicatorLensFlares;
  static inline Ref<GameObject>& headLensFlares = state_.headLensFlares;
  static inline Ref<GameObject>& headLightsParent = state_.headLightsParent;
  static inline Ref<Light>& headLight = state_.headLight;
  static inline Ref<GameObject>& cinematicCameraPositionsParent =
      state_.cinematicCameraPositionsParent;
  static inline Ref<GameObject>& nosLightEffectParent = state_.nosLightEffectParent;
  static inline std::vector<Ref<ParticleSystem>>& nosLights = state_.nosLights;
  static inline std::vector<Ref<GameObject>>& rims = state_.rims;
  static inline std::vector<Ref<GameObject>>& tires = state_.tires;
  static inline std::vector<Ref<GameObject>>& calipers = state_.calipers;
  static inline Ref<AudioSource>& offroadAudioSource = state_.offroadAudioSource;
  static inline Ref<Material>& skidMat = state_.skidMat;
  static inline float& stockFrontPositionX = state_.stockFrontPositionX;
  static inline float& stockRearPositionX = state_.stockRearPositionX;
  static inline float& maxNosTank = state_.maxNosTank;
  static inline bool& carInstantiated = state_.carInstantiated;

  // Shared car materials: every car on screen uses this one set.
  static inline Ref<Material>& carMainMaterial = state_.carMainMaterial;
  static inline Ref<Material>& hoodMat = state_.hoodMat;
  static inline Ref<Material>& roofMat = state_.roofMat;
  static inline Ref<Material>& spoilerMat = state_.spoilerMat;
  static inline Ref<Material>& caliperMat = state_.caliperMat;
  static inline Ref<Material>& windowMat = state_.windowMat;
  static inline Ref<Material>& sideBackWindowMat = state_.sideBackWindowMat;
  static inline Ref<Material>& rimMat = state_.rimMat;
  static inline Ref<Material>& tireSideMat = state_.tireSideMat;
  static inline Ref<Material>& brakeLightMat = state_.brakeLightMat;
  static inline Ref<Material>& diskMat = state_.diskMat;
  static inline Ref<Material>& diskMatDiffuse = state_.diskMatDiffuse;
  static inline Ref<Material>& wheelsLOD = state_.wheelsLOD;
  static inline Ref<Material>& carLedMat = state_.carLedMat;

  // Performance working values.
  static inline float& engineTorqueToSet = state_.engineTorqueToSet;
  static inline float& maxSpeedToSet = state_.maxSpeedToSet;
  static inline float& steerHelperToSet = state_.steerHelperToSet;
  static inline float& gearDelayToSet = state_.gearDelayToSet;
  static inline float& turboToSet = state_.turboToSet;
  static inline float& extraNosToSet = state_.extraNosToSet;
  static inline float& extraNos = state_.extraNos;
  static inline float& currentOffroadAbility = state_.currentOffroadAbility;
  static inline float& transmissionBarMultiplier = state_.transmissionBarMultiplier;
  static inline float& normalizedTorque = state_.normalizedTorque;
  static inline float& normalizedHandling = state_.normalizedHandling;
  static inline float& normalizedOffroad = state_.normalizedOffroad;
  static inline std::string& currentDriveline = state_.currentDriveline;
  static inline std::string& currentCarType = state_.currentCarType;
  static inline std::string& currentFuelType = state_.currentFuelType;
  static inline float& currentWeight = state_.currentWeight;
  static inline float& maxSpeed = state_.maxSpeed;

  // Scene, mode and view flags.
  static inline bool& menu = state_.menu;
  static inline std::string& currentScene = state_.currentScene;
  static inline bool& onlineMode = state_.onlineMode;
  static inline bool& trafficMode = state_.trafficMode;
  static inline EventTypeOnline& eventTypeOnline = state_.eventTypeOnline;
  static inline bool& driftMode = state_.driftMode;
  static inline bool& driftExtremeMode = state_.driftExtremeMode;
  static inline bool& dontApplyDownforce = state_.dontApplyDownforce;
  static inline Ref<GameObject>& currentEventParent = state_.currentEventParent;
  static inline Ref<MenuController>& menuController = state_.menuController;
  static inline std::string& currentMapID = state_.currentMapID;
  static inline float& theGameHour = state_.theGameHour;
  static inline int& mainGarageOpenedCount = state_.mainGarageOpenedCount;
  static inline bool& premium = state_.premium;
  static inline float& currentHeadLensFlareStrenght = state_.currentHeadLensFlareStrenght;
  static inline std::string& currentSpeedUnit = state_.currentSpeedUnit;
  static inline std::string& currentDistanceUnit = state_.currentDistanceUnit;
  static inline float& mileMultiplier = state_.mileMultiplier;
  // The unit as the settings chose it, or kilometres while no scene has set one yet (the stored
  // multiplier then reads 0, which would show every speed as 0).
  static float UnitMultiplier() { return mileMultiplier > 0 ? mileMultiplier : 1; }
  static std::string SpeedUnit() { return currentSpeedUnit.empty() ? "KPH" : currentSpeedUnit; }
  static inline float& lastFov = state_.lastFov;
  static inline bool& boosting = state_.boosting;

  // Wear.
  static inline float& tireTime = state_.tireTime;
  static inline float& durability = state_.durability;
  static inline bool& burnedTires = state_.burnedTires;

  // Adverts and store.
  static inline float& noAdTime = state_.noAdTime;
  static inline float& lastWatchedRewarded = state_.lastWatchedRewarded;
  static inline bool& rewardedGameplayWatched = state_.rewardedGameplayWatched;
  static inline Ref<IAPManager>& iapManager = state_.iapManager;
  static inline Ref<ShopManager>& shopManager = state_.shopManager;
  static inline Ref<GameObject>& marketParent = state_.marketParent;
  static inline int& AICount = state_.AICount;

  // ---- Tables and constants ------------------------------------------------------------------
  static constexpr std::array<std::string_view, 11> leagues = {
      "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
      "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
  // Cups needed for the league of the same index.
  static constexpr std::array<int, 11> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                       2000, 3100, 4500, 6000, 7900};
  static constexpr float softnessMultiplier = 0.92f;  // stored softness x this = material gloss
  static constexpr float brakeLightsOnDefaultEmmision = 0.5f;  // brake released
  static constexpr float paintMetallic = 0;
  static constexpr float defaultRigidDrag = 0.1f;
  static constexpr float widthFactorForWideBodies = 0.05f;
  static constexpr float maxEngineTorque = 5050;

  // ---- Small state operations ----------------------------------------------------------------
  // The vehicle controller's nitro amount = maxNosTank (0 before the performance set-up ran).
  static void RefillNOSTank();
  // Raises the vehicle controller's repair request, which restores its body damage.
  static void RepairCarBody();
  static int currentGraphicsLevel();     // stored "CurrentGraphicsLevel": 0 low, 1 medium, 2 high
  static int currentGearShiftingType();  // stored "CurrentGearShiftingType": 0 auto, 1 manual
  // Base third-person camera distance of the car in carObject (0 without one).
  static float stockCarViewDistance();
  // Stored "CarViewDistanceMultiplier"; a store without it (no first run yet) gives the first
  // run's 1, since the distance formula turns 0 into a camera in front of the car.
  static float carViewDistanceMultiplier();
  // Enables or disables every audio source on the active objects of carObject and below.
  static void EnableCarSounds(bool enabledSources);
  // theGameHour += minutes / 60, less 24 once when it reaches 24.
  static void UpdateGameHour(float timeMinutes);
  // More than 1800 s of game time since lastWatchedRewarded.
  static bool shouldRewardedVideoEnabled();
  static void SetControllerType(const std::string& controllerType);
  static void GetControllerType() {}
  // Instantiates the template "Events/EventsParent" at the origin into currentEventParent.
  static void EventParentInstantiate();

  // ---- Progression and prices ----------------------------------------------------------------
  static int currentLevelPoint();
  static int currentLevel();
  static int requiredLevelPointForLevel(int level);
  static int LevelPointDifference();
  static int LevelPointTowardsNextLevel();
  static float currentCarPointMultiplier();
  static float currentCarAttraction();
  static float currentLevelPointMultiplier();
  static void AddLevelPoints(int levelPoint);

  static int currentCup();
  static std::string currentLeague(int cup);
  static int currentEventLevel(const std::string& league);  // the league is not used
  static int cupDifference();
  static int cupTowardsNextLeague();
  static int cupReward();
  static int currentBonus();
  static int bonusCashForLeague(int leagueNo);
  static int bonusSPForLeague(int leagueNo);
  static int bonusCashForLeaguePromotion(int leagueNo);
  static int desiredCashBet();
  static float loseDifficulty();
  static int currentChallengeHeat(int currentCashBet);

  static int partPrice(float price);
  static int paintPrice(float price);
  static int performancePackRequiredLevel(int packLevel);

  // ---- Widget tweens: enable the object's own tween of that kind and replay it from its start --
  static void AlphaTweener(const Ref<GameObject>& objectToTween);
  static void PositionTweener(const Ref<GameObject>& objectToTween);
  static void ScaleTweener(const Ref<GameObject>& objectToTween);
  static void RotationTweener(const Ref<GameObject>& objectToTween);
  static void ColorTweener(const Ref<GameObject>& objectToTween);
  // Routine: raises the effect's blur size from 0 to blurSize over `time` real seconds.
  static Routine IncreaseBlur(float blurSize, float time, Ref<BlurEffect> blurEffect);

  // ---- Car builders (core/CarBuilder.cpp, CarBodyParts.cpp, CarPaint.cpp, CarPerformance.cpp) --
  static void CreateCarForGamePlay(Transform& carPrefabPosition);
  static void CreateCarForMenu(Transform& carPartsPosition, bool getCar);
  static void GetMaterials();
  static void GetCurrentCarValues(bool getRealCarValues);
  static void InstantiateCarCamera();
  static void InstantiateCarPrefab(Transform& carPosition);
  static void RegisterNewCar(Transform& carPosition, GameObject& carPrefab);

  static void InstantiateBodyParts(bool menu);
  static void InstantiateCarPartsSimple(Transform& simplePartPosition);
  static float CurrentRimSize(std::string_view tireSizeID);
  static void SpawnRimsAndTires(PartKeeperSimple& myPartKeeperSimple, const std::string& rimID,
                                const std::string& tireID);
  static void ShowLedForCustomization(int enableLed, CarKeeper& myCarKeeper);

  static void SetPartColors();
  static void SetBrakeMaterial(float emmissive);
  static void SetActiveLensFlares(bool active);

  static void GetCurrentPerformanceValues();
  static void GetStockPerformanceValues();
  static void GetPerformanceValues();
  static void SetCarPerformance();
  static void GetNormalizedPerformanceValues(bool getRealStockValues);
  static std::string defaultDrivelineTransmission();
  static void SetSuspension(float camberValue, float heightValue);
  // The suspension height a car is built with for driving: a stored one clamped to 0.06..0.5.
  static float DrivingSuspensionHeight(float stored);
  static void SetStockPositionsOffer(VehicleController& controller);
  static void SetSuspensionOffer(VehicleController& controller, float camberValue,
                                 float heightValue);

  // Back to the initial values (tests only: the game never resets the hub).
  static void ResetForTests() { state_ = TheManagerState{}; }
};

}  // namespace game
