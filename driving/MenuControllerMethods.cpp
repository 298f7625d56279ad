// The names scene data and timed calls may use on the city controller. Anything else logs one
// line and does nothing.
#include "driving/MenuController.h"
#include "services/Advertisements.h"

namespace game {

namespace {
// Advert outcomes arrive as the result's number.
MethodTable::Fn OnResult(void (MenuController::*fn)(Result)) {
  // The returned function keeps the member pointer, so this one adapter serves every handler that
  // takes only a Result. A table entry is called with a plain Behaviour, and the downcast is
  // unchecked: it holds because these entries stand only in MenuController's own table. The
  // argument is read as an int and then cast to the enum without a range test, so the sender must
  // pass the number of a real Result value.
  return [fn](Behaviour& b, const MessageArg& arg) {
    (static_cast<MenuController&>(b).*fn)(static_cast<Result>(detail::ArgAs<int>(arg)));
  };
}
// A pickup bound in scene data passes its own object; a stale or missing one arrives as null.
MethodTable::Fn OnObject(void (MenuController::*fn)(Ref<GameObject>)) {
  // The object travels as an id and is looked up when the call arrives, not when the table is
  // built. A timed call can arrive after its object has gone, and an id can still be looked up
  // then, where a stored pointer would dangle.
  return [fn](Behaviour& b, const MessageArg& arg) {
    // get_if gives null when the argument holds something other than an id, so a call without an
    // object does not throw. The dynamic_cast below likewise gives null for an object that is not
    // a GameObject. Both cases reach the handler as a null Ref, so TireTrigger, RepairCarTrigger
    // and DoubleScoreTrigger, which are bound through here, have to expect one.
    const auto* id = std::get_if<ObjectId>(&arg);
    (static_cast<MenuController&>(b).*fn)(
        id ? Ref<GameObject>(dynamic_cast<GameObject*>(Object::Resolve(*id))) : nullptr);
  };
}
// The wrapper knows which offer the video was for.
void ShowAdEventCompletedEntry(Behaviour& b, const MessageArg& arg) {
  // Read at the time of the call, so the reward type is the one the advert service holds when the
  // result comes in. If another offer changed rewardType before then, the newer type would be
  // passed on. Without a service the handler is still called, with RewardType::Reward.
  const auto ads = Advertisements::Instance.get();
  // A call by name carries one argument, but this handler takes two. That is why it has a function
  // of its own and does not go through OnResult: the result comes from the message, the reward
  // type from the advert service.
  static_cast<MenuController&>(b).ShowAdEventCompleted(static_cast<Result>(detail::ArgAs<int>(arg)),
                                                       ads ? ads->rewardType : RewardType::Reward);
}
}  // namespace

// The advert handlers and the shop (MenuControllerAdverts.cpp, MenuControllerMarket.cpp).
#define MC_ADVERT_AND_SHOP_ENTRIES                                                           \
  {"ShowInGameAD", Method(&MenuController::ShowInGameAD)},                                   \
      {"CloseAdTimer", Method(&MenuController::CloseAdTimer)},                               \
      {"AskRewarded", Method(&MenuController::AskRewarded)},                                 \
      {"ShowRewardedVideoAlt", Method(&MenuController::ShowRewardedVideoAlt)},               \
      {"ShowRewardedVideoAltDiamond", Method(&MenuController::ShowRewardedVideoAltDiamond)}, \
      {"HandleShowResult", OnResult(&MenuController::HandleShowResult)},                     \
      {"ShowAdEventOkey", Method(&MenuController::ShowAdEventOkey)},                         \
      {"ShowAdEventCompleted", ShowAdEventCompletedEntry},                                   \
      {"ShowAdEventClose", OnResult(&MenuController::ShowAdEventClose)},                     \
      {"VideoAdForNitro", Method(&MenuController::VideoAdForNitro)},                         \
      {"HandleVideoAdForNitro", OnResult(&MenuController::HandleVideoAdForNitro)},           \
      {"GiveNosAdSuccess", Method(&MenuController::GiveNosAdSuccess)},                       \
      {"ContinueWithoutNitro", Method(&MenuController::ContinueWithoutNitro)},               \
      {"DoubleCashAD", Method(&MenuController::DoubleCashAD)},                               \
      {"HandleShowResultDoubleCash", OnResult(&MenuController::HandleShowResultDoubleCash)}, \
      {"HandleShowResultDoubleCashOnline",                                                   \
       OnResult(&MenuController::HandleShowResultDoubleCashOnline)},                         \
      {"InternetOrAdErrorOkeyBtn", Method(&MenuController::InternetOrAdErrorOkeyBtn)},       \
      {"OpenMarket", Method(&MenuController::OpenMarket)},                                   \
      {"CloseMarket", Method(&MenuController::CloseMarket)},                                 \
      {"CloseMarketAsk", Method(&MenuController::CloseMarketAsk)},                           \
      {"PremiumPurchased", Method(&MenuController::PremiumPurchased)},                       \
      {"RemoveAdsPurchased", Method(&MenuController::RemoveAdsPurchased)},                   \
      {"OpenTorvaneMotorcycle", Method(&MenuController::OpenTorvaneMotorcycle)},             \
      {"OpenTorvaneClassics", Method(&MenuController::OpenTorvaneClassics)},

// The parkour, the street show and the boosts (MenuControllerParkour.cpp, ...StreetShow.cpp,
// ...Boosts.cpp): their buttons and the courses' triggers call them by name.
#define MC_PARKOUR_SHOW_BOOST_ENTRIES                                                          \
  {"ReturnParkour", Method(&MenuController::ReturnParkour)},                                   \
      {"FalledFromParkour", Method(&MenuController::FalledFromParkour)},                       \
      {"ActivateReturnParkourAdvisor", Method(&MenuController::ActivateReturnParkourAdvisor)}, \
      {"DisableReturnParkourAdvisor", Method(&MenuController::DisableReturnParkourAdvisor)},   \
      {"StreetShowPointUp", Method(&MenuController::StreetShowPointUp)},                       \
      {"StreetShowPointDown", Method(&MenuController::StreetShowPointDown)},                   \
      {"SetStreetShowSliderValue", Method(&MenuController::SetStreetShowSliderValue)},         \
      {"ExtraTime", Method(&MenuController::ExtraTime)},                                       \
      {"ExtraTimeSmash", Method(&MenuController::ExtraTimeSmash)},                             \
      {"NextParkourCheckpoint", Method(&MenuController::NextParkourCheckpoint)},               \
      {"DoubleDrift", Method(&MenuController::DoubleDrift)},                                   \
      {"DisableExtraTimeParent", Method(&MenuController::DisableExtraTimeParent)},

// Drift extreme, speed cameras and jump ramps, the drag race's gears
// (MenuControllerDriftExtreme.cpp, ...SpeedCamera.cpp, ...Drag.cpp).
#define MC_DRIFT_SPEED_DRAG_ENTRIES                                                \
  {"SetDriftExtremeDashboard", Method(&MenuController::SetDriftExtremeDashboard)}, \
      {"CollidedCar", Method(&MenuController::CollidedCar)},                       \
      {"SpeedCamera", Method(&MenuController::SpeedCamera)},                       \
      {"DisableCapturedSpeed", Method(&MenuController::DisableCapturedSpeed)},     \
      {"DisableTooSlow", Method(&MenuController::DisableTooSlow)},                 \
      {"DisableFlash", Method(&MenuController::DisableFlash)},                     \
      {"JumpX", Method(&MenuController::JumpX)},                                   \
      {"JumpXFailed", Method(&MenuController::JumpXFailed)},                       \
      {"GearUp", Method(&MenuController::GearUp)},                                 \
      {"GearDown", Method(&MenuController::GearDown)},                             \
      {"ShiftingTextHide", Method(&MenuController::ShiftingTextHide)},
// Joins the two groups so the table needs only one name for them. They can stand side by side
// because each ends its last entry with a comma; a new last entry needs that comma too, or it runs
// into the entry after it and the table no longer compiles. A macro is expanded where it is used,
// not where it is defined, so both groups must still be defined at the table, and the #undef lines
// have to stay below it.
#define MC_MODE_ENTRIES MC_PARKOUR_SHOW_BOOST_ENTRIES MC_DRIFT_SPEED_DRAG_ENTRIES

// Builds an entry from a bare method name. #name turns the name into the string, so string and
// method cannot drift apart: GearUp, for example, would become {"GearUp",
// Method(&MenuController::GearUp)} with its closing comma. MC_PENDING_METHODS at the end of the
// table is handed this macro and applies it to its names. Each of those must be a member of
// MenuController that Method accepts, or the build stops here.
#define MC_PENDING_ENTRY(name) {#name, Method(&MenuController::name)},

// Maps each name to the code it runs, so a timed call to "CollidedCar" reaches
// MenuController::CollidedCar. The compiler checks the method pointers but not the strings: when a
// method is renamed, its string must stay as it is or change together with the scene data and
// calls that use it. Most entries go through Method. A handler for an advert result needs
// OnResult, one for a pickup needs OnObject, and a coroutine needs a small function that starts
// it. The macro groups come last with no commas between them, since they bring their own.
DEFINE_METHODS(MenuController, Behaviour, {"AwakeCall", Method(&MenuController::AwakeCall)},
               {"StartCall", Method(&MenuController::StartCall)},
               {"StartOnlineEvent", Method(&MenuController::StartOnlineEvent)},
               {"DisableFreeModeParent", Method(&MenuController::DisableFreeModeParent)},
               {"CancelMultiplayerButton", Method(&MenuController::CancelMultiplayerButton)},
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
               {"TireTrigger", OnObject(&MenuController::TireTrigger)},
               {"RepairCarTrigger", OnObject(&MenuController::RepairCarTrigger)},
               {"DoubleScoreTrigger", OnObject(&MenuController::DoubleScoreTrigger)},
               {"LockedMapInfo", Method(&MenuController::LockedMapInfo)},
               {"CheckCurrentArea", Method(&MenuController::CheckCurrentArea)},
               {"AbsButton", Method(&MenuController::AbsButton)},
               {"ActivateArrowsController", Method(&MenuController::ActivateArrowsController)},
               {"ActivateSteeringController", Method(&MenuController::ActivateSteeringController)},
               {"ActivateTiltController", Method(&MenuController::ActivateTiltController)},
               {"BurnedTires", Method(&MenuController::BurnedTires)},
               {"ChangeCamera", Method(&MenuController::ChangeCamera)},
               {"CrashedCarFinished", Method(&MenuController::CrashedCarFinished)},
               {"DestroyFader", Method(&MenuController::DestroyFader)},
               {"DisableAirport", Method(&MenuController::DisableAirport)},
               {"DisableBlur", Method(&MenuController::DisableBlur)},
               {"DisableCity", Method(&MenuController::DisableCity)},
               {"DisableEffects", Method(&MenuController::DisableEffects)},
               {"DisableFaderPanel", Method(&MenuController::DisableFaderPanel)},
               {"DisableLockedMapInfo", Method(&MenuController::DisableLockedMapInfo)},
               {"DisableOffroad", Method(&MenuController::DisableOffroad)},
               {"DisablePort", Method(&MenuController::DisablePort)},
               {"DriftGripButton", Method(&MenuController::DriftGripButton)},
               {"EnableAirport", Method(&MenuController::EnableAirport)},
               {"EnableCity", Method(&MenuController::EnableCity)},
               {"EnableHeadLights", Method(&MenuController::EnableHeadLights)},
               {"EnableOffroad", Method(&MenuController::EnableOffroad)},
               {"EnablePort", Method(&MenuController::EnablePort)},
               {"EspButton", Method(&MenuController::EspButton)},
               {"HeadLightsButton", Method(&MenuController::HeadLightsButton)},
               {"MusicButton", Method(&MenuController::MusicButton)},
               {"OpenPauseGeneral", Method(&MenuController::OpenPauseGeneral)},
               {"OpenPauseSettings", Method(&MenuController::OpenPauseSettings)},
               {"PauseGame", Method(&MenuController::PauseGame)},
               {"PlayCrashHuman", Method(&MenuController::PlayCrashHuman)},
               {"PlayGame", Method(&MenuController::PlayGame)},
               {"RepairCar", Method(&MenuController::RepairCar)},
               {"ResetCar", Method(&MenuController::ResetCar)},
               {"RestartFull", Method(&MenuController::RestartFull)},
               {"RestartGameButton", Method(&MenuController::RestartGameButton)},
               {"BackToGarageButton", Method(&MenuController::BackToGarageButton)},
               {"CareerLoadedContinue", Method(&MenuController::CareerLoadedContinue)},
               {"SetArrowSensitivity", Method(&MenuController::SetArrowSensitivity)},
               {"SetAudioVolume", Method(&MenuController::SetAudioVolume)},
               {"SetCameraViewDistance", Method(&MenuController::SetCameraViewDistance)},
               {"SetGuiSizeValue", Method(&MenuController::SetGuiSizeValue)},
               {"SetSteeringWheelSensitivity",
                Method(&MenuController::SetSteeringWheelSensitivity)},
               {"SetTiltSensitivity", Method(&MenuController::SetTiltSensitivity)},
               {"StopCarForVisual", Method(&MenuController::StopCarForVisual)},
               {"UiCenterMap", Method(&MenuController::UiCenterMap)},
               {"UseCinematicCamera", Method(&MenuController::UseCinematicCamera)},
               {"UseHoodCamera", Method(&MenuController::UseHoodCamera)},
               {"UseInsideCamera", Method(&MenuController::UseInsideCamera)},
               {"UseKM", Method(&MenuController::UseKM)},
               {"UseMile", Method(&MenuController::UseMile)},
               {"UseTPSCamera", Method(&MenuController::UseTPSCamera)},
               {"ChangeCinematicCameraPosition",
                [](Behaviour& b, const MessageArg&) {
                  // ChangeCinematicCameraPosition is a coroutine, so it cannot be listed through
                  // Method like the plain ones: its Routine has to be passed to StartCoroutine to
                  // be run. The downcast relies on the same rule as the adapters above, that this
                  // table serves only MenuController.
                  auto& menu = static_cast<MenuController&>(b);
                  // Started on the controller itself, so the coroutine belongs to it and not to
                  // whoever sent the call. The handle is not kept, so this entry offers no way to
                  // stop the move once it has begun, and each further call starts another one.
                  menu.StartCoroutine(menu.ChangeCinematicCameraPosition());
                }},
               {"DisableMainCamera",
                [](Behaviour& b, const MessageArg& arg) {
                  // The same pattern for a coroutine that takes a number. A new coroutine entry
                  // can copy this form or the one above, depending on whether it needs the
                  // message's argument.
                  auto& menu = static_cast<MenuController&>(b);
                  // The argument is read as a float before the coroutine is made, so the coroutine
                  // is given the number and not the message. That matters because arg is a
                  // reference that need only last for this call, while the coroutine can go on
                  // after it has returned. Whoever calls this name has to send the number along.
                  menu.StartCoroutine(menu.DisableMainCamera(detail::ArgAs<float>(arg)));
                }},
               {"DisableCinematicFade", Method(&MenuController::DisableCinematicFade)},
               {"ActivateEventTriggerParent", Method(&MenuController::ActivateEventTriggerParent)},
               {"CancelEventTrigger", Method(&MenuController::CancelEventTrigger)},
               {"StartEvent", Method(&MenuController::StartEvent)},
               {"MoveCheckpointCollider", Method(&MenuController::MoveCheckpointCollider)},
               {"FinishedEvent", Method(&MenuController::FinishedEvent)},
               {"FailedEvent", Method(&MenuController::FailedEvent)},
               {"SaveEvent", Method(&MenuController::SaveEvent)},
               {"CheckForNextLeague", Method(&MenuController::CheckForNextLeague)},
               {"NextLeague", Method(&MenuController::NextLeague)},
               {"DisableNextLeagueParent", Method(&MenuController::DisableNextLeagueParent)},
               {"FinishedContinue", Method(&MenuController::FinishedContinue)},
               {"ContinueRacingBtn", Method(&MenuController::ContinueRacingBtn)},
               {"RetryButton", Method(&MenuController::RetryButton)},
               {"LeaveButton", Method(&MenuController::LeaveButton)},
               {"CancelEvent", Method(&MenuController::CancelEvent)},
               {"ShowRacingContinue", Method(&MenuController::ShowRacingContinue)},
               MC_ADVERT_AND_SHOP_ENTRIES MC_MODE_ENTRIES MC_PENDING_METHODS(MC_PENDING_ENTRY))

#undef MC_PENDING_ENTRY
#undef MC_ADVERT_AND_SHOP_ENTRIES
#undef MC_PARKOUR_SHOW_BOOST_ENTRIES
#undef MC_DRIFT_SPEED_DRAG_ENTRIES
#undef MC_MODE_ENTRIES

}  // namespace game
