#pragma once
// The city scene's controller: the driving HUD, scoring, controls, pause and settings, camera
// views, map areas, respawn, wear and pickups, the challenge skeleton and the in-scene advert
// prompts. One per city scene, reached through the static Instance (a Ref: null once the scene
// is gone). One class over several files by concern (docs/architecture.md lists them):
//   MenuControllerSetup.cpp    creation step, AwakeCall, first frame, StartCall, small operations
//   MenuControllerFields.cpp   the scene-set fields below, for content and cloning
//   MenuControllerMethods.cpp  the method table that scene data and timed calls use
//   MenuControllerGears.cpp    gear-shifting mode and widget size
//   MenuControllerStats.cpp    driving statistics and the top bar
//   MenuControllerPending.cpp  operations still to be built (each logs one line when called)
// Scene-set fields are listed once per concern in the MC_*_FIELDS lists, which serve both the
// declarations and Fields().
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "challenges/EventProperties.h"
#include "challenges/EventRecord.h"
#include "core/Prelude.h"
#include "driving/Controls.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/VehicleController.h"
#include "services/RewardType.h"

namespace platform {
class UIRoot;
}

namespace game {

// The title and colour of a drift or jump popup.
struct ScoreTitle {
  const char* text;
  Color color;
};

class ChallengeKind;
class CheckpointRotator;
class GamePlayManager;
class SceneOpenerButton;
class SliderDecreaseValueOverTime;
class TimerObject;

namespace menu_fields {
using Obj = Ref<GameObject>;
using Objs = std::vector<Ref<GameObject>>;
using Lbl = Ref<Label>;
using Lbls = std::vector<Ref<Label>>;
using Btn = Ref<Button>;
using Btns = std::vector<Ref<Button>>;
using Spr = Ref<Sprite>;
using Sld = Ref<Slider>;
using Clip = Ref<AudioClip>;
using Clips = std::vector<Ref<AudioClip>>;
using Src = Ref<AudioSource>;
using Xf = Ref<Transform>;
using Xfs = std::vector<Ref<Transform>>;
using Fx = Ref<ParticleSystem>;
using Gas = Ref<GasButton>;
using HandBrake = Ref<HandBrakeButton>;
using Arrow = Ref<ArrowsControlButton>;
using Wheel = Ref<SteeringWheel>;
using Blur = Ref<BlurEffect>;
using Opener = Ref<SceneOpenerButton>;
using Tint = Color;
using Int = int;
}  // namespace menu_fields

// clang-format off
// ---- HUD roots and readouts, top bar ----------------------------------------------------------
#define MC_HUD_FIELDS(X)                                                                           \
  X(Obj, gamePlayParent) X(Obj, freeroamParent) X(Obj, topBarParent) X(Obj, OnlineLoadingPanel)    \
  X(Lbl, speedLabel) X(Lbl, gearLabel) X(Lbl, cashLabel) X(Lbl, diamondLabel) X(Obj, nosParent)    \
  X(Obj, nosPivot) X(Spr, nosTankRate) X(Spr, nosTankRateTwo) X(Spr, nosTankRateThree)             \
  X(Xf, rpmArrowGui) X(Btns, allGamePlayButtons) X(Obj, wrongWayParent) X(Obj, ShiftingBar)        \
  X(Obj, ShiftingBarOverlay) X(Spr, ShiftingSprite) X(Lbl, GearLabelForDrag)                       \
  X(Tint, _ColorEarly) X(Tint, _ColorGood) X(Tint, _ColorPerfect) X(Tint, _ColorLate)              \
  X(Obj, ShiftingParent) X(Obj, DragNosParent) X(Obj, PerformanceParent) X(Lbl, ShiftingText)      \
  X(Spr, nosTankDragRate) X(Spr, nosTankDragRateTwo) X(Spr, nosTankDragRateThree)

// ---- Drift and jump scoring -------------------------------------------------------------------
#define MC_SCORING_FIELDS(X)                                                                       \
  X(Obj, scorePopupParent) X(Obj, scorePopupParentScale) X(Lbl, scoreLabel)                        \
  X(Lbl, scoreTypeLabel) X(Lbl, driftMultiplierLabel) X(Obj, jumpXStartedParent)                   \
  X(Obj, jumpXFailedParent) X(Obj, bestScoreParent) X(Obj, bestScoreEffect)                        \
  X(Lbl, bestScoreLabel) X(Lbl, bestScoreTextLabel) X(Obj, cashBonusParent)                        \
  X(Obj, bonusCashPivot) X(Lbl, bonusCashLabel) X(Lbl, extraNosLabel)                              \
  X(Obj, generalScoreParent)

// ---- Controls and gears -----------------------------------------------------------------------
#define MC_CONTROLS_FIELDS(X)                                                                      \
  X(Gas, gasButton) X(Gas, _GasButton) X(HandBrake, handBrakeButton) X(Arrow, leftButton)          \
  X(Arrow, rightButton) X(Wheel, steeringWheelController) X(Obj, arrowsControllerParent)           \
  X(Obj, steeringControllerParent) X(Obj, tiltControllerParent) X(Btn, arrowsActivateButton)       \
  X(Btn, steeringactivateButton) X(Btn, tiltActivateButton) X(Tint, controllerActivatedColor)      \
  X(Tint, controllerDefaultColor) X(Sld, arrowSensitivitySlider)                                   \
  X(Sld, steeringWheelSensitivitySlider) X(Sld, tiltSensitivitySlider)                             \
  X(Obj, manualGearShiftingParent) X(Obj, manualGearShiftingParentDrag)                            \
  X(Btn, EnableManualShiftingButton) X(Btn, EnableAutomaticShiftingButton) X(Btn, gearUpButton)    \
  X(Objs, guiScalePivots)

// ---- Pause and settings -----------------------------------------------------------------------
#define MC_PAUSE_FIELDS(X)                                                                         \
  X(Obj, pauseParent) X(Obj, pauseGeneralParent) X(Obj, pauseSettingsParent)                       \
  X(Obj, pauseGeneralActivatedSprite) X(Obj, pauseSettingsActivatedSprite)                         \
  X(Obj, premiumButtonPause) X(Obj, premiumEnabledPause) X(Sld, audioVolumeSlider)                 \
  X(Sld, cameraViewDistanceSlider) X(Sld, guiSizeSlider) X(Sld, settingsEventCompleted)            \
  X(Lbl, pauseDriveLabel) X(Lbl, pauseDriftLabel) X(Lbl, pauseJumpLabel) X(Lbls, KMLabels)         \
  X(Lbls, KMHLabels) X(Btn, kmButton) X(Btn, mileButton) X(Btn, headLightButton)                   \
  X(Obj, headlightsOnObject) X(Obj, headlightsOffObject) X(Obj, musicOnObject)                     \
  X(Obj, musicOffObject) X(Obj, absOnObject) X(Obj, absOffObject) X(Obj, espOnObject)              \
  X(Obj, espOffObject) X(Obj, driftOnObject) X(Obj, gripOnObject) X(Obj, pauseChallangeParent)     \
  X(Obj, pauseFreeroamParent) X(Obj, PausePanelRetryCover) X(Obj, DragPausePanel)

// ---- Cameras, backdrop and fades --------------------------------------------------------------
#define MC_CAMERA_FIELDS(X)                                                                        \
  X(Obj, renderTexturePanel) X(Obj, renderedTextureObject) X(Blur, constantBlurEffect)             \
  X(Obj, onlineBlurCamera) X(Obj, faderpanel) X(Obj, faderEvent) X(Obj, faderstart)                \
  X(Obj, flashEventContinue) X(Obj, sceneLoadFade) X(Obj, finishedEventCinematicFade)              \
  X(Src, clickAudioSource)

// ---- Map areas, respawn, pickups, shops, zones, messages --------------------------------------
#define MC_AREAS_FIELDS(X)                                                                         \
  X(Obj, lockedMapParent) X(Lbl, lockedMapTitle) X(Lbl, lockedMapInfo) X(Obj, mapPanel)            \
  X(Xf, lastCheckpointPosition) X(Objs, RestartZones) X(Obj, generalCashParent)                    \
  X(Obj, generalCashPivot) X(Lbl, generalCashLabel) X(Obj, mapCollectedParent)                     \
  X(Obj, mapCollectedBackground) X(Obj, diamondCollectParent) X(Obj, diamondCollectPivot)          \
  X(Obj, diamondVortex) X(Obj, shopEnterParent) X(Obj, shopEnterPivot) X(Lbl, shopEnterTitle)      \
  X(Lbl, shopEnterDescriptionLabel) X(Opener, shopEnterButtonOpener) X(Obj, gravityEffect)         \
  X(Obj, audioReverbZone) X(Obj, messageParent) X(Obj, messagePivot) X(Lbl, messageLabel)        \
  X(Obj, careerLoadedParent)

// ---- Car wear ---------------------------------------------------------------------------------
#define MC_WEAR_FIELDS(X)                                                                          \
  X(Obj, rimSparkleParticleObject) X(Obj, tireExplodeParticle) X(Obj, rimOuter)                    \
  X(Obj, tireCollectedEffect) X(Obj, repairedEffect) X(Obj, doubleScoreEffect)                     \
  X(Obj, tiresAttentionParent) X(Obj, crashedWarningParent) X(Fx, crashSmoke)

// ---- Sounds -----------------------------------------------------------------------------------
#define MC_SOUND_FIELDS(X)                                                                         \
  X(Src, musicAudioSource) X(Src, effectAudioSource) X(Clip, musicClip) X(Clip, boxImpactClip)     \
  X(Clip, tireBlowClip) X(Clip, confettiAudioClip) X(Clip, smallCrashClip)

// ---- Challenge panels (entry, countdown, dashboards, results, exits, modes, boosts) -----------
#define MC_CHALLENGE_FIELDS(X)                                                                     \
  X(Obj, eventTriggerParent) X(Obj, firstParent) X(Obj, firstTitlePivot)                           \
  X(Lbl, eventTitleLabel) X(Lbl, winCashLabel) X(Btn, startEventButton)                            \
  X(Obj, fastEventInfoParent) X(Lbl, fastEventNameLabel) X(Lbl, fastEventPurposeLabel)             \
  X(Lbl, fastEventCashLabel) X(Obj, starterWaitParent) X(Lbl, starterWaitLabel)                    \
  X(Obj, eventLoadingParent) X(Lbl, currentDashboardTitleLabel) X(Obj, leaveEventButton)           \
  X(Obj, nextLevelParent) X(Lbls, namesTxt) X(Lbls, scoresTxt) X(Obj, finishedParent)              \
  X(Obj, finishedTextParent) X(Obj, eventFailedParent) X(Obj, flashEvent)                          \
  X(Obj, eventFinishedScalePivot) X(Obj, finishedTotalParent) X(Obj, FinalPanelOnline)             \
  X(Obj, finishedTopLeftText) X(Obj, finishedCashPivot) X(Lbl, finishedCashLabel)                  \
  X(Obj, cashBackground) X(Obj, continueEventButtonParent) X(Obj, continueEventButtonOnline)       \
  X(Obj, continueRacingBtnObj) X(Obj, continueNoThanks) X(Obj, finalButtonsParent)                 \
  X(Obj, videoNitroCashParent) X(Btn, eventFinishedContinueButton) X(Btn, retryEventButton)        \
  X(Btn, leaveEventbutton) X(Btn, openMarketButton) X(Fx, confetti)                                \
  X(Obj, timeTrialDashboardParent) X(Obj, parkourDashboardParent)                                  \
  X(Obj, streetShowDashboardParent) X(Obj, streetShowFinishParent)                                 \
  X(Obj, driftExtremeDashboardParent) X(Btn, extraTimeTrialButton) X(Btn, extraTimeSmashButton)    \
  X(Btn, nextCheckpointParkourButton) X(Btn, doubleDriftButton) X(Obj, returnParkourButton)        \
  X(Obj, restartCarButton) X(Obj, eventFailedButtonsParent) X(Obj, nextLeagueIcon)                 \
  X(Lbl, timeTrialTimerLabel) X(Obj, timeTrialLapParent) X(Obj, timeTrialNoLapParent)              \
  X(Lbl, totalLapLabel) X(Lbl, currentLapLabel) X(Lbl, totalCheckpointLabel)                       \
  X(Lbl, completedCheckpointLabel) X(Lbl, extraTimeTrialDiamondLabel)                              \
  X(Lbl, extraTimeTimeLabel) X(Int, _layerForAreaDetect) X(Lbl, parkourCompleted)                  \
  X(Lbl, parkourTotal) X(Obj, returnParkourAdvisorParent) X(Lbl, nextCheckpointDiamondLabel)       \
  X(Lbl, streetShowTimerLabel) X(Lbl, streetShowCurrentPointsLabel)                                \
  X(Lbl, streetShowRequiredPointsLabel) X(Sld, streetShowSlider) X(Obj, smashPointParent)          \
  X(Lbl, smashPointLabel) X(Lbl, extraTimeSmashDiamondLabel) X(Lbl, extraTimeSmashLabel)           \
  X(Obj, driftExtremeTimeParent) X(Obj, driftExtremeCheckpointParent)                              \
  X(Lbl, driftExtremeTimerLabel) X(Lbl, driftExtremeCurrentPointsLabel)                            \
  X(Lbl, driftExtremeRequiredPointsLabel) X(Sld, driftExtremeSlider)                               \
  X(Lbl, driftTotalCheckpointsLabel) X(Lbl, driftCurrentCheckpointLabel)                           \
  X(Lbl, doubleDriftDiamondLabel) X(Obj, speedCapturedParent) X(Lbl, speedCamCapturedCashLabel)    \
  X(Lbl, speedCapturedSpeedLabel) X(Obj, tooSlowParent) X(Lbl, tooSlowRequiredSpeedLabel)          \
  X(Lbl, tooSlowCapturedSpeedLabel) X(Obj, tooSlowBackground) X(Obj, tooSlowBackEffect)            \
  X(Obj, tooSlowCapturedPivot) X(Obj, tooSlowRequiredPivot) X(Obj, tooSlowText)                    \
  X(Lbl, lowerSpeedDiamondLabel) X(Obj, flash) X(Obj, extraTimeParent) X(Obj, extraTimePivot)      \
  X(Lbl, extraTimeLabel) X(Obj, doubleDriftParent) X(Sld, doubleDriftSlider)                     \
  X(Obj, freeModeStart)

// ---- Advert and shop prompts ------------------------------------------------------------------
#define MC_ADVERT_FIELDS(X)                                                                        \
  X(Obj, adTimerParent) X(Obj, adTimerEffect) X(Obj, adTimerBackground) X(Obj, adTimerPivot)       \
  X(Obj, askRewardedParent) X(Obj, rewardedVideoGameplayButtonObject)                              \
  X(Btn, rewardedVideoButton) X(Obj, rewardAdSuccessParent) X(Obj, adEventTimerParent)             \
  X(Obj, adEventTimerPivot) X(Obj, adEventSuccessParent) X(Obj, watchVideoNitroParent)             \
  X(Obj, videoAdNitroButtonParent) X(Obj, videoAdNoThanksObj) X(Obj, doubleCashButtonParent)       \
  X(Obj, doubleCashButtonOnlineParent) X(Obj, doubleCashNoThanks)                                  \
  X(Obj, internetOrAdErrorPanel) X(Obj, billboardAdsRoot) X(Obj, adEventCashParent)                \
  X(Lbl, adEventCashLabel) X(Obj, adEventDiamondParent) X(Obj, adEventSuccessCashParent)           \
  X(Lbl, adEventSuccessCashLabel) X(Obj, adEventSuccessDiamondParent)                              \
  X(Obj, premiumPurchasedParent) X(Obj, removeAdsPauseButton) X(Obj, removedAdsObjectPause)

#define MC_ALL_FIELDS(X)                                                                           \
  MC_HUD_FIELDS(X) MC_SCORING_FIELDS(X) MC_CONTROLS_FIELDS(X) MC_PAUSE_FIELDS(X)                   \
  MC_CAMERA_FIELDS(X) MC_AREAS_FIELDS(X) MC_WEAR_FIELDS(X) MC_SOUND_FIELDS(X)                      \
  MC_CHALLENGE_FIELDS(X) MC_ADVERT_FIELDS(X)

// Operations of later work: each is a named method that logs one line until it is built.
#define MC_PENDING_METHODS(X) /* none left */
// clang-format on

class MenuController : public Behaviour {
  COMPONENT(MenuController)
  DECLARE_METHODS()

