// The garage controller's editor-set fields: every scene reference and the tuning defaults. The
// showroom and menu state is the controller's own and is not read from content.
#include "customisation/TuningColorSetter.h"
#include "garage/GarageCameras.h"
#include "garage/MainGarageManager.h"
#include "garage/SliderPercentage.h"

namespace game {

// Hands the editor-set members to the visitor, each with the name it goes by in content. It is one
// flat run without branches, so a visitor meets the fields in the same order on every pass. The
// string is the key and the member is only its target, so a member can be renamed in code while
// its string has to stay as the content has it. What Awake and the menus work out for themselves,
// such as the current menu or the blur effect, is left out.
void MainGarageManager::Fields(FieldVisitor& v) {
  Field(v, "dotDistance", dotDistance);
  // The six level caps pair with the six price units below in the same order, so an upgrade added
  // to one run belongs in the other as well.
  Field(v, "engineMaxLevel", engineMaxLevel);
  Field(v, "turboMaxLevel", turboMaxLevel);
  Field(v, "tiresMaxLevel", tiresMaxLevel);
  Field(v, "transmissionMaxLevel", transmissionMaxLevel);
  Field(v, "nitroMaxLevel", nitroMaxLevel);
  Field(v, "suspensionMaxLevel", suspensionMaxLevel);
  Field(v, "enginePriceUnit", enginePriceUnit);
  Field(v, "turboPriceUnit", turboPriceUnit);
  Field(v, "tiresPriceUnit", tiresPriceUnit);
  Field(v, "transmissionPriceUnit", transmissionPriceUnit);
  Field(v, "nitroPriceUnit", nitroPriceUnit);
  Field(v, "suspensionPriceUnit", suspensionPriceUnit);

  Field(v, "showOfferBtnObj", showOfferBtnObj);
  Field(v, "carPosition", carPosition);

  Field(v, "mainTitleLabel", mainTitleLabel);
  // The menus switch these panels by name: DriveButton hides firstMenuParent and carsMenuParent
  // before it shows driveParent, and OnlineModeButton trades driveParent for onlineModeParent. A
  // panel added beside them has to be added to those methods too.
  Field(v, "firstMenuParent", firstMenuParent);
  Field(v, "carsMenuParent", carsMenuParent);
  Field(v, "driveParent", driveParent);
  Field(v, "onlineModeParent", onlineModeParent);
  Field(v, "settingsParent", settingsParent);
  Field(v, "dailyRewardsParent", dailyRewardsParent);
  // Trades places with topLeftButtonsParent when the daily calendar opens: one is shown as the
  // other is hidden.
  Field(v, "backButtonObject", backButtonObject);
  Field(v, "topLeftButtonsParent", topLeftButtonsParent);
  // Belongs to the way out, where DriveCo shows it before the city loads. The entry uses fadeStart
  // and fadeLoading instead.
  Field(v, "fadeClose", fadeClose);
  Field(v, "mainMenuParent", mainMenuParent);
  Field(v, "uiRootObject", uiRootObject);
  Field(v, "mapKMLabels", mapKMLabels);

  Field(v, "rightArrowCars", rightArrowCars);
  Field(v, "leftArrowCars", leftArrowCars);
  Field(v, "rightArrow", rightArrow);
  Field(v, "leftArrow", leftArrow);
  Field(v, "openMapsButton", openMapsButton);
  Field(v, "carLockedParent", carLockedParent);
  Field(v, "carDashboardParent", carDashboardParent);
  Field(v, "customizationButtonsParent", customizationButtonsParent);
  Field(v, "totalDriveLabel", totalDriveLabel);
  Field(v, "bestDriftLabel", bestDriftLabel);
  Field(v, "bestJumpLabel", bestJumpLabel);
  Field(v, "accelerationBar", accelerationBar);
  Field(v, "handlingBar", handlingBar);
  Field(v, "offroadBar", offroadBar);
  Field(v, "buttonSprites", buttonSprites);

  Field(v, "priceLabel", priceLabel);
  Field(v, "diamondPriceLabel", diamondPriceLabel);
  Field(v, "realPriceLabel", realPriceLabel);
  // Cash, diamond and real prices have a label and a parent each, so one kind can be shown while
  // the others are hidden.
  Field(v, "cashPriceParent", cashPriceParent);
  Field(v, "diamondPriceParent", diamondPriceParent);
  Field(v, "realPriceParent", realPriceParent);

  Field(v, "buyConfirmationParent", buyConfirmationParent);
  Field(v, "buyConfirmationPivot", buyConfirmationPivot);
  Field(v, "cashPriceConfirmationParent", cashPriceConfirmationParent);
  Field(v, "diamondPriceConfirmationParent", diamondPriceConfirmationParent);
  Field(v, "buyPriceLabel", buyPriceLabel);
  Field(v, "buyBankLabel", buyBankLabel);
  Field(v, "effectAudioSource", effectAudioSource);
  Field(v, "diamondConfirmPriceLabel", diamondConfirmPriceLabel);
  Field(v, "diamondConfirmBankLabel", diamondConfirmBankLabel);
  Field(v, "purchasedCarParent", purchasedCarParent);
  Field(v, "purchasedCarPivot", purchasedCarPivot);
  Field(v, "purchasedBackground", purchasedBackground);
  Field(v, "purchasedCarVortex", purchasedCarVortex);
  Field(v, "carPurchasedClip", carPurchasedClip);
  Field(v, "lookMenuParent", lookMenuParent);
  Field(v, "mainButtonsParent", mainButtonsParent);
  Field(v, "mainButtonsPivot", mainButtonsPivot);
  Field(v, "cameraAroundButton", cameraAroundButton);
  Field(v, "cameraRotateAround", cameraRotateAround);
  Field(v, "settingsButton", settingsButton);
  Field(v, "openMarketButton", openMarketButton);
  Field(v, "mainWarningParent", mainWarningParent);
  Field(v, "messageParent", messageParent);
  Field(v, "messagePivot", messagePivot);
  Field(v, "newCareerCreatedParent", newCareerCreatedParent);
  Field(v, "exitGameConfirmation", exitGameConfirmation);
  Field(v, "exitGamePivot", exitGamePivot);
  Field(v, "mainWarningLabel", mainWarningLabel);
  Field(v, "messageLabel", messageLabel);
  // Goes up once StartOnline has passed the connection test, and CancelOnline takes it down.
  Field(v, "waitingPanel", waitingPanel);
  // The editor's local position of these four pivots is overwritten whenever their panel opens:
  // SlideIn puts driveModesPivot and onlineModesPivot at x 250 and the two left ones at x -400.
  Field(v, "driveModesPivot", driveModesPivot);
  Field(v, "driveModesPivotLeft", driveModesPivotLeft);
  Field(v, "onlineModesPivot", onlineModesPivot);
  Field(v, "onlinePivotLeft", onlinePivotLeft);
  // This bar and the label below are set from a single CompletedShare value in DriveButton, so
  // they agree. Either may be left empty.
  Field(v, "driveModesLeftEvent", driveModesLeftEvent);
  Field(v, "eventCompletedPercentageLabel", eventCompletedPercentageLabel);
  Field(v, "mapScroll", mapScroll);
  Field(v, "mapMenuObject", mapMenuObject);
  Field(v, "mapMenuPivot", mapMenuPivot);
  Field(v, "mapsMenuParent", mapsMenuParent);
  Field(v, "nextFade", nextFade);
  Field(v, "leftMapArrow", leftMapArrow);
  Field(v, "rightMapArrow", rightMapArrow);
  Field(v, "nextMapButton", nextMapButton);
  Field(v, "mapUnlockedParent", mapUnlockedParent);
  Field(v, "mapUnlockedPivot", mapUnlockedPivot);
  Field(v, "mapUnlockedBackground", mapUnlockedBackground);
  Field(v, "mapUnlockedVortex", mapUnlockedVortex);
  Field(v, "upBarParent", upBarParent);
  Field(v, "permissionRequiredWindowParent", permissionRequiredWindowParent);
  Field(v, "permissionAskParent", permissionAskParent);
  Field(v, "permissionDeniedParent", permissionDeniedParent);
  Field(v, "thanksForPermissionParent", thanksForPermissionParent);
  Field(v, "restartSceneFirstFader", restartSceneFirstFader);

  // Awake takes cameraStartZ, the blur effect and TheManager::cameraPosition from myCamera but the
  // screen's aspect from mainCamera, so the two references are not interchangeable.
  Field(v, "myCamera", myCamera);
  Field(v, "mainCamera", mainCamera);
  // Its position at entry is kept as startedCameraCenterPos, and the drive panel's camera pose
  // takes its height from there. Moving it in the editor moves that view as well.
  Field(v, "cameraCenter", cameraCenter);
  Field(v, "cameraAnimPivot", cameraAnimPivot);
  Field(v, "cameraRotatePivot", cameraRotatePivot);
  // Start switches this off whatever its state in the scene.
  Field(v, "renderedTextureObject", renderedTextureObject);

  Field(v, "arrowsActivateButton", arrowsActivateButton);
  Field(v, "steeringactivateButton", steeringactivateButton);
  Field(v, "tiltActivateButton", tiltActivateButton);
  Field(v, "lowGraphicsButton", lowGraphicsButton);
  Field(v, "mediumGraphicsButton", mediumGraphicsButton);
  Field(v, "highGraphicsButton", highGraphicsButton);
  Field(v, "kmButton", kmButton);
  Field(v, "mileButton", mileButton);
  // One pair of colours serves both the controller buttons and the graphics buttons.
  Field(v, "activeButtonColor", activeButtonColor);
  Field(v, "deactiveButtonColor", deactiveButtonColor);
  Field(v, "KMLabels", KMLabels);
  Field(v, "KMHLabels", KMHLabels);
  Field(v, "cameraViewDistanceSlider", cameraViewDistanceSlider);

  // The opposite of premiumEnabledMain: ApplyPremiumState shows one and hides the other.
  Field(v, "premiumButtonMain", premiumButtonMain);
  Field(v, "premiumEnabledMain", premiumEnabledMain);
  Field(v, "premiumButtonSettings", premiumButtonSettings);
  Field(v, "premiumEnabledSettings", premiumEnabledSettings);
  Field(v, "premiumCustomizationParent", premiumCustomizationParent);
  Field(v, "normalCustomizationParent", normalCustomizationParent);
  Field(v, "nitroLockedParent", nitroLockedParent);
  Field(v, "nitroUnlockedParent", nitroUnlockedParent);
  // Hidden by Start; RewardedEnabled is scheduled for six seconds later.
  Field(v, "rewardedVideoButtonObject", rewardedVideoButtonObject);
  Field(v, "askRewardedParent", askRewardedParent);
  // The parent carries the whole rating prompt and the pivot only its first page: NotEnyingButton
  // hides the pivot but leaves the parent on.
  Field(v, "askForEnyingParent", askForEnyingParent);
  Field(v, "askForEnyingPivot", askForEnyingPivot);
  Field(v, "bankAdvisorParent", bankAdvisorParent);
  // Its AlphaTween is turned round to 1 to 0 for closing, and HideAfter sets it back to 0 to 1 a
  // second later for the next opening.
  Field(v, "askForPremiumParent", askForPremiumParent);
  Field(v, "askforPremiumPivot", askforPremiumPivot);
  Field(v, "instaFollowButton", instaFollowButton);
  Field(v, "premiumObjects", premiumObjects);
  Field(v, "widgetCamera", widgetCamera);

  Field(v, "screenRatioPivot", screenRatioPivot);
  // One of fadeStart and fadeLoading is on after entry: fadeStart for the first garage of the
  // process, fadeLoading for later ones.
  Field(v, "fadeStart", fadeStart);
  Field(v, "fadeLoading", fadeLoading);
  // Start switches this on without a platform test, whatever the name suggests.
  Field(v, "CloudSavingPanelForAndroid", CloudSavingPanelForAndroid);
  Field(v, "DEV_MODE_PANEL", DEV_MODE_PANEL);
  // PlayLoop puts intro and then loop on backgroundMusicSource, replacing any clip set there. An
  // empty intro goes straight to loop.
  Field(v, "intro", intro);
  Field(v, "loop", loop);
  Field(v, "backgroundMusicSource", backgroundMusicSource);
  Field(v, "directionalLight", directionalLight);
  // Awake overwrites its hour, so an hour set in the editor does not last.
  Field(v, "skyController", skyController);
  Field(v, "frontLensPivotRight", frontLensPivotRight);
  Field(v, "frontLensPivotLeft", frontLensPivotLeft);
  Field(v, "cashLabel", cashLabel);
  Field(v, "diamondLabel", diamondLabel);

  Field(v, "tuningColorSetter", tuningColorSetter);
  Field(v, "softnessPercentage", softnessPercentage);
  Field(v, "transparencyPercentage", transparencyPercentage);
  // Visual, paint, vinyl and metal each have a button list, a pivot and a parent in this block; a
  // fifth menu of the kind would need all three.
  Field(v, "allVisualButtons", allVisualButtons);
  Field(v, "allPaintButtons", allPaintButtons);
  Field(v, "allVinylButtons", allVinylButtons);
  Field(v, "allMetalButtons", allMetalButtons);
  Field(v, "visualButtonsPivot", visualButtonsPivot);
  Field(v, "paintButtonsPivot", paintButtonsPivot);
  Field(v, "vinylButtonsPivot", vinylButtonsPivot);
  Field(v, "metalButtonsPivot", metalButtonsPivot);
  Field(v, "paintButtonsParent", paintButtonsParent);
  Field(v, "vinylButtonsParent", vinylButtonsParent);
  Field(v, "metalButtonsParent", metalButtonsParent);
  Field(v, "visualParent", visualParent);
  Field(v, "partsParent", partsParent);
  Field(v, "upgradeParent", upgradeParent);
  Field(v, "selectCarParent", selectCarParent);
  Field(v, "performanceDashboardParent", performanceDashboardParent);
  Field(v, "performanceBarsParent", performanceBarsParent);
  Field(v, "cameraRotateButton", cameraRotateButton);
  Field(v, "customizationPanel", customizationPanel);
  Field(v, "colorSetterParent", colorSetterParent);
  Field(v, "customizationCostParent", customizationCostParent);
  Field(v, "metalSelectorParent", metalSelectorParent);
  Field(v, "paintedSprite", paintedSprite);
  Field(v, "selectorDotsParent", selectorDotsParent);
  Field(v, "rimSizeSetterParent", rimSizeSetterParent);
  Field(v, "tuningStanceParent", tuningStanceParent);
  Field(v, "installButton", installButton);
  Field(v, "installTextLabel", installTextLabel);
  Field(v, "customizationCostLabel", customizationCostLabel);
  Field(v, "softnessSlider", softnessSlider);
  Field(v, "tintSlider", tintSlider);
  Field(v, "visualPaintClip", visualPaintClip);
  Field(v, "installPartClips", installPartClips);
  // The three notices end differently: careerWillBeSavedParent goes by its timer,
  // WarningCloudSaving by either of its buttons, and careerLoadedParent has a button that loads
  // the scene again.
  Field(v, "careerLoadedParent", careerLoadedParent);
  Field(v, "careerWillBeSavedParent", careerWillBeSavedParent);
  Field(v, "WarningCloudSaving", WarningCloudSaving);
}

}  // namespace game
