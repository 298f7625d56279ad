#pragma once
// The garage scene's controller: references to every garage widget, camera object and showroom
// car, the showroom state, the menu state and the operations of the garage. Reached through the
// static Instance while "MainGarage" is loaded (a Ref, so it reads as null once the scene is gone).
// Its operations are spread over the garage/MainGarage*.cpp files by concern.
#include <optional>
#include <string>
#include <vector>

#include "core/CarKeeper.h"
#include "core/EventTypeOnline.h"
#include "core/PartKeeperSimple.h"
#include "core/Prelude.h"
#include "core/StockCarProperties.h"
#include "platform/ads/ConsentService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCamera.h"

namespace game {

class CameraRotateAroundObject;
class MapKeeper;
class SliderPercentage;
class TuningColorSetter;
class TuningStanceSetter;

class MainGarageManager : public Behaviour {
  COMPONENT(MainGarageManager)
  DECLARE_METHODS()

 public:
  static constexpr std::string_view kSceneName = "MainGarage";
  static constexpr float kMileMultiplier = 0.621371f;
  static constexpr float kUnderGlowScale =
      1.15f;  // the under-glow is this much wider than the shadow
  static constexpr float kShowroomSteer = -0.5f;  // the car on show has its wheels turned

  // ---- Process-wide -----------------------------------------------------------------------------
  static inline Ref<MainGarageManager> Instance;
  static inline bool hourSet = false;  // the first garage entry of the process set the sky hour

  // ---- Defaults of the customisation and upgrade menus -----------------------------------------
  float dotDistance = 80;
  int engineMaxLevel = 20, turboMaxLevel = 20, tiresMaxLevel = 20, transmissionMaxLevel = 20,
      nitroMaxLevel = 20, suspensionMaxLevel = 20;
  int enginePriceUnit = 400, turboPriceUnit = 300, tiresPriceUnit = 250,
      transmissionPriceUnit = 300, nitroPriceUnit = 500, suspensionPriceUnit = 200;

  // ---- Showroom state ---------------------------------------------------------------------------
  std::vector<Ref<GameObject>> cars;  // one built car per template, all hidden but the shown one
  int currentCarNumber = 0;
  std::string currentCarID;
  Ref<StockCarProperties> scp;  // the car on show
  int currentPrice = 0;
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<GameObject> partsPivot;
  Ref<GameObject> currentPartsPosition;  // of the car being built
  Ref<Projector> carLedProjector;        // under-glow of the car built last
  Ref<Transform> offerPoint;
  Ref<GameObject> showOfferBtnObj;
  Ref<GameObject> carPosition;
  bool garageLoaded = false;
  int currentDirection = 0;
  int i = 0;
  bool realCarBuy = false;
  Ref<GameObject> firstCarObject;  // InstantiateCurrentCar's car

  // ---- Menu state and menu objects --------------------------------------------------------------
  std::string currentMenu;
  std::string currentAltMenu;
  std::string lastAltMenu;
  Ref<Label> mainTitleLabel;
  Ref<GameObject> firstMenuParent, carsMenuParent, driveParent, onlineModeParent, settingsParent,
      dailyRewardsParent, backButtonObject, topLeftButtonsParent, fadeClose, mainMenuParent,
      uiRootObject;
  std::vector<Ref<Label>> mapKMLabels;

  // ---- Showroom widgets -------------------------------------------------------------------------
  Ref<Button> rightArrowCars, leftArrowCars, rightArrow, leftArrow, openMapsButton;
  Ref<GameObject> carLockedParent, carDashboardParent, customizationButtonsParent;
  Ref<Label> totalDriveLabel, bestDriftLabel, bestJumpLabel;
  Ref<GameObject> accelerationBar, handlingBar, offroadBar;
  std::vector<Ref<GameObject>> buttonSprites;
  int currentButtonNumber = 0;

  // ---- Price badges of the car on show ----------------------------------------------------------
  Ref<Label> priceLabel, diamondPriceLabel, realPriceLabel;
  Ref<GameObject> cashPriceParent, diamondPriceParent, realPriceParent;