 public:
  static inline Ref<MenuController> Instance;
  static inline float defMinFOV = 0, defMaxFOV = 0;  // the follow camera's, when the scene opened
  static constexpr float kMileMultiplier = 0.621371f;

#define MC_DECLARE(T, name) menu_fields::T name{};
  MC_ALL_FIELDS(MC_DECLARE)
#undef MC_DECLARE

  // ---- Links set by code
  // -------------------------------------------------------------------------
  Ref<GamePlayManager> gpm;
  Ref<VehicleController> vehicleController;
  Ref<EventProperties> eventProperties, eventPropertiesOnline, nextEventProperties, adEventTemp;
  std::vector<Ref<EventProperties>> sameEventList;

  // ---- HUD and scoring state
  // ---------------------------------------------------------------------
  float scoreToShow = 0;  // the open drift or jump score, metres
  std::string scoreType;  // "drift" or "jump"
  bool jumpActivated = false, driftActivated = false;
  Vector3 prevDriftPoint, jumpedPoint;
  bool activateWrongWay = false, wrongWayStarted = false, wrongWay = false;
  Vector3 wrongWayStartedPosition;
  float closestDistance = 1000000;
  bool collidedDrifting = false, scorePopupDisabled = false;
  bool cashBonusActive = false;
  float bonusStartedScore = 0;
  int bonusCashTemp = 0;
  float bestDriftScore = 0, bestJumpScore = 0;
  float driftMultiplier = 1, currentDriftPoints = 0;
  float extraNos = 0;
  bool resetingCar = false, restartingCar = false;
  // Where the car stood on all four wheels, sampled once a second: the latest sample and the one
  // before it (where the car is put back); both start at the car's first place.
  struct Stand {
    Vector3 position;
    float yaw = 0, time = 0;
  };
  bool standSeen = false;
  Stand sampledStand, safeStand;

