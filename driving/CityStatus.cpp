/*
 * Builds one line of text from the live car and controller. The car's part is required, while the
 * controller's part is added only when there is one.
 */
#include "driving/CityStatus.h"

#include <cstdio>

#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"

namespace game {

std::string CityStatusLine() {
  if (!GamePlayManager::Instance || !TheManager::vehicleController) return "";
  const Vector3 p = TheManager::vehicleController->transform().position();
  char text[192];
  std::snprintf(text, sizeof text, " speed=%.0f pos=(%.1f,%.1f,%.1f)",
                TheManager::vehicleController->speed(), p.x, p.y, p.z);
  std::string line = text;
  if (const MenuController* menu = MenuController::Instance.get()) {
    // The score type is shown only beside a positive score. The joined string is a temporary that
    // lives until snprintf returns, so its c_str() stays valid for the call.
    std::snprintf(text, sizeof text, " score=%.0f%s drift=%.3fkm jump=%.3fkm", menu->scoreToShow,
                  menu->scoreToShow > 0 && !menu->scoreType.empty()
                      ? ("(" + menu->scoreType + ")").c_str()
                      : "",
                  menu->driftKM, menu->jumpKM);
    line += text;
    if (!menu->currentCameraMode.empty()) line += " view=" + menu->currentCameraMode;
    if (menu->paused) line += " paused";
    line += menu->ChallengeStatus();
  }
  return line;
}

}  // namespace game