  // ---- Purchase confirmation --------------------------------------------------------------------
  Ref<GameObject> buyConfirmationParent, buyConfirmationPivot, cashPriceConfirmationParent,
      diamondPriceConfirmationParent;
  Ref<Label> buyPriceLabel, buyBankLabel, diamondConfirmPriceLabel, diamondConfirmBankLabel;
  Ref<AudioSource> effectAudioSource;
  // The purchase celebration.
  Ref<GameObject> purchasedCarParent, purchasedCarPivot, purchasedBackground, purchasedCarVortex;
  Ref<AudioClip> carPurchasedClip;

  // ---- Menu navigation --------------------------------------------------------------------------
  Ref<GameObject> lookMenuParent, mainButtonsParent, mainButtonsPivot, cameraAroundButton;
  Ref<CameraRotateAroundObject> cameraRotateAround;
  Ref<Button> settingsButton, openMarketButton;
  Ref<GameObject> mainWarningParent, messageParent, messagePivot, newCareerCreatedParent,
      exitGameConfirmation, exitGamePivot;
  Ref<Label> mainWarningLabel, messageLabel;

  // ---- Drive and online panels ------------------------------------------------------------------
  Ref<GameObject> waitingPanel, driveModesPivot, driveModesPivotLeft, onlineModesPivot,
      onlinePivotLeft;
  Ref<Sprite> driveModesLeftEvent;
  Ref<Label> eventCompletedPercentageLabel;

  // ---- Map menu ---------------------------------------------------------------------------------
  std::vector<Ref<GameObject>> mapObjects;  // the loaded map templates
  std::vector<Ref<GameObject>> mapParents;  // the cards, in template order
  std::vector<Ref<MapKeeper>> mapKeepers;
  int currentMapArrayNo = 0;  // the centred card
  Ref<ScrollList> mapScroll;
  Ref<GameObject> mapMenuObject, mapMenuPivot, mapsMenuParent, nextFade;
  Ref<Button> leftMapArrow, rightMapArrow, nextMapButton;
  Ref<GameObject> mapUnlockedParent, mapUnlockedPivot, mapUnlockedBackground, mapUnlockedVortex;

  // ---- Customisation menus (the customisation folder's MainGarage*.cpp) -------------------------
  std::string currentCustomizationMenu = "Main";  // the level inside the customisation menu
  std::string currentTuningType;                  // "Visual" or "Parts"
  std::string currentCustomizationName;           // the kind a confirmation stores
  int currentCustomizationPrice = 0;
  int currentMetalPrice = 0;
  Ref<TuningColorSetter> tuningColorSetter;
  Ref<SliderPercentage> softnessPercentage, transparencyPercentage, camberPercentage,
      heightPercentage;
  Ref<TuningStanceSetter> tuningStanceSetter;
  // The rows: entries under a pivot at local y 0 (in view) or -200 (slid out).
  std::vector<Ref<GameObject>> allVisualButtons, allPaintButtons, allVinylButtons, allMetalButtons;
  Ref<GameObject> visualButtonsPivot, paintButtonsPivot, vinylButtonsPivot, metalButtonsPivot,
      paintButtonsParent, vinylButtonsParent, metalButtonsParent;
  Ref<GameObject> visualParent, partsParent, upgradeParent, selectCarParent,
      performanceDashboardParent, performanceBarsParent, cameraRotateButton, customizationPanel,
      colorSetterParent, customizationCostParent, metalSelectorParent, paintedSprite,
      selectorDotsParent, rimSizeSetterParent, tuningStanceParent;
  std::vector<Ref<GameObject>> selectorDots;
  // The list selector: the rims or vinyl textures walked, the index shown, the step in progress.
  std::vector<Ref<GameObject>> currentShowingArray;
  std::vector<Ref<Texture2D>> currentShowingTextures;
  int currentArrayNumber = 0;
  Ref<Button> selectorUpArrow, selectorDownArrow;
  // The list's position dots: one copy of selectorDot per entry under partSelectorDots.
  Ref<GameObject> selectorDot, partSelectorDots;
  Ref<AudioClip> bodyPartsSelectorClip, visualSelectorClip;
  // The vinyl families, each loaded on its first opening; the family open and its stored entry
  // (-1000 when the car's vinyl is of another family).
  std::vector<Ref<Texture2D>> plainVinyls, colorfulVinyls, camouflageVinyls;
  bool plainVinylsLoaded = false, colorfulVinylsLoaded = false, camouflageVinylsLoaded = false;
  std::string currentTextureSelectingType;
  int currentArrayNumberToRemember = -1000;
  // The rim menu: every rim template (loaded once) and every tyre template of the stock type,
  // each with one preview copy per wheel; the tyre size shown and its level.
  std::vector<Ref<GameObject>> showingRims, showingRimsFL, showingRimsFR, showingRimsRL,
      showingRimsRR;
  std::vector<Ref<GameObject>> tires, tiresFL, tiresFR, tiresRL, tiresRR;
  std::vector<std::string> tireIDs;
  int currentTireSizeArrayNumber = 0;
  std::string selectedTireSizeID;
  int currentRimSizeLevel = 3;
  bool rimEditing = false;
  Ref<Slider> rimSizeBar;
  Ref<Button> largerRimButton, smallerRimButton;
  Ref<GameObject> installedSprite;
  // Body parts of the car on show, copies placed at partsPivot.
  std::vector<Ref<GameObject>> spoilers, hoods;
  Ref<Button> installButton;
  Ref<Label> installTextLabel, customizationCostLabel;
  Ref<Slider> softnessSlider, tintSlider;
  Ref<AudioClip> visualPaintClip;
  std::vector<Ref<AudioClip>> installPartClips;

