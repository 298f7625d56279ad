// The settings overlay: distance unit, control type, graphics level and the follow camera's
// distance, each stored as soon as it is chosen.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/render/CameraEffects.h"

namespace game {

// One row per unit. The saved text and the shown text can differ: miles are stored as "Mile" but
// labelled "MI", so code that reads the save must compare with the stored form.
struct MainGarageManager::DistanceUnit {
  float multiplier;
  const char* stored;  // "DistanceUnit"
  const char* label;   // the distance labels and TheManager::currentDistanceUnit
  const char* speed;   // the speed labels
};
namespace {
using DistanceUnit = MainGarageManager::DistanceUnit;
constexpr DistanceUnit kKilometres{1, "KM", "KM", "KMH"};
constexpr DistanceUnit kMiles{MainGarageManager::kMileMultiplier, "Mile", "MI", "MPH"};

void WriteLabels(const std::vector<Ref<Label>>& labels, const std::string& text) {
  for (const Ref<Label>& label : labels)
    if (label) label->text = text;
}
}  // namespace

void MainGarageManager::UseKM() { UseDistanceUnit(kKilometres, kmButton, mileButton); }
void MainGarageManager::UseMile() { UseDistanceUnit(kMiles, mileButton, kmButton); }

// The multiplier and TheManager's unit are set before the label updates at the end, because
// UpdateKMLabels writes whatever unit TheManager holds. The other order would put the old unit
// back on the labels.
void MainGarageManager::UseDistanceUnit(const DistanceUnit& unit, const Ref<Button>& chosen,
                                        const Ref<Button>& other) {
  mileMultiplier = unit.multiplier;
  if (chosen) chosen->set_defaultColor(activeButtonColor);
  if (other) other->set_defaultColor(deactiveButtonColor);
  Saved::Set(keys::DistanceUnit, std::string(unit.stored));
  TheManager::currentDistanceUnit = unit.label;
  WriteLabels(KMLabels, unit.label);
  WriteLabels(KMHLabels, unit.speed);
  UpdateMainLabels();
  UpdateKMLabels();
}

void MainGarageManager::UpdateKMLabels() {
  WriteLabels(mapKMLabels, TheManager::currentDistanceUnit);
  WriteLabels(KMLabels, TheManager::currentDistanceUnit);
}

void MainGarageManager::OpenSettings() {
  if (Saved::Get(keys::Premium) == 1) {
    SetActive(premiumButtonSettings, false);
    SetActive(premiumEnabledSettings, true);
  }
  // Made transparent before it is activated, so the overlay does not flash at full strength before
  // the fade starts.
  SetWidgetAlpha(settingsParent, 0);
  StartBackdrop();
  SetActive(carsMenuParent, false);
  SetActive(driveParent, false);
  SetActive(settingsParent, true);
  TheManager::AlphaTweener(settingsParent);
  SetActive(topLeftButtonsParent, false);
  SetActive(backButtonObject, true);
  currentAltMenu = "SettingsMenu";
}

// The type is both the saved value and the position in the button list: 0 arrows, 1 steering, 2
// tilt. Reordering the list would highlight the wrong button.
void MainGarageManager::ChooseControls(int type) {
  Saved::Set(keys::CurrentControllerType, type);
  ColorButtonGroup({arrowsActivateButton, steeringactivateButton, tiltActivateButton}, type,
                   activeButtonColor, deactiveButtonColor);
}

void MainGarageManager::ActivateArrowsController() { ChooseControls(0); }
void MainGarageManager::ActivateSteeringController() { ChooseControls(1); }
void MainGarageManager::ActivateTiltController() { ChooseControls(2); }

// The level doubles as the button's position, 0 low to 2 high, so the list must keep that order.
void MainGarageManager::ChooseGraphics(int level) {
  Saved::Set(keys::CurrentGraphicsLevel, level);
  ColorButtonGroup({lowGraphicsButton, mediumGraphicsButton, highGraphicsButton}, level,
                   activeButtonColor, deactiveButtonColor);
  SetGraphicsQuality();
}

void MainGarageManager::LowGraphics() { ChooseGraphics(0); }
void MainGarageManager::MediumGraphics() { ChooseGraphics(1); }
void MainGarageManager::HighGraphics() { ChooseGraphics(2); }

void MainGarageManager::SetCameraViewDistance() {
  if (!cameraViewDistanceSlider) return;
  // Maps the slider linearly onto a multiplier: 0 stores 0.9, 0.5 stores 1.025 and 1 stores 1.15.
  Saved::Set(keys::CarViewDistanceMultiplier, cameraViewDistanceSlider->value() * 0.25f + 0.9f);
}

// Only ever switches the occlusion off. Level 2 returns early and leaves the effect as it is, and
// a camera without the effect is left alone.
void MainGarageManager::SetGraphicsQuality() {
  if (TheManager::currentGraphicsLevel() == 2 || !myCamera) return;
  if (auto occlusion = myCamera->GetComponent<AmbientOcclusion>()) occlusion->set_enabled(false);
}

}  // namespace game
