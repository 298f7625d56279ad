// The garage's tuning menus: the customisation and parts menus, the paint, vinyl and metal rows,
// the camera framing every tuning menu uses, and the single back handler, which closes one menu
// level per press and puts the shown car's stored look back.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageCameras.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/render/Projector.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"
#include "services/JsonController.h"

namespace game {

// One tuning row described through pointers to members, so that OpenRow, CloseRow and
// ReturnToDetailRow each serve the paint, vinyl and metal rows. The flags tell ReturnToDetailRow
// which widgets a detail menu put on screen and must be hidden again.
struct MainGarageManager::RowOf {
  std::vector<Ref<GameObject>> MainGarageManager::*entries;
  Ref<GameObject> MainGarageManager::*pivot;
  Ref<GameObject> MainGarageManager::*parent;
  const char* menu;        // the sub-menu it opens
  const char* detailMenu;  // the detail menus its entries open
  bool dots;               // its detail menus walk a list with position dots
  bool softness;           // its detail menus show the softness slider
  bool metal;              // its detail menus choose a metal finish
};

namespace {
using RowOf = MainGarageManager::RowOf;
constexpr const char* kEaseInOut = "easeInOutCubic";
constexpr float kOut = -200;  // a row's pivot y when slid out of view

constexpr RowOf kPaintRow{&MainGarageManager::allPaintButtons,
                          &MainGarageManager::paintButtonsPivot,
                          &MainGarageManager::paintButtonsParent,
                          "PaintMain",
                          "Paint",
                          false,
                          true,
                          false};
constexpr RowOf kVinylRow{&MainGarageManager::allVinylButtons,
                          &MainGarageManager::vinylButtonsPivot,
                          &MainGarageManager::vinylButtonsParent,
                          "VinylsMain",
                          "Vinyls",
                          true,
                          false,
                          false};
constexpr RowOf kMetalRow{&MainGarageManager::allMetalButtons,
                          &MainGarageManager::metalButtonsPivot,
                          &MainGarageManager::metalButtonsParent,
                          "MetalMain",
                          "Metal",
                          true,
                          true,
                          true};
// BackInCustomisation finds the row of the current level here. A row left out of this table could
// still be opened, but a back press on its levels would match nothing and leave the player there.
constexpr RowOf kRows[] = {kPaintRow, kVinylRow, kMetalRow};

void SetAll(const std::vector<Ref<GameObject>>& entries, bool active) {
  for (const Ref<GameObject>& entry : entries) SetActive(entry, active);
}

// Moves in local space, so y is relative to the pivot's parent: 0 is in view and kOut is out of
// it.
void Slide(const Ref<GameObject>& pivot, float y, float seconds) {
  if (pivot)
    Tween::MoveTo(*pivot,
                  Tween::Args("y", y, "islocal", true, "time", seconds, "easetype", kEaseInOut));
}

// No "islocal" here, unlike Slide, so the y given is not marked as relative to a parent.
void MoveCentreY(const Ref<GameObject>& centre, float y, const char* ease) {
  if (centre) Tween::MoveTo(*centre, Tween::Args("y", y, "time", 1, "easetype", ease));
}
}  // namespace

// The arguments run in an unusual order: the y rotation, then z, y and x of the position, then the
// x rotation. TweenCamera(-140, -4.5f, 0.2f, 0, 5) turns the centre to x 5, y -140 and moves the
// camera to local (0, 0.2, -4.5). Rotation goes to cameraCenter and position to myCamera, so
// either can be missing without stopping the other.
void MainGarageManager::TweenCamera(float rotY, float posZ, float posY, float posX, float rotX) {
  if (cameraCenter)
    Tween::RotateTo(*cameraCenter,
                    Tween::Args("x", rotX, "y", rotY, "time", 1, "easetype", kEaseInOut));
  if (myCamera)
    Tween::MoveTo(*myCamera, Tween::Args("position", Vector3(posX, posY, posZ), "islocal", true,
                                         "time", 1, "easetype", kEaseInOut));
  if (cameraRotateAround) cameraRotateAround->reset = true;
  if (cameraRotatePivot)
    Tween::RotateTo(*cameraRotatePivot, Tween::Args("rotation", Vector3::zero, "islocal", true,
                                                    "time", 1, "easetype", kEaseInOut));
}

// ---- Openers --------------------------------------------------------------------------------

namespace {
// What differs between the customisation and the parts panel; OpenTuningPanel does the rest alike
// for both.
struct TuningPanel {
  const char* title;
  const char* menu;
  Ref<GameObject> MainGarageManager::*panel;
  const char* caption;  // of the confirm button
};
constexpr TuningPanel kVisualPanel{"CUSTOMIZE", "Visual", &MainGarageManager::visualParent,
                                   "PAINT"};
constexpr TuningPanel kPartsPanel{"PARTS", "Parts", &MainGarageManager::partsParent, "INSTALL"};
}  // namespace

// The car on show becomes the current car, so it must be owned: a locked one would be free.
static bool OpenTuningPanel(MainGarageManager& mg, const TuningPanel& p) {
  // Tested before anything is changed, so a refusal leaves the showroom as it was. The false
  // result also stops OpenVisual from hiding the dashboard.
  if (!mg.scp || Saved::Get(keys::CarOwned(mg.scp->carID)) != 1) return false;
  mg.StartCoroutine(mg.ChangeTitle(p.title));
  Saved::Set(keys::CurrentCarID, mg.scp->carID);
  mg.currentMenu = p.menu;
  // "Main" is the outermost level: the next back press goes straight to the showroom.
  mg.currentCustomizationMenu = "Main";
  MoveCentreY(mg.cameraCenter, 1, kEaseInOut);
  ShowWithFade(mg.*p.panel);
  SetActive(mg.selectCarParent, false);
  SetActive(mg.topLeftButtonsParent, false);
  SetActive(mg.backButtonObject, true);
  if (mg.installTextLabel) mg.installTextLabel->text = p.caption;
  return true;
}

void MainGarageManager::OpenVisual() {
  if (!OpenTuningPanel(*this, kVisualPanel)) return;
  SetActive(performanceDashboardParent, false);
  if (JsonController* remote = JsonController::Instance.get()) remote->ShowCrossPromoOnGarage();
}

void MainGarageManager::OpenParts() { OpenTuningPanel(*this, kPartsPanel); }

// Swaps the customisation row for the given one: the entries change at once, while the two pivots
// slide past each other. CloseRow is the reverse.
void MainGarageManager::OpenRow(const RowOf& row) {
  currentTuningType = "Visual";
  SetAll(allVisualButtons, false);
  SetAll(this->*row.entries, true);
  TweenCamera(-140, -4.5f, 0.2f, 0, 5);
  if (const Ref<GameObject>& pivot = this->*row.pivot) {
    // Put out of view first, so the slide in starts from kOut wherever the pivot was left.
    pivot->transform().set_localPosition(Vector3(0, kOut, 0));
    Slide(pivot, 0, 0.6f);
  }
  Slide(visualButtonsPivot, kOut, 0.4f);
  SetActive(this->*row.parent, true);
  // The level name is what leads the next back press to CloseRow for this same row.
  currentCustomizationMenu = row.menu;
}

void MainGarageManager::OpenPaint() { OpenRow(kPaintRow); }
void MainGarageManager::OpenVinyls() { OpenRow(kVinylRow); }
void MainGarageManager::OpenMetal() { OpenRow(kMetalRow); }

// From a tuning panel back to the showroom, the camera centre to `centre`.
static void BackToShowroom(MainGarageManager& mg, const Ref<GameObject>& panel,
                           const Vector3& centre) {
  mg.StartCoroutine(mg.ChangeTitle("GARAGE"));
  // With "Garage" set, a further BackButton call matches none of its menu branches.
  mg.currentMenu = "Garage";
  SetActive(panel, false);
  SetActive(mg.selectCarParent, true);
  SetActive(mg.topLeftButtonsParent, true);
  SetActive(mg.backButtonObject, false);
  // The menu state is already complete here, so a missing centre costs only the camera movement.
  if (!mg.cameraCenter) return;
  // The z of 0 takes out the -10 tilt that OpenUpgrade gives the centre.
  Tween::RotateTo(*mg.cameraCenter,
                  Tween::Args("y", -145, "z", 0, "time", 1, "easetype", kEaseInOut));
  Tween::MoveTo(*mg.cameraCenter,
                Tween::Args("position", centre, "time", 1, "easetype", kEaseInOut));
}

// ---- Back -----------------------------------------------------------------------------------

void MainGarageManager::BackButton() {
  // This first part runs on every press, whatever menu is open, and so must be harmless where
  // there is nothing to close. ApplyChanges also ends here, which makes leaving after a purchase
  // and leaving without one the same path.
  SetActive(customizationPanel, false);
  SetActive(onlineModeParent, false);
  SetActive(normalCustomizationParent, true);
  SetActive(premiumCustomizationParent, false);
  for (const Ref<GameObject>& dot : selectorDots)
    if (dot) Destroy(dot);
  // Drops the references to the dots just destroyed, so no later pass over the list meets them.
  selectorDots.clear();
  // Undoes the SetActiveAllButtons(false) made when the confirmation window opened.
  SetActiveAllButtons(true);
  if (cameraRotateAround) cameraRotateAround->reset = true;

  // Closing an overlay does not end the press; the tests on currentMenu still follow. Over
  // "Garage" or "Drive", the menus RestoreMenuUnderOverlay knows, none of them matches, so only
  // the overlay closes.
  BackFromOverlay();
  if (currentMenu == "Upgrade") {
    BackToShowroom(*this, upgradeParent, startedCameraCenterPos);
    SetActive(cameraRotateButton, true);
    if (cameraRotateAround) cameraRotateAround->reset = true;
    SetActive(performanceBarsParent, true);
  } else if (currentMenu == "Visual") {
    SetActive(paintedSprite, false);
    BackInCustomisation();
  } else if (currentMenu == "Parts") {
    // The parts panel has no levels of its own: back leaves it for the showroom.
    currentCustomizationMenu = "Main";
    // Borrows the way out of the customisation panel: with the level at "Main",
    // BackInCustomisation goes to BackToShowroom, which then sets currentMenu to "Garage". That
    // path hides visualParent only, so partsParent has to be hidden here.
    currentMenu = "Visual";
    SetActive(partsParent, false);
    BackInCustomisation();
  }
}

// Shows again the menu that lay under a closed overlay. Menus other than these two are left as
// they are.
void MainGarageManager::RestoreMenuUnderOverlay() {
  if (currentMenu == "Garage") {
    SetActive(selectCarParent, true);
    SetActive(carsMenuParent, true);
  } else if (currentMenu == "Drive") {
    SetActive(driveParent, true);
  }
}

// Closes the settings or the daily rewards, chosen by currentAltMenu; with any other value it does
// nothing.
void MainGarageManager::BackFromOverlay() {
  if (currentAltMenu == "SettingsMenu") {
    SetActive(settingsParent, false);
    RestoreMenuUnderOverlay();
    SetActive(topLeftButtonsParent, true);
    SetActive(backButtonObject, false);
    DisableBlur();
    currentAltMenu.clear();
    UpdateKMLabels();
  } else if (currentAltMenu == "DailyRewardsMenu") {
    SetActive(dailyRewardsParent, false);
    RestoreMenuUnderOverlay();
    DisableBlur();
    // Rewards opened from the settings go back to them, not to the menu below. The back button
    // therefore stays on screen and currentAltMenu is not cleared, while the other branch ends the
    // overlay altogether.
    if (lastAltMenu == "SettingsMenu") {
      OpenSettings();
      SetActive(topLeftButtonsParent, false);
      SetActive(backButtonObject, true);
    } else {
      SetActive(topLeftButtonsParent, true);
      SetActive(backButtonObject, false);
      currentAltMenu.clear();
    }
    UpdateKMLabels();
  }
}

// The LED preview dimmed the car's shadow; leaving it puts the shadow's own alpha back.
void MainGarageManager::RestoreLedShadowAlpha() {
  // An empty value means there is no alpha to put back, so calling this twice is harmless.
  if (!ledShadowAlpha_) return;
  if (carKeeper && carKeeper->shadowProjector)
    if (auto shadow = carKeeper->shadowProjector->GetComponent<Projector>();
        shadow && shadow->material)
      shadow->material->SetFloat("_Alpha", *ledShadowAlpha_);
  // Cleared even when the projector or its material was missing, so an old alpha is not written to
  // another car's shadow later.
  ledShadowAlpha_.reset();
}

// The camera back from a detail menu's close-up.
void MainGarageManager::CameraReturn() {
  // Only positions move: the camera to its start distance and the centre to height 1. The rotation
  // is left alone.
  if (myCamera)
    Tween::MoveTo(*myCamera, Tween::Args("position", Vector3(0, 0, cameraStartZ), "islocal", true,
                                         "time", 2, "easetype", "easeOutCubic"));
  MoveCentreY(cameraCenter, 1, "easeOutCubic");
}

// Ends OpenRow's state, but leaves the row's parent active and the camera where it is. The entries
// vanish at once; the customisation row takes 0.6 s to slide in.
void MainGarageManager::CloseRow(const RowOf& row) {
  SetAll(allVisualButtons, true);
  SetAll(this->*row.entries, false);
  Slide(this->*row.pivot, kOut, 0.4f);
  Slide(visualButtonsPivot, 0, 0.6f);
  currentCustomizationMenu = "Main";
}

// From a paint, vinyl or metal detail menu back onto its row, with the stored look.
void MainGarageManager::ReturnToDetailRow(const RowOf& row) {
  SetAll(this->*row.entries, true);
  // The metal pivot is put out of view before the slide, so it rises from kOut; the other rows
  // slide from wherever they stand.
  if (row.metal && metalButtonsPivot)
    metalButtonsPivot->transform().set_localPosition(Vector3(0, kOut, 0));
  Slide(this->*row.pivot, 0, 0.6f);
  if (row.dots) {
    // BackButton has already destroyed the dots themselves; this hides what holds them.
    SetActive(selectorDotsParent, false);
    SetActive(installedSprite, false);
  }
  SetActive(colorSetterParent, false);
  if (installButton) SetActive(installButton->gameObject().self(), false);
  SetActive(customizationCostParent, false);
  if (row.softness && softnessSlider) SetActive(softnessSlider->gameObject().self(), false);
  if (row.metal) SetActive(metalSelectorParent, false);
  TheManager::SetPartColors();
  CameraReturn();
  // One level up, not "Main", so the row's own entries are on show and the next press closes the
  // row.
  currentCustomizationMenu = row.menu;
}

// Closes exactly one level, chosen by currentCustomizationMenu. From a paint detail menu the
// presses go "Paint", "PaintMain", "Main", then the showroom. From "Rims" they go "Main", then the
// showroom, because those menus hang directly on the customisation row. An unknown level changes
// nothing.
void MainGarageManager::BackInCustomisation() {
  // A copy, since the tests below must all see the level as it was at the press, even if a call in
  // between writes the member.
  const std::string level = currentCustomizationMenu;
  if (level == "Main") {
    SetActive(performanceDashboardParent, true);
    TweenCamera(-140, cameraStartZ, 0, 0, 5);
    BackToShowroom(*this, visualParent, Vector3(-0.818f, 1.25f, 0.5f));
    return;
  }
  for (const RowOf& row : kRows) {
    // The two names of a row must differ: the first closes the row, the second only returns to it.
    if (level == row.menu) return CloseRow(row);
    if (level == row.detailMenu) return ReturnToDetailRow(row);
  }
  // The detail menus of the customisation row itself.
  if (level == "Leds" || level == "WindowTint" || level == "Rims" || level == "TuningStance") {
    SetAll(allVisualButtons, true);
    Slide(visualButtonsPivot, 0, level == "Leds" || level == "WindowTint" ? 0.6f : 0.5f);
    SetActive(selectorDotsParent, false);
    SetActive(colorSetterParent, false);
    if (installButton) SetActive(installButton->gameObject().self(), false);
    SetActive(customizationCostParent, false);
    if (level == "Leds") {
      UpdateCarLeds();
      RestoreLedShadowAlpha();
    }
    if (level == "WindowTint") {
      // The slider is tested first because gameObject() cannot be reached through an empty
      // reference.
      SetActive(tintSlider ? tintSlider->gameObject().self() : Ref<GameObject>(), false);
      TheManager::SetPartColors();
    }
    if (level == "Rims") CloseRims();
    if (level == "TuningStance") {
      SetActive(tuningStanceParent, false);
      // The saved values replace whatever the sliders previewed, so a stance that was not bought
      // is dropped. After a purchase ApplyChanges has stored its values before calling BackButton.
      TheManager::SetSuspension(
          Saved::Get(keys::car::CurrentCamberValue.For(currentCarID)),
          Saved::Get(keys::car::CurrentSuspensionHeightValue.For(currentCarID)));
      if (TheManager::vehicleController)
        TheManager::vehicleController->Drive({.steer = kShowroomSteer});
    }
    // Both ways bring the centre to height 1 and the camera to local (0, 0, cameraStartZ). Leds
    // and window tint do it in CameraReturn; rims and stance need TweenCamera below, which also
    // turns the centre back to -140.
    if (level == "Leds" || level == "WindowTint")
      CameraReturn();
    else
      MoveCentreY(cameraCenter, 1, kEaseInOut);
    if (level == "Rims" || level == "TuningStance") TweenCamera(-140, cameraStartZ, 0, 0, 5);
    currentCustomizationMenu = "Main";
  }
}

}  // namespace game