  // ---- Upgrade menu (customisation/MainGarageUpgrades.cpp) ------------------------------------
  // Per kind: its level and next-price labels, the level circle, the mark at the maximum and the
  // buy button.
  Ref<Label> engineLevelLabel, turboLevelLabel, tiresLevelLabel, transmissionLevelLabel,
      nitroLevelLabel, suspensionLevelLabel;
  Ref<Label> enginePriceLabel, turboPriceLabel, tiresPriceLabel, transmissionPriceLabel,
      nitroPriceLabel, suspensionPriceLabel;
  Ref<Sprite> engineFillCircle, turboFillCircle, tiresFillCircle, transmissionFillCircle,
      nitroFillCircle, suspensionFillCircle;
  Ref<GameObject> engineMaxObject, turboMaxObject, tiresMaxObject, transmissionMaxObject,
      nitroMaxObject, suspensionMaxObject;
  Ref<Button> engineButton, turboButton, tiresButton, transmissionButton, nitroButton,
      suspensionButton;
  Ref<GameObject> upgradeEffectParent, upgradeEffectArrow;
  Ref<AudioSource> clickAudioSource;
  Ref<AudioClip> upgradeClip;

  // ---- Storage permission -----------------------------------------------------------------------
  Ref<GameObject> upBarParent, permissionRequiredWindowParent, permissionAskParent,
      permissionDeniedParent, thanksForPermissionParent, restartSceneFirstFader;

  // ---- Camera and backdrop ----------------------------------------------------------------------
  Ref<GameObject> myCamera;
  Ref<Camera> mainCamera;
  Ref<GameObject> cameraCenter, cameraAnimPivot, cameraRotatePivot;
  Vector3 startedCameraCenterPos;
  float cameraStartZ = 0;
  Ref<BlurEffect> blurEffect;
  Ref<GameObject> renderedTextureObject;
  Ref<RenderTexture> renderTexture;
  RoutineHandle freezeCo;

  // ---- Settings ---------------------------------------------------------------------------------
  Ref<Button> arrowsActivateButton, steeringactivateButton, tiltActivateButton, lowGraphicsButton,
      mediumGraphicsButton, highGraphicsButton, kmButton, mileButton;
  Color activeButtonColor = Color::white, deactiveButtonColor = Color::gray;
  std::vector<Ref<Label>> KMLabels, KMHLabels;
  float mileMultiplier = 1;
  Ref<Slider> cameraViewDistanceSlider;

