#include "lapRace/LapRaceComponents.h"

#include "lapRace/CarEngine.h"
#include "lapRace/TrackManager.h"
#include "lapRace/WaypointManager.h"
#include "lapRace/WheelEffects.h"
#include "platform/content/ComponentRegistry.h"

namespace game {

void RegisterLapRaceComponents() {
  REGISTER_COMPONENT(WaypointManager);
  REGISTER_COMPONENT(TrackManager);
  REGISTER_COMPONENT(WheelEffects);
  REGISTER_COMPONENT(CarEngine);
  REGISTER_COMPONENT(CarControl);
}

}  // namespace game
