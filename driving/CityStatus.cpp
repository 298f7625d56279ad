#include "driving/CityStatus.h"

#include <cstdio>

#include "core/TheManager.h"
#include "driving/GamePlayManager.h"

namespace game {

std::string CityStatusLine() {
  if (!GamePlayManager::Instance || !TheManager::vehicleController) return "";
  const Vector3 p = TheManager::vehicleController->transform().position();
  char text[96];
  std::snprintf(text, sizeof text, " speed=%.0f pos=(%.1f,%.1f,%.1f)",
                TheManager::vehicleController->speed(), p.x, p.y, p.z);
  return text;
}

}  // namespace game
