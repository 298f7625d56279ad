/*
 * Builds the status line from the scene's UiManager and its first car.
 */
#include "lapRace/RaceStatus.h"

#include <cstdio>

#include "lapRace/CarEngine.h"
#include "lapRace/UiManager.h"
#include "platform/scene/World.h"

namespace game {

std::string RaceStatusLine() {
  const Ref<UiManager> race = FindObjectOfType<UiManager>();
  if (!race) return "";
  // Finished is tested first, so it wins even if running is still set.
  const char* state = race->finished() ? "finished" : race->running ? "running" : "grid";
  // With no first car the speed reads 0.
  const float speed = !race->car.empty() && race->car[0] ? race->car[0]->CurrentSpeed() : 0;
  char text[128];
  std::snprintf(text, sizeof text, " race=%s lap=%d/%d place=%d speed=%.0fmph", state, race->lap,
                race->totalLaps, race->Place(), speed);
  return text;
}

}  // namespace game
