/*
 * Picks a car's top engine-sound pitch from its keeper's table by engine level.
 */
#include "core/EnginePitch.h"

#include <algorithm>
#include <string>

#include "platform/app/Log.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void ApplyEnginePitch(VehicleController& controller, const CarKeeper& keeper, int engineLevel) {
  if (!keeper.updateEnginePitch || keeper.enginePitch.empty()) return;
  const int last = int(keeper.enginePitch.size()) - 1;
  // With four entries, level 6 gives index 3 and level -1 gives 0; the empty-table check above
  // keeps the upper bound from being -1.
  const int index = std::clamp(engineLevel, 0, last);
  if (index != engineLevel)
    Log::Warning("Engine level " + std::to_string(engineLevel) +
                 " is outside the pitch table; using entry " + std::to_string(index));
  controller.effects.maxEngineSoundPitch = keeper.enginePitch[std::size_t(index)];
}

}  // namespace game
