/*
 * Passes the car position's transform to TheManager on waking, and does nothing without one.
 */
#include "garage/PerformanceManager.h"

#include "core/TheManager.h"

namespace game {

void PerformanceManager::Awake() {
  if (carPosition) TheManager::CreateCarForMenu(carPosition->transform(), true);
}

}  // namespace game