  // ---- Premium, prompts and offers --------------------------------------------------------------
  Ref<GameObject> premiumButtonMain, premiumEnabledMain, premiumButtonSettings,
      premiumEnabledSettings, premiumCustomizationParent, normalCustomizationParent,
      nitroLockedParent, nitroUnlockedParent;
  Ref<GameObject> rewardedVideoButtonObject, askRewardedParent, askForEnyingParent,
      askForEnyingPivot, bankAdvisorParent, askForPremiumParent, askforPremiumPivot,
      instaFollowButton;
  std::vector<Ref<GameObject>> premiumObjects;  // objects for players without premium
  Ref<WidgetCamera> widgetCamera;
  // The rewarded video's panels and button; the rating and follow prompts' pages; the consent
  // panel; the advert-removal and premium markers the grants swap.
  Ref<GameObject> adLoadingParent, rewardAdSuccesParent, instaFollowSuccessParent, notEnyingPivot,
      enyingPivot, enyingFollowPivot, thanksForEnyingPivot, askForFollowingParent,
      askForFollowingPivot, thanksForFollowingPivot, gdprParent, removeAdsButton, removedAdsObject,
      premiumPurchasedParent;
  Ref<Button> rewardedVideoButton;

  // ---- Entry only -------------------------------------------------------------------------------
  Ref<GameObject> screenRatioPivot, fadeStart, fadeLoading, CloudSavingPanelForAndroid,
      DEV_MODE_PANEL;
  int currentGameStatus = 0;
  Ref<AudioClip> intro, loop;
  Ref<AudioSource> backgroundMusicSource;
  Ref<Light> directionalLight;
  Ref<Sky> skyController;
  Ref<Transform> frontLensPivotRight, frontLensPivotLeft;
  Ref<Label> cashLabel, diamondLabel;

  // ---- Cloud profile ----------------------------------------------------------------------------
  Ref<GameObject> careerLoadedParent, careerWillBeSavedParent, WarningCloudSaving;

  // ---- Entry, frame and wallet (MainGarageManager.cpp) ------------------------------------------
  void UpdateMainLabels();

  // ---- Showroom (MainGarageShowroom.cpp) --------------------------------------------------------
  void UpdateShowingCar();
  void SetActiveArrows();
  void DisableArrows();
  void SelectCarButton();
  void OpenFirstMenu();

  // ---- Car look (MainGarageCarLook.cpp) ---------------------------------------------------------
  void InstantiateCurrentCar();
  // The rims and tyres of showroom car `carNumber` from the hub's current rim and tyre size.
  void InstantiateCurrentRims(int carNumber, StockCarProperties& carScp);
  // The car on show takes a look written to its record from outside the menus (a bought
  // version): the hub reloads the record, and the wheels the look mounted are replaced by ones
  // recorded where the rim menu finds them.
  void AdoptShownCarRecord();

  // ---- Purchase (MainGaragePurchase.cpp) --------------------------------------------------------
  void BuyCar();
  void CarBuy();
  void NotEnoughCash();
  void ConfirmYes();
  void BuyNo();
  void BuyCarYes();
  // Writes the stock configuration of currentCarID from scp, unless that car is owned already
  // and so has a look of its own (a repeated or restored grant).
  void SetCarPrefs();
  void ClosePurchased();
  void ModifiedCarBought();
  void BuyModifiedCar();
  Routine ShowOfferCoroutine();

  // ---- Bank (MainGarageOverlays.cpp) and daily rewards (MainGarageGrants.cpp) -------------------
  void OpenMarket();
  // Opens the calendar; without the internet, or before the time service has answered, it warns.
  void OpenDailyRewards();
  static constexpr std::string_view kNoTimeWarning =
      "Daily rewards need the online time. Try later.";

  // ---- Customisation menus (customisation/MainGarageTuningMenus.cpp) ---------------------------
  void OpenVisual();
  void OpenParts();
  void OpenPaint();
  void OpenVinyls();
  void OpenMetal();
  void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                   float cameraObjectPositionY, float cameraObjectPositionX,
                   float cameraCenterRotationX);
  struct RowOf;      // one row of the customisation menu
  struct PaintMenu;  // one row of the paint menus' table