  // ---- Driving statistics (km)
  // -------------------------------------------------------------------
  float driveKM = 0, driftKM = 0, jumpKM = 0;
  float startedDriveKM = 0, startedCarDriveKM = 0, startedDriftKM = 0, startedJumpKM = 0;
  Vector3 lastCarPosition, currentCarPosition;
  float mileMultiplier = 1;  // 1 for kilometres, kMileMultiplier for miles

  // ---- Pause, camera and backdrop state
  // ----------------------------------------------------------
  bool paused = false, headLightsOn = false;
  bool map = false;                          // the map view is up
  Ref<RenderTexture> gameplayRenderTexture;  // owned: released when replaced
  float stockTpsHeight = 0, defaultRange = 0, defaultCameraFar = 0;
  std::string currentCameraMode;
  int currentCameraModeNumber = 0, previousCinematicRandom = 0;
  Ref<AudioClip> generalClick;
  std::vector<Ref<AudioClip>> crashHumanClips;

  // ---- Areas, respawn, pickups and zones state
  // ---------------------------------------------------
  Ref<GameObject> navArrow, gravitySoundObject;
  Ref<AudioClip> gravityLoopUp, gravityDownClip;

  // ---- Wear state
  // --------------------------------------------------------------------------------
  bool burnedTires = false, crashedCar = false;
  Ref<GameObject> rimSparkleObjectRL, rimSparkleObjectRR, rimOutRL, rimOutRR, crashFinishedSmoke;
  float defaultForwardFriction = 0, defaultSidewaysFriction = 0;

