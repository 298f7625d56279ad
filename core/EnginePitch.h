#pragma once
// The top engine-sound pitch of a car's pitch table at an engine level.
#include "core/CarKeeper.h"
#include "core/Prelude.h"

namespace platform {
class VehicleController;
}

namespace game {

// When the keeper asks for it, sets the controller's top engine-sound pitch to the table's entry
// for `engineLevel`. A level beyond the table (a damaged store) takes the nearest entry, with one
// log line, rather than reading past the end.
void ApplyEnginePitch(VehicleController& controller, const CarKeeper& keeper, int engineLevel);

}  // namespace game
