// The names scene data and timed calls may use on the city controller. Anything else logs one
// line and does nothing.
#include "driving/MenuController.h"

namespace game {

#define MC_PENDING_ENTRY(name) {#name, Method(&MenuController::name)},

DEFINE_METHODS(MenuController, Behaviour, {"AwakeCall", Method(&MenuController::AwakeCall)},
               {"StartCall", Method(&MenuController::StartCall)},
               {"EnableCarSounds", Method(&MenuController::EnableCarSounds)},
               {"SetActiveAllButtons", Method(&MenuController::SetActiveAllButtons)},
               {"DisableHeadLights", Method(&MenuController::DisableHeadLights)},
               {"DisableRenderTexture", Method(&MenuController::DisableRenderTexture)},
               {"FreezeFrameOnline", Method(&MenuController::FreezeFrameOnline)},
               {"AutomaticShiftingButton", Method(&MenuController::AutomaticShiftingButton)},
               {"ManualShiftingButton", Method(&MenuController::ManualShiftingButton)},
               {"EnableAutomaticShifting", Method(&MenuController::EnableAutomaticShifting)},
               {"EnableManualShifting", Method(&MenuController::EnableManualShifting)},
               {"SetGuiSizes", Method(&MenuController::SetGuiSizes)},
               {"UpdateDriveKM", Method(&MenuController::UpdateDriveKM)},
               {"SaveCurrentValues", Method(&MenuController::SaveCurrentValues)},
               {"UpdateTopBar", Method(&MenuController::UpdateTopBar)},
               MC_PENDING_METHODS(MC_PENDING_ENTRY))

#undef MC_PENDING_ENTRY

}  // namespace game