  // ---- Challenge state, by the part of the challenge that owns it (the rules of each kind are
  // its ChallengeKind; the state stays here, where the scene's panels and the content reach it)
  // The running challenge, copied from its starter's record at the start; the starter it came
  // from (destroyed by a success) and how the run ended (MenuControllerChallengeFinish.cpp).
  EventRecord runEvent;
  Ref<EventProperties> runStarter;
  enum class RunOutcome { None, Running, Won, Failed, Cancelled };
  RunOutcome runOutcome = RunOutcome::None;
  int eventLevel = 0, eventLevelNoZero = 1;
  bool eventMenu = false, eventFinished = false;
  // Entry and countdown (MenuControllerChallengeEntry.cpp).
  Ref<AudioClip> threeClip, twoClip, oneClip, goClip;
  // The timer of a timed run (TimerObject) and the dashboard label it writes.
  Ref<GameObject> timerObject;
  Ref<TimerObject> timerClass;
  Ref<Label> currentTimerLabel;
  // The course of gates (MenuControllerChallengeCourse.cpp): its gates, the marker on the next
  // one and the laps of a lapped time trial.
  Ref<GameObject> checkpointCollider;
  std::vector<Ref<GameObject>> checkpoints;
  Ref<CheckpointRotator> cr;
  int currentCheckpointNumber = 0, currentLap = 0;
  // Each mode's course or arena, made by its set-up and gone when it ends.
  Ref<GameObject> timeTrialParent, parkourParent, streetShowParent, driftExtremeParent, dragParent;
  // Points runs: the street show's boxes, the drift's points and wrong way, the drag race.
  int smashPoints = 0, tempSmashPoints = 0, requiredPointsToComplete = 0, wrongWayCount = 0;
  bool driftEventMode = false;
  Ref<SliderDecreaseValueOverTime> doubleDriftSliderDecrease;  // on doubleDriftSlider's object
  // A speed camera's or ramp's pass, set by the trigger dispatch (MenuControllerSpeedCamera.cpp),
  // and the ramp jump being judged (started from the ramp while it was armed).
  float requiredSpeed = 0, currentSpeed = 0, requiredMeter = 0;
  Quaternion speedCameraRot;
  int currentReward = 0;
  bool jumpXActivated = false, jumpXStarted = false;
  Ref<AudioClip> speedCapturedClip;
  // The results (MenuControllerChallengeResults.cpp): the reward counted up.
  int totalReward = 0;

