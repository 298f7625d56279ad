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
               {"StartedScore", Method(&MenuController::StartedScore)},
               {"JumpedScore", Method(&MenuController::JumpedScore)},
               {"DriftingScore", Method(&MenuController::DriftingScore)},
               {"FinishedJumpScore", Method(&MenuController::FinishedJumpScore)},
               {"FinishedScore", Method(&MenuController::FinishedScore)},
               {"CashBonusArea", Method(&MenuController::CashBonusArea)},
               {"CashBonusAreaEnter", Method(&MenuController::CashBonusAreaEnter)},
               {"CashBonusAreaExit", Method(&MenuController::CashBonusAreaExit)},
               {"ExtraNos", Method(&MenuController::ExtraNos)},
               {"DisableScorePopup", Method(&MenuController::DisableScorePopup)},
               {"DisableGeneralScore", Method(&MenuController::DisableGeneralScore)},
               {"DisableExtraNosLabel", Method(&MenuController::DisableExtraNosLabel)},
               {"DisableBestScore", Method(&MenuController::DisableBestScore)},
               {"ResetCarInputs", Method(&MenuController::ResetCarInputs)},
               {"GeneralCash", Method(&MenuController::GeneralCash)},
               {"MapCollected", Method(&MenuController::MapCollected)},
               {"DiamondCollect", Method(&MenuController::DiamondCollect)},
               {"EnterNoGravityZone", Method(&MenuController::EnterNoGravityZone)},
               {"ExitNoGravityZone", Method(&MenuController::ExitNoGravityZone)},
               {"DisableGravityEffect", Method(&MenuController::DisableGravityEffect)},
               {"AudioReverbZoneEnter", Method(&MenuController::AudioReverbZoneEnter)},
               {"AudioReverbZoneExit", Method(&MenuController::AudioReverbZoneExit)},
               {"DisableGeneralCash", Method(&MenuController::DisableGeneralCash)},
               {"DisableDiamond", Method(&MenuController::DisableDiamond)},
               {"DisableMapCollected", Method(&MenuController::DisableMapCollected)},
               {"OpenMessage", Method(&MenuController::OpenMessage)},
               {"DisableMessage", Method(&MenuController::DisableMessage)},
               {"CrashedCar", Method(&MenuController::CrashedCar)},
               {"LockedMapInfo", Method(&MenuController::LockedMapInfo)},
               {"CheckCurrentArea", Method(&MenuController::CheckCurrentArea)},
               MC_PENDING_METHODS(MC_PENDING_ENTRY))

#undef MC_PENDING_ENTRY

}  // namespace game
