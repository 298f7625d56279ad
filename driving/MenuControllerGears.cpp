// Gear-shifting mode (automatic or manual, stored) and the HUD widget size.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/MenuController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

// Applies and stores the gear-shifting mode, and scales the HUD. The two Enable methods change the
// vehicle setting, the shift panel and the button colours without saving; the two Button methods
// call them and then store 1 for manual or 0 for automatic. SetGuiSizes reads the stored size and
// gives every pivot the same scale.
void MenuController::EnableManualShifting() {
  VehicleSettings::automaticGear = false;
  if (manualGearShiftingParent) manualGearShiftingParent->SetActive(true);
  if (EnableManualShiftingButton)
    EnableManualShiftingButton->set_defaultColor(controllerActivatedColor);
  if (EnableAutomaticShiftingButton)
    EnableAutomaticShiftingButton->set_defaultColor(controllerDefaultColor);
}

// Sets both button colours, so the manual one loses its highlight as this one gains it.
void MenuController::EnableAutomaticShifting() {
  VehicleSettings::automaticGear = true;
  if (manualGearShiftingParent) manualGearShiftingParent->SetActive(false);
  if (EnableAutomaticShiftingButton)
    EnableAutomaticShiftingButton->set_defaultColor(controllerActivatedColor);
  if (EnableManualShiftingButton)
    EnableManualShiftingButton->set_defaultColor(controllerDefaultColor);
}

void MenuController::ManualShiftingButton() {
  EnableManualShifting();
  Saved::Set(keys::CurrentGearShiftingType, 1);
}

void MenuController::AutomaticShiftingButton() {
  EnableAutomaticShifting();
  Saved::Set(keys::CurrentGearShiftingType, 0);
}

// A stored 0 gives 0.95, 1 gives 1.2 * 0.95 = 1.14 and -1 gives 0.76.
float MenuController::GuiScale(float storedSize) { return (storedSize * 0.2f + 1) * 0.95f; }

void MenuController::SetGuiSizes() {
  for (const Ref<GameObject>& pivot : guiScalePivots) {
    if (!pivot) continue;
    const float s = GuiScale(Saved::Get(keys::GuiSizeMultiplier));
    pivot->transform().set_localScale({s, s, s});
  }
}

}  // namespace game