  // ---- Performance upgrades (customisation/MainGarageUpgrades.cpp) -----------------------------
  void OpenUpgrade();
  void UpgradeEngine();
  void UpgradeTurbo();
  void UpgradeTires();
  void UpgradeTransmission();
  void UpgradeNitro();
  void UpgradeSuspension();
  void UpgradePerformanceVisual(const Transform& pos);
  void DisableUpgradeVisual();
  struct UpgradeKind;  // one row of the upgrade menu's table
  // The price of kind's next level for the car level of the hub.
  int UpgradePrice(const UpgradeKind& kind, int level) const;

  // ---- Paint menus (customisation/MainGaragePaintMenus.cpp) -------------------------------------
  void OpenFullPaint();
  void OpenRimPaint();
  void OpenCaliperPaint();
  void OpenHoodPaint();
  void OpenRoofPaint();
  void OpenSpoilerPaint();

  // ---- Metal, LED and window-tint menus (customisation/MainGarageFinishMenus.cpp) -------------
  void OpenFullMetal();
  void OpenRimMetal();
  void OpenHoodMetal();
  void OpenRoofMetal();
  void OpenSpoilerMetal();
  void OpenCaliperMetal();
  void OpenLeds();
  void OpenWindowTint();
  void OpenTuningStance();
  // Enables both selector arrows, then disables the one at an end of the open list.
  void DisableSelectorArrow();
  // One step of the open list by currentDirection (customisation/MainGarageSelector.cpp).
  void SelectorArrow();

  // ---- Rims and tyre sizes (customisation/MainGarageRims.cpp) ---------------------------------
  void OpenRims();
  void InstantiateRims();
  void InstantiateTires();
  void UpdateShowingRim();
  void SetRimSize(const std::string& tireSizeID);
  void SetRimSizeSlider();
  void SetActiveRimSizeButtons();
  void LargerRimButton();
  void SmallerRimButton();
  void UpdateTireSizeButton();
  // The rim menu's back step: every preview goes and the car's own wheels are mounted again.
  void CloseRims();

  // ---- Vinyl lists (customisation/MainGarageVinyls.cpp) ---------------------------------------
  void OpenPlainVinyls();
  void OpenColorfulVinyls();
  void OpenCamouflageVinyls();
  void UpdateShowingTexture();
  struct VinylFamily;  // one row of the vinyl lists' table

  // ---- Body parts (customisation/MainGarageBodyParts.cpp) -------------------------------------
  void InstantiateSpoilers();
  void InstantiateHoods();
  void UpdateShowingPart();
  // The normal controls for a premium player, the premium variant for everyone else.
  void CheckPremium();
  struct MetalMenu;  // one row of the metal menus' table

  // ---- Confirming a customisation (customisation/MainGarageTuningConfirm.cpp) ------------------
  void ConfirmationAskCustomization();
  void BuyCustomizationYes();
  void ApplyChanges();

  // ---- Menu navigation (MainGarageMenus.cpp) ----------------------------------------------------
  void OpenCars();
  // The garage entered through a shop door opens on that shop's menu (MainGarageShopEntry.cpp).
  void OpenShopMenu(const std::string& menu);
  // A room still joined as the garage loads is left (MainGarageShopEntry.cpp).
  void LeaveRoomLeftOpen();
  void LookButton();
  // Leaves the look mode: the look menu goes, the main buttons and the camera come back.
  void LeaveLook();
  Routine ChangeTitle(std::string text);
  void SetActiveAllButtons(bool active);
  void MainWarning(const std::string& warningMessage);
  void OpenMessage(const std::string& message);
  void CloseMessage();
  void DisableMessage();
  void CloseCareerCreatedParent();
  void DisableCareerCreatedParent();
  void ExitGameButton();
  void ExitGame();
  // The garage's single back handler: one menu level per press (customisation folder).
  void BackButton();

  // ---- Drive and online hand-over (MainGarageDrive.cpp) -----------------------------------------
  void DriveButton();
  void FreeModeButton();
  void TrafficModeButton();
  void OpenMapsButton();
  void OnlineModeButton();
  void OnlineFreeButton();
  void OnlineRaceButton();
  void OnlineDragRaceButton();
  void OnlineDriftButton();
  void CancelOnline();
  bool InternetError();
  Routine DriveCo();