  // ---- Routine handles
  // ---------------------------------------------------------------------------
  RoutineHandle adCo, freezeFrameCo, countdownCo, doubleDriftCo, eventCo, smashCo, gravityCo,
      finishGameCo;

  // ---- Set-up (MenuControllerSetup.cpp) ---------------------------------------------------------
  void AwakeCall();
  void StartCall();
  void EnableCarSounds(bool enabledSources);
  void SetActiveAllButtons(bool activated);
  void DisableHeadLights();
  void DisableRenderTexture();
  void FreezeFrameOnline();
  Routine KeepCarSamePlace();
  Routine PlayLoop();

  // ---- Gears and widget size (MenuControllerGears.cpp) ------------------------------------------
  void AutomaticShiftingButton();
  void ManualShiftingButton();
  void EnableAutomaticShifting();
  void EnableManualShifting();
  void SetGuiSizes();
  static float GuiScale(float storedSize);  // (d x 0.2 + 1) x 0.95

  // ---- Statistics and top bar (MenuControllerStats.cpp) -----------------------------------------
  void UpdateDriveKM();
  void SaveCurrentValues();
  void UpdateTopBar();

  // ---- HUD frame update (MenuControllerHud.cpp) -------------------------------------------------
  void Update() override;
  Color ShiftColor(float fill) const;
  // Degrees from the car's heading to the checkpoint about the downward axis, signed.
  static float WrongWayAngle(const Vector3& forward, const Vector3& toCheckpoint);

