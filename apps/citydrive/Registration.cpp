/*
 * Calls each module's own registration, the platform's before the game's. It has to run before a
 * scene is loaded or content is checked, since both need the types known.
 */
#include "apps/citydrive/Registration.h"

#include "core/CarComponents.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "lapRace/LapRaceComponents.h"
#include "platform/modules/PlatformComponents.h"

namespace citydrive {

void RegisterComponents() {
  platform::RegisterPlatformComponents();
  game::RegisterCarComponents();
  game::RegisterDrivingComponents();
  game::RegisterGarageComponents();
  game::RegisterCustomisationComponents();
  game::RegisterLapRaceComponents();
}

}  // namespace citydrive