  // ---- Map menu (MainGarageMaps.cpp) ------------------------------------------------------------
  Routine OpenMaps();
  void BackToCarsButton();
  void ClickedMapArrowRight();
  void ClickedMapArrowLeft();
  void SetActiveMapArrows();
  Routine UiCenterMap();
  void UnlockMap();
  void UnlockMapYes();
  void SelectMap();
  // Starts the map menu (bound to a control; the garage's maps button drives straight off).
  void OpenMapsMenu();

  // ---- Storage permission (MainGaragePermission.cpp) --------------------------------------------
  void PermissionGranted();

  // ---- Settings (MainGarageSettings.cpp) --------------------------------------------------------
  void UseKM();
  void UseMile();
  void SetGraphicsQuality();
  void UpdateKMLabels();
  void OpenSettings();
  void ActivateArrowsController();
  void ActivateSteeringController();
  void ActivateTiltController();
  void LowGraphics();
  void MediumGraphics();
  void HighGraphics();
  void SetCameraViewDistance();
  struct DistanceUnit;  // one row of the kilometre and mile table

  // ---- Backdrop (MainGarageBackdrop.cpp) --------------------------------------------------------
  Routine FreezeFrame();
  void DisableBlur();

  // ---- Prompts and adverts (MainGaragePrompts.cpp) ----------------------------------------------
  void AskRewarded();
  void AskForPremium();
  void ShowInstagramButton();
  void DisableAllPremiumObjects();
  void RewardedEnabled();
  void OfferPosition();
  void CloseMarket();
  void OnCMComplete(ConsentAnswer answer);
  void OnCMError(const ConsentError& error);
  // Both answers end here: the consent service starts its own advert module.
  void StartSdks();
  void SetConsentStringForInGameAds(const std::string& gdprString);

  // The consent service of this garage visit: started and asked before the first frame.
  ConsentService consent;

  // ---- Rewarded video (MainGarageRewarded.cpp) --------------------------------------------------
  void ShowRewardedVideo();
  // Every rewarded result while the garage runs, whatever it was asked for (a Result as int).
  void HandleShowResult(int result);
  void CloseRewardedAdSucces();

  // ---- Social, rating and sibling-game links (MainGarageLinks.cpp) ------------------------------
  void OpenFacebook();
  void OpenTwitter();
  void OpenInstagram();
  void OpenPrivacyPolicy();
  void OpenWebsite();
  void OpenTorvaneMotorcycle();
  void EnyingButton();
  void NotEnyingButton();
  void ReviewButton();
  void NoReviewButton();
  void OpenFacebookFromWindow();
  void OpenInstagramFromWindow();
  void OpenTwitterFromWindow();
  void DisableEnyingAsk();
  void AskForFollowing();
  void OpenFacebookFromWindowAsk();
  void OpenTwitterFromWindowAsk();
  void DisableFollowAsk();
  void OpenStore();
  void OpenInstagramFromRewarded();
  void CloseInstaFollowSuccess();

  // ---- Grants, premium windows, consent panel, daily calendar (MainGarageGrants.cpp) -----------
  void RemoveAdsPurchased();
  void PremiumPurchased();
  void CloseAskPremium();
  void ClosePremiumPurchased();
  void AcceptGDPRButton();
  void DeclineGDPRButton();
  void CloseDailyRewards();
  // The offer button over the shown car: its pre-tuned version's window.
  void ShowOffer();

  // ---- Cloud (MainGarageCloud.cpp) --------------------------------------------------------------
  void CareerWillBeSaved();
  void SaveProfile();
  void LoadProfile();
  void HideProfileWarningPanel();
  void LoadProfileOkey();
  void CareerLoadedContinue();
  // Fades in the career-loaded notice (the cloud profile wrote a restore).
  void ShowCareerLoaded();

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Entry steps.
  void RunFirstTimeSetup();
  void CountEntry();
  void ApplyOptionButtonColors();
  void ApplyPremiumState();
  void RunPromptSchedule(int openedBefore);
  void ShowCarStatistics();
  void TryEntryInterstitial();
  void StartConsent();
  // The intro clip, then the loop; a bank left open from the last scene closes as the loop starts.
  Routine PlayLoop(bool marketLeftOpen);
  Routine KeepCarSamePlace();