  // ---- Drift and jump scoring (MenuControllerScoring.cpp) ---------------------------------------
  // The popup title of a score: the last band that holds; none keeps the title shown.
  static std::optional<ScoreTitle> JumpTitle(float score);
  static std::optional<ScoreTitle> DriftTitle(float score);
  static int DriftBonusCash(float score, float bonusStartedAt);  // (score - start) x 2
  static int JumpBonusCash(float score);                         // score x 10
  void StartedScore();
  void JumpedScore();
  void DriftingScore();
  void FinishedJumpScore();
  void FinishedScore();
  Routine FinalizeDrifting();
  void CashBonusArea();
  void CashBonusAreaEnter();
  void CashBonusAreaExit();
  Routine ExitCashBonus();
  void ExtraNos();
  void DisableScorePopup();
  void DisableGeneralScore();
  void DisableExtraNosLabel();
  void DisableBestScore();

  // ---- Controls (Controls.cpp) -----------------------------------------------------------------
  void ResetCarInputs();

  // ---- Pickups, shops, zones, messages (MenuControllerPickups.cpp) ------------------------------
  void GeneralCash(int cash);
  void GeneralItem(std::string itemType, std::string itemID);
  void MapCollected();
  void DiamondCollect(std::string diamondID);
  void ShopTrigger(std::string shopName, bool stayingInside);
  void EnterNoGravityZone();
  Routine GravityEffect();
  void ExitNoGravityZone();
  void DisableGravityEffect();
  void AudioReverbZoneEnter();
  void AudioReverbZoneExit();
  void DisableGeneralCash();
  void DisableDiamond();
  void DisableMapCollected();
  // Seconds the message strip stays: its length / 5, or / 2 for a beginner (event level 0).
  static int MessageSeconds(const std::string& text, int eventLevel);
  void OpenMessage(std::string messageText);
  Routine OpenMessageYield(float waitTime, std::string messageTextYield);
  void DisableMessage();

  // ---- Pause and settings (MenuControllerPause.cpp) ---------------------------------------------
  // The settings table: slider to stored value and stored value to what it sets.
  static float CameraDistanceStored(float slider);  // v x 0.5 + 0.87
  static float CameraDistanceFactor(float stored);  // (d - 0.87) x 1.5 + 1
  static float CameraHeightFactor(float stored);    // (d - 0.9) x 0.3 + 1
  static float ArrowSensitivityFor(float stored);   // (d x 1.5 + 1) x 2
  static float WheelMaxAngleFor(float stored);      // 300 / (d x 1.5 + 1)
  static float TiltSensitivityFor(float stored);    // d x 1.5 + 0.8
  void PauseGame();
  void PlayGame();
  void OpenPauseGeneral();
  void OpenPauseSettings();
  void SetAudioVolume();
  void SetCameraViewDistance();
  void SetGuiSizeValue();
  void SetArrowSensitivity();
  void SetSteeringWheelSensitivity();
  void SetTiltSensitivity();
  void UseKM();
  void UseMile();
  void ActivateArrowsController();
  void ActivateSteeringController();
  void ActivateTiltController();
  void MusicButton();
  void HeadLightsButton();
  void EnableHeadLights();
  void AbsButton();
  void EspButton();
  void DriftGripButton();
  Routine FreezeFrame();
  void DisableBlur();

  // ---- Online events (MenuControllerOnline.cpp) ------------------------------------------------
  // The room's event on this client, once per room start: free roam or the event's set-up.
  void StartOnlineEvent();
  Routine StartFreeRoamOnline();
  // The waiting panel's cancel: reported, then online play ends.
  void CancelMultiplayerButton();
  // The diamonds a challenge boost costs, offline and online.
  static int eventBoostDiamond() { return 1; }
  // The free-mode start panel's close (bound in the scene).
  void DisableFreeModeParent();

  // ---- Camera views (MenuControllerCameras.cpp) -------------------------------------------------
  void UseTPSCamera();
  void UseInsideCamera();
  void UseHoodCamera();
  void ChangeCamera();
  void UseCinematicCamera();
  Routine ChangeCinematicCameraPosition();
  // The point after `previous` by a random `step` among the first points - 1.
  static int NextCinematicPoint(int previous, int step, int points);
  void DisableCinematicFade();
  Routine DisableMainCamera(float time);
  void StopCarForVisual();

  // ---- Map areas (MenuControllerAreas.cpp) ------------------------------------------------------
  void EnableCity();
  void EnablePort();
  void EnableAirport();
  void EnableOffroad();
  void DisableCity();
  void DisablePort();
  void DisableAirport();
  void DisableOffroad();
  void CheckCurrentArea(std::string areaName);
  void LockedMapInfo(std::string mapName);
  void DisableLockedMapInfo();
  // The cloud profile's restored-career notice; its continue button reloads the garage.
  void ShowCareerLoaded();
  void UiCenterMap();
  void InstantiateNavArrow(Ref<Transform> lookTarget, Ref<Transform> carPosition);

