/*
 * Enters the lap race's component types in the component registry, so that scene content can refer
 * to them; one call to its single function does it all.
 */
#include "lapRace/LapRaceComponents.h"

#include "lapRace/AiControl.h"
#include "lapRace/CarEngine.h"
#include "lapRace/RaceCameras.h"
#include "lapRace/RaceMenus.h"
#include "lapRace/TrackManager.h"
#include "lapRace/UiManager.h"
#include "lapRace/WaypointManager.h"
#include "lapRace/WheelEffects.h"
#include "platform/content/ComponentRegistry.h"

namespace game {

// A component class added to the lap race needs its own line here before content can use it.
void RegisterLapRaceComponents() {
  REGISTER_COMPONENT(WaypointManager);
  REGISTER_COMPONENT(TrackManager);
  REGISTER_COMPONENT(WheelEffects);
  REGISTER_COMPONENT(CarEngine);
  REGISTER_COMPONENT(CarControl);
  REGISTER_COMPONENT(AiControl);
  REGISTER_COMPONENT(UiManager);
  REGISTER_COMPONENT(StartingGridDollyCam);
  REGISTER_COMPONENT(StaticCam);
  REGISTER_COMPONENT(DriverCam);
  REGISTER_COMPONENT(ChaseCam);
  REGISTER_COMPONENT(ArielCam);
  REGISTER_COMPONENT(GpsCam);
  REGISTER_COMPONENT(MirrorCam);
  REGISTER_COMPONENT(MenuPause);
  REGISTER_COMPONENT(MainMenu);
  REGISTER_COMPONENT(Menu);
}

}  // namespace game