  // Showroom.
  void InstantiateCars();
  void BuildShowroomCar(int index);
  Ref<GameObject> CloneAtStand(const Ref<GameObject>& prototype);
  bool DressShowroomCar(GameObject& car, bool showroomBuild);
  void MakeUnderGlow(CarKeeper& keeper);
  void MakeLensPivots(CarKeeper& keeper);
  void TakeShownCar(GameObject& car);
  void UpdatePerformanceBars();
  void ShowStatistics(const std::string& carId, bool scaleAll);

  // Car look.
  void UpdateCarValues();
  void UpdateMaterials();
  void UpdateCarLeds();
  void MountRims(PartKeeperSimple& parts, StockCarProperties& carScp);
  void AddRimLodPlanes(PartKeeperSimple& parts, StockCarProperties& carScp);

  // Purchase.
  // The item the confirmation window was opened for, so its yes-answer completes that one.
  struct Confirming {
    std::string menu;  // "Garage" a car, "Maps" a map card
    int index = -1;    // the car's place in cars, or the card's in mapParents
    int price = 0;
    bool diamonds = false;
  };
  void OpenConfirmation(const Confirming& item);
  bool CanAfford(const Confirming& item) const;
  void CompleteCarPurchase(int carNumber, bool charge, int price);
  void Celebrate(const Ref<GameObject>& parent, const Ref<GameObject>& pivot,
                 const Ref<GameObject>& background, const Ref<GameObject>& vortex);
  Confirming confirming_;

  // Menus.
  void TweenCameraPose(float yaw, const Vector3& position, bool resetOrbit);
  Routine FreezeBackdrop();
  void StartBackdrop();

  // Drive.
  void OfferCheck(bool fromOnlineButton);
  void StartOnline(EventTypeOnline kind, const std::string& gameMode);
  void StoreShownCarIfOwned();

  // Maps.
  void BuildMapCards();
  void FillMapCard(MapKeeper& card);
  void CenterMapOn(int index);
  Routine SelectMapCoroutine(std::string sceneName);
  Routine BackCars();

  // Permission.
  Routine PermissionGrantedCoroutine();

  // Customisation.
  void OpenRow(const RowOf& row);
  void CloseRow(const RowOf& row);
  void ReturnToDetailRow(const RowOf& row);
  void BackFromOverlay();
  void BackInCustomisation();
  void RestoreMenuUnderOverlay();
  void CameraReturn();
  void OpenPaintMenu(const PaintMenu& menu);
  void OpenMetalMenu(const MetalMenu& menu);
  void OpenVinylList(const VinylFamily& family);
  // The price of the rim shown, into the price and its label.
  void ShowRimPrice();
  void StepRimSize(int step);
  // The install button and price, or the mark that the entry shown is the car's own.
  void ShowInstall(bool install);
  // One dot per entry of the open list, the dot of entry `shown` where the first one stands.
  void PlaceSelectorDots(int count, int shown);
  void ShowUpgradeRow(const UpgradeKind& kind);
  void Upgrade(const UpgradeKind& kind);
  // The shadow projector's alpha before the LED preview changed it.
  std::optional<float> ledShadowAlpha_;
  void RestoreLedShadowAlpha();

  // Settings.
  void UseDistanceUnit(const DistanceUnit& unit, const Ref<Button>& chosen,
                       const Ref<Button>& other);
  void ChooseControls(int type);
  void ChooseGraphics(int level);

  // Links and prompts.
  void BlurOff();
  Routine HideAfter(Ref<GameObject> object, float seconds);
  // Plays the window's fade from 1 to 0; false when there is no window.
  bool FadeOut(const Ref<GameObject>& object);
  Routine DisableAskPremium();
  Routine DisablePremiumPurchased();

  // Cloud.
  void UpdateToCloudM();
  Routine CareerWillBeSavedCo();

  int openedBefore_ = 0;  // stored "MainGarageOpenedNew" before this entry

  // The consent callbacks registered at the pre-frame step.
  HandlerId consentCompleteId_ = 0;
  HandlerId consentErrorId_ = 0;
};

}  // namespace game