  // ---- Respawn and restart (MenuControllerRespawn.cpp) ------------------------------------------
  void ResetCar();
  // A car that has left the world (below kWorldFloor, or farther than kWorldBorder from the origin
  // along x or z) is put back where it stood on all four wheels a second or more before, upright
  // and still, as the reset does (the very last stand may be on the edge it went over); an open
  // jump ends without score. True when it put the car back.
  static constexpr float kWorldFloor = -50, kWorldBorder = 1000;
  bool KeepCarInWorld(VehicleController& car);
  void RestartZone(Transform& carObject, Transform& restartTransform);
  Routine RestartZoneCar(Ref<Transform> carObject, Ref<Transform> restartTransform);
  void RestartFull();
  Routine RestartGame();
  // The pause menu's scene exits: the same scene again, or back to the garage.
  void RestartGameButton();
  void BackToGarageButton();
  void CareerLoadedContinue();
  Routine BackToGarage();
  Routine FadeToScene(std::string target);
  void DisableFaderPanel();
  void DestroyFader();

  // ---- Car wear (MenuControllerWear.cpp) --------------------------------------------------------
  void CrashedCar(float intensity);
  void PlayCrashHuman();
  void BurnedTires();
  void CrashedCarFinished();
  void TireTrigger(Ref<GameObject> trigger);
  void RepairCarTrigger(Ref<GameObject> trigger);
  void DoubleScoreTrigger(Ref<GameObject> trigger);
  void DisableEffects();
  void RepairCar();
  Routine FinishGame();

  // ---- Challenges (MenuControllerChallenge*.cpp) ------------------------------------------------
  // Entry and countdown (MenuControllerChallengeEntry.cpp)
  void ActivateEventTriggerParent();
  void CancelEventTrigger();
  void EventInfo(Ref<GameObject> eventObject);
  void StartEvent();
  Routine CountDownChallenge();
  // The time trial and the set-up steps the modes share (MenuControllerChallengeTimeTrial.cpp)
  Routine StartTimeTrial(bool online);
  // The course (MenuControllerChallengeCourse.cpp): a gate reached goes to the running kind's
  // gate rule, which moves the marker on (AdvanceGate, writing the counter), finishes
  // (FinishAtGate) or judges a points run at its last gate (JudgePointsAtGate).
  void MoveCheckpointCollider();
  void AdvanceGate(const Ref<Label>& counter);
  void FinishAtGate();
  void JudgePointsAtGate(bool lastGate);
  // The kind of the running challenge: online the room's record, offline the run's copy.
  const ChallengeKind& RunKind() const;
  // The run ends once (true the first time); what every end stops.
  bool EndRun(RunOutcome outcome);
  // Finish, save and levels (MenuControllerChallengeFinish.cpp)
  void FinishedEvent();
  void FailedEvent();
  void SaveEvent();
  void CheckForNextLeague();
  void NextLeague();
  void DisableNextLeagueParent();
  // Results (MenuControllerChallengeResults.cpp)
  Routine FinishedGameCoroutine(bool finished, bool online);
  Routine FinishCheck(bool finished);
  Routine FinishOnlineCheck(bool finished);
  Routine ConfettiCombo();
  // The online finishing table: who finished before, the player's row, the seats still driving.
  void FillOnlineTable();
  // Exits (MenuControllerChallengeExits.cpp)
  void FinishedContinue();
  void ContinueRacingBtn();
  void RetryButton();
  void LeaveButton();
  Routine LeaveChallenge();
  Routine FinishedContinueCo();
  Routine FinishedContinueNoThanks();
  void CancelEvent();
  void ShowRacingContinue();
  // The return to free roam's check of the first challenges: there is nothing to unlock yet.
  void CheckFirstChallangesCompleted() {}
  // " challenge=TimeTrial3 left=00:41:20 outcome=won" while or after a run, else empty.
  std::string ChallengeStatus() const;

  // Parkour (MenuControllerParkour.cpp)
  Routine StartParkour();
  void ReturnParkour();  // 3 m above the last gate reached (or the starter), at rest
  void FalledFromParkour();
  void ActivateReturnParkourAdvisor();
  void DisableReturnParkourAdvisor();
  // Street show (MenuControllerStreetShow.cpp)
  Routine StartStreetShow();
  void StreetShowPointUp(int point);
  void StreetShowPointDown(int point);
  void SetStreetShowSliderValue();
  Routine SmashPointsCoroutine();
  // Boosts, one diamond each (MenuControllerBoosts.cpp)
  void ExtraTime();
  void ExtraTimeSmash();
  void NextParkourCheckpoint();
  void DoubleDrift();
  Routine DoubleDriftPoints();
  void DisableExtraTimeParent();
  // Drift extreme (MenuControllerDriftExtreme.cpp): the timed and the gate variant.
  Routine StartDriftExtreme(bool online);
  void SetDriftExtremeDashboard();
  // A won drift or drag run: normal friction, its boost and wrong-way arrow gone.
  void EndPointsRun();
  void CollidedCar();
  Routine LostDrift();
  // Speed cameras and jump ramps (MenuControllerSpeedCamera.cpp). The trigger dispatch calls
  // SpeedCamera and JumpX, which take the car's speed; the ...At forms take it given.
  void SpeedCamera();
  void SpeedCameraAt(float speed);
  void ClearForSpeedCard();
  void DisableCapturedSpeed();
  void DisableTooSlow();
  void DisableFlash();
  void JumpX();
  void JumpXAt(float speed);
  Routine JumpXCo();
  void JumpXFailed();  // the ramp jump fell short: the panel and its timer
  Routine JumpXFailedCo();
  // The online drag race and its gear buttons (MenuControllerDrag.cpp).
  Routine StartDragRace();
  void GearUp();
  void GearUpInherit();
  void GearDown();
  void ShiftingTextHide();
  // The room's drag race runs.
  bool DragRaceRunning() const;

