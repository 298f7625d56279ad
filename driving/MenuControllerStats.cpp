// Driving statistics (driven, drifted and jumped km) and the top bar's wallet.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/text/NumberFormat.h"

namespace game {

void MenuController::UpdateDriveKM() {
  if (!vehicleController) return;
  currentCarPosition = vehicleController->transform().position();
  driveKM += Vector3::Distance(lastCarPosition, currentCarPosition) / 1000;
  lastCarPosition = currentCarPosition;
}

// Scene-start value plus this scene's counter: saving twice stores the running total twice and
// never adds twice.
void MenuController::SaveCurrentValues() {
  const std::string& car = TheManager::currentCarID;
  Saved::Set(keys::DriveKM, startedDriveKM + driveKM);
  Saved::Set(keys::car::TotalDrive.For(car), startedCarDriveKM + driveKM);
  Saved::Set(keys::car::TotalDrift.For(car), startedDriftKM + driftKM);
  Saved::Set(keys::car::TotalJump.For(car), startedJumpKM + jumpKM);
}

void MenuController::UpdateTopBar() {
  if (cashLabel) cashLabel->text = Format(Saved::Get(keys::Cash), "n0");
  if (diamondLabel) diamondLabel->text = Format(Saved::Get(keys::Diamond), "n0");
}

}  // namespace game