  // ---- Adverts (MenuControllerAdverts.cpp) ------------------------------------------------------
  // The roadside offer's cash by the share of challenges completed (0..1).
  static int RoadsideOfferCash(float completedShare);
  void ShowInGameAD();  // starts the countdown, kept in adCo
  Routine InGameAdCountdown();
  void CloseAdTimer();
  void AskRewarded();
  void ShowRewardedVideoAlt();
  void ShowRewardedVideoAltDiamond();
  void HandleShowResult(Result result);
  void ShowAdEvent(Ref<EventProperties> properties);
  void ShowAdEventOkey();
  void ShowAdEventCompleted(Result result, RewardType type);
  void ShowAdEventClose(Result result);
  void VideoAdForNitro();
  void HandleVideoAdForNitro(Result result);
  void GiveNosAdSuccess();
  void ContinueWithoutNitro();
  void DoubleCashAD();
  void HandleShowResultDoubleCash(Result result);
  void HandleShowResultDoubleCashOnline(Result result);
  Routine DoubleCashCo();
  void InternetOrAdErrorOkeyBtn();

  // ---- The shop overlay and purchases landing here (MenuControllerMarket.cpp) -------------------
  void OpenMarket();
  Ref<UIRoot> WidgetRoot() const;
  void CloseMarket();
  void CloseMarketAsk();
  void PremiumPurchased();
  void RemoveAdsPurchased();

  // ---- The sibling games' store pages (MenuControllerLinks.cpp) ---------------------------------
  void OpenTorvaneMotorcycle();
  void OpenTorvaneClassics();

  // ---- Later work (MenuControllerPending.cpp) ---------------------------------------------------
#define MC_PENDING_DECLARE(name) void name();
  MC_PENDING_METHODS(MC_PENDING_DECLARE)
#undef MC_PENDING_DECLARE

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RewardedButtonsAfterVideo(bool restartCooldown);
  void ShowNoVideoPanel();
  void ApplyCameraDistance();
  void WriteStatisticLabels();
  void UseUnit(bool miles);
  void ActivateController(int type);
  // One of the three steering sets shown and its button lit; the nitro group moved to suit it.
  void ShowControlSet(int type, bool placeNitro);
  void ApplyViewRow(const std::string& view);
  void UseFirstPersonOn(const Ref<Transform>& pivot, const char* view);
  int CinematicPointCount() const;
  Routine CenterMap();
  void ApplyTitle(const std::optional<ScoreTitle>& title, bool goodBandHolds);
  void ShowBest(float score, const char* text);
  void EndCashBonus();
  // A fresh screen-sized texture in gameplayRenderTexture; the one before is released.
  void RemakeRenderTexture();
  void ShowRenderTextureOn(const Ref<Camera>& camera);
  // Boosts: false (and the shop opened) without a diamond; the message panel with its text.
  bool HasBoostDiamond();
  void ShowBoostMessage(const std::string& text);
  void AddExtraTime();
  void StreetShowHit(int point);
  void StopRunClocks();
  // The start steps every challenge shares, offline and online, and the kind's title and set-up.
  void OpenEventStart();
  void StartSetUp(const ChallengeKind& kind, bool online, bool gateCourse);
  void HideStartersAndHud(const Ref<GameObject>& dashboard);
  void AreaRayCast();       // the map area under the car is loaded
  void BillboardInFront();  // the advert board 12 units ahead, facing the car
  void CarAtRest();
  // The drift or drag run's HUD from zero, the course before it gone, no gates handed over yet.
  void PointsRunHud(bool online, const Ref<GameObject>& dashboard, Ref<GameObject>& course);
  // The gates of a drift or drag course on the dashboard's gate group, the marker on gate 0.
  void DriftGateSetUp(const Ref<GameObject>& course, const char* markerPath, float scale);
  void SetRequiredPoints(int required);
  void PlaySpeedCapturedSound();
  void RunCountdown();
  void GoWithBoost(const Ref<Button>& boost, const Ref<Label>& price);
  void ShowTrafficCars(bool shown);
  void MakeTimer(float seconds);
  void CleanUpByKind(bool online);
  // The banner, then the reward box with the wallet and the count-up (real time).
  Routine RewardSummary(Ref<GameObject> box);
  void ShowDoubleCashOffer();
};

}  // namespace game
