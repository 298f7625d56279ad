// The city's adverts: the in-game countdown that ends in an interstitial, the cash video and its
// prompt, the roadside offers, the nitro video after a failed challenge, the double reward with
// its count-up, and the panel shown when no video is there. Videos play through the advert
// wrapper, which routes each outcome back to a handler here by its reward type.
#include <algorithm>

#include "challenges/ChallengeKind.h"
#include "challenges/EventStatus.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/LayoutRect.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAdTimer.h"

namespace game {

namespace {
// Does nothing on a null reference, so callers can pass panels and buttons without checking each
// one first.
void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Tests the whole hierarchy: an object that is switched on under a hidden parent counts as not
// shown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
// Also false while no advert wrapper exists, so callers take their no-video branch then.
bool RewardedReady() {
  return Advertisements::Instance && Advertisements::Instance->IsRewardedRedy();
}

// The placement goes to analytics just before the video is asked for.
void PlayRewarded(const char* where, RewardType text, RewardType shown) {
  // The two types can differ: text is reported to analytics, while shown goes to the advert
  // wrapper and decides which handler gets the result. DoubleCashAD uses this online, reporting
  // Double but playing DoubleOnline.
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->RewardedRequest(where, text);
  if (auto ads = Advertisements::Instance.get()) ads->ShowRewardedAd(shown);
}

void FadeInFromClear(const Ref<GameObject>& object) {
  if (!object) return;
  // Alpha is cleared before the object is activated, otherwise it could appear at full strength
  // before the fade starts.
  if (const auto rect = object->GetComponent<LayoutRect>()) rect->set_alpha(0);
  object->SetActive(true);
  TheManager::AlphaTweener(object);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

// The continue button's label is on its first child.
void SetContinueText(const Ref<GameObject>& button, const char* text) {
  const Ref<Transform> first = button ? button->transform().GetChild(0) : nullptr;
  if (!first) return;
  if (const auto label = first->gameObject().GetComponentInChildren<Label>(true))
    label->text = text;
}

// Plain digits without grouping, unlike the count-up in DoubleCashCo, which formats with "n0".
std::string Digits(int amount) { return std::to_string(amount); }
}  // namespace

// ---- In-game countdown ----------------------------------------------------------------------

void MenuController::ShowInGameAD() {
  // A countdown still running would hide the panel too early. If the second call came 5 seconds
  // after the first, the old routine would close the new panel 2 seconds later.
  if (adCo) StopCoroutine(adCo);
  adCo = StartCoroutine(InGameAdCountdown());
}

// Opens the panel with its tweens, waits, then closes it and resets noAdTime. CloseAdTimer and
// HandleShowResult can stop it through adCo before the wait is over.
Routine MenuController::InGameAdCountdown() {
  if (adTimerParent) {
    adTimerParent->SetActive(true);
    TheManager::AlphaTweener(adTimerParent);
  }
  if (adTimerEffect) TheManager::ScaleTweener(adTimerEffect);
  if (adTimerBackground) TheManager::AlphaTweener(adTimerBackground);
  if (adTimerPivot) TheManager::PositionTweener(adTimerPivot);
  co_await Wait(7);
  Set(adTimerParent, false);
  TheManager::noAdTime = 0;
  // Clearing the handle tells later callers that there is no countdown left to stop.
  adCo = {};
}

// The request is reported whether or not an interstitial is ready, but noAdTime restarts only when
// one is shown. The panel and its countdown end in both cases.
void MenuController::CloseAdTimer() {
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->InterstitialRequest("menuControllerCloseAdTimer");
  if (Advertisements::Instance && Advertisements::Instance->IsInterstitialRedy()) {
    Advertisements::Instance->ShowInterstitial(false);
    TheManager::noAdTime = 0;
  }
  Set(adTimerParent, false);
  if (adCo) StopCoroutine(adCo);
  adCo = {};
}

// ---- Cash video ----------------------------------------------------------------------------

void MenuController::AskRewarded() {
  // With no video ready the prompt stays hidden, so the player isn't offered something that can't
  // play.
  if (RewardedReady()) FadeInFromClear(askRewardedParent);
}

void MenuController::ShowRewardedVideoAlt() {
  Set(askRewardedParent, false);
  Set(adTimerParent, false);
  TheManager::noAdTime = 0;
  PlayRewarded("menuControllerShowRewarded", RewardType::Reward, RewardType::Reward);
}

// Requests a Reward video like the cash button: there is no reward type that pays a diamond.
void MenuController::ShowRewardedVideoAltDiamond() {
  PlayRewarded("menuControllerShowRewardedDiamond", RewardType::Reward, RewardType::Reward);
  Set(askRewardedParent, false);
}

// A video watched from the HUD hides the HUD's button for the rest of the run; one watched from
// a menu restarts the shared cooldown there.
void MenuController::RewardedButtonsAfterVideo(bool restartCooldown) {
  if (Shown(gamePlayParent)) {
    // Hiding the button goes together with the rewardedGameplayWatched flag, and the early return
    // leaves the menu button and the cooldown untouched.
    Set(rewardedVideoGameplayButtonObject, false);
    TheManager::rewardedGameplayWatched = true;
    return;
  }
  if (rewardedVideoButton) rewardedVideoButton->set_isEnabled(false);
  // Double reward handlers pass false, so watching their video does not restart the cooldown of
  // the cash video.
  if (restartCooldown) RewardedAdTimer::Restart();
  UpdateTopBar();
}

void MenuController::HandleShowResult(Result result) {
  // A skipped or failed video pays nothing and leaves the countdown as it is.
  if (result != Result::Finished) return;
  if (RewardedAdTimer::Pays()) Saved::Add(keys::Cash, 1000);
  Set(adTimerParent, false);
  // Stopped along with hiding the panel, so the routine can't wake later and reset noAdTime again.
  if (adCo) StopCoroutine(adCo);
  adCo = {};
  RewardedButtonsAfterVideo(true);
  Set(rewardAdSuccessParent, true);
}

// ---- Roadside offers -----------------------------------------------------------------------

int MenuController::RoadsideOfferCash(float completedShare) {
  // Each bound belongs to the step above it: a share of exactly 0.2 gives 4000, 0.5 gives 6000,
  // and 0.8 or more gives 10000.
  if (completedShare < 0.2f) return 2000;
  if (completedShare < 0.4f) return 4000;
  if (completedShare < 0.6f) return 6000;
  if (completedShare < 0.8f) return 8000;
  return 10000;
}

void MenuController::ShowAdEvent(Ref<EventProperties> properties) {
  // Kept for ShowAdEventOkey, which reads the offer from here when the player accepts.
  adEventTemp = properties;
  if (adEventTimerParent) {
    adEventTimerParent->SetActive(true);
    TheManager::AlphaTweener(adEventTimerParent);
  }
  if (adEventTimerPivot) TheManager::PositionTweener(adEventTimerPivot);
  if (!properties) return;
  // "0" is a cash offer and "1" a diamond offer. Any other value leaves both sub-panels as they
  // were.
  if (properties->eventNo == "0") {
    Set(adEventCashParent, true);
    Set(adEventDiamondParent, false);
    SetText(adEventCashLabel, Digits(RoadsideOfferCash(EventStatus::CompletedShare())));
  } else if (properties->eventNo == "1") {
    Set(adEventDiamondParent, true);
    Set(adEventCashParent, false);
  }
}

void MenuController::ShowAdEventOkey() {
  if (!adEventTemp) return;
  // The marker's parent object is switched off on acceptance, before the video's outcome is known,
  // so skipping the video does not bring it back.
  if (const Ref<Transform> marker = adEventTemp->transform().parent())
    marker->gameObject().SetActive(false);
  RewardType type;
  if (adEventTemp->eventNo == "0")
    type = RewardType::EventCash;
  else if (adEventTemp->eventNo == "1")
    type = RewardType::EventDiamond;
  else
    return;
  PlayRewarded("menuControllerShowAdEventOkey", type, type);
}

void MenuController::ShowAdEventCompleted(Result result, RewardType type) {
  // The offer panel closes on every outcome; only a finished video goes on to the success panel
  // and the reward.
  Set(adEventTimerParent, false);
  if (result != Result::Finished) return;
  Set(adEventSuccessParent, true);
  if (type == RewardType::EventDiamond) {
    Saved::Add(keys::Diamond, 1);
    Prefs::Save();
    Set(adEventSuccessCashParent, false);
    Set(adEventSuccessDiamondParent, true);
  } else if (type == RewardType::EventCash) {
    // Worked out again at payment time and held in one variable, so the amount on the success
    // panel is the amount added.
    const int cash = RoadsideOfferCash(EventStatus::CompletedShare());
    Set(adEventSuccessCashParent, true);
    SetText(adEventSuccessCashLabel, Digits(cash));
    Set(adEventSuccessDiamondParent, false);
    Saved::Add(keys::Cash, cash);
    Prefs::Save();
  }
}

void MenuController::ShowAdEventClose(Result) { Set(adEventTimerParent, false); }

// ---- Nitro video ---------------------------------------------------------------------------

// The results panel gives way to the panel telling that no video is there.
void MenuController::ShowNoVideoPanel() {
  // InternetOrAdErrorOkeyBtn reverses these four switches. Callers set the continue buttons
  // themselves before coming here.
  Set(eventFinishedScalePivot, false);
  Set(doubleCashButtonParent, false);
  Set(doubleCashButtonOnlineParent, false);
  Set(internetOrAdErrorPanel, true);
}

void MenuController::VideoAdForNitro() {
  if (RewardedReady()) {
    PlayRewarded("menuControllerNitroVideo", RewardType::Nitro, RewardType::Nitro);
    Set(videoAdNitroButtonParent, false);
    return;
  }
  // If the nitro button is already hidden, the offer is not open and the press is ignored.
  if (!Shown(videoAdNitroButtonParent)) return;
  SetContinueText(continueNoThanks, "No Thanks");
  Set(continueNoThanks, true);
  Set(continueRacingBtnObj, true);
  Set(doubleCashNoThanks, false);
  ShowNoVideoPanel();
}

void MenuController::HandleVideoAdForNitro(Result result) {
  if (result == Result::Skipped || result == Result::Failed) {
    LeaveButton();
  } else if (result == Result::Finished) {
    // The retry call comes first, so the tank limit and nitro flag set by GiveNosAdSuccess are
    // written after it returns and not before.
    RetryButton();
    GiveNosAdSuccess();
  }
}

void MenuController::GiveNosAdSuccess() {
  // The gift is for players at nitro level 0; at any other level the tank and its limit stay
  // unchanged.
  if (TheManager::currentNitroLevel != 0) return;
  Set(nosParent, true);
  if (nosTankRateTwo) nosTankRateTwo->gameObject().SetActive(true);
  if (vehicleController) vehicleController->useNitro = true;
  // The limit is raised before the refill, so the refill already sees 200.
  TheManager::maxNosTank = 200;
  TheManager::RefillNOSTank();
}

void MenuController::ContinueWithoutNitro() {
  Set(eventFailedParent, true);
  Set(watchVideoNitroParent, false);
  Set(videoAdNoThanksObj, false);
  FadeInFromClear(finalButtonsParent);
}

// ---- Double reward -------------------------------------------------------------------------

void MenuController::DoubleCashAD() {
  if (RewardedReady()) {
    if (TheManager::onlineMode)
      PlayRewarded("menuControllerDoubleCashOnline", RewardType::Double, RewardType::DoubleOnline);
    else
      PlayRewarded("menuControllerDoubleCash", RewardType::Double, RewardType::Double);
    // Both buttons go as soon as the video is requested, so the same reward can't be requested
    // twice from them.
    Set(doubleCashButtonParent, false);
    Set(doubleCashButtonOnlineParent, false);
    SetContinueText(continueNoThanks, "Continue");
    TheManager::noAdTime = 0;
    return;
  }
  if (!Shown(doubleCashButtonParent)) return;
  Set(continueNoThanks, false);
  Set(continueRacingBtnObj, false);
  ShowNoVideoPanel();
}

void MenuController::HandleShowResultDoubleCash(Result result) {
  const std::string name(Name(result));
  Log::Debug("HandleShowResultDoubleCash Result : " + name);
  if (result == Result::Skipped || result == Result::Failed) {
    // Without a finished video nothing is added; the results panel returns with its continue
    // controls so the player can move on.
    Set(eventFinishedScalePivot, true);
    ShowRacingContinue();
    FinishedContinue();
    Log::Debug("!!!!! Result : " + name);
    return;
  }
  if (result != Result::Finished || !eventProperties ||
      !ChallengeKindNamed(eventProperties->eventType).doublesReward())
    return;
  // Adds one further cashReward, not twice the sum. It must come before DoubleCashCo starts,
  // because the count-up subtracts the reward from the saved balance to find its starting figure.
  Saved::Add(keys::Cash, eventProperties->cashReward);
  RewardedButtonsAfterVideo(false);
  Set(doubleCashNoThanks, false);
  Set(doubleCashButtonParent, false);
  Set(doubleCashButtonOnlineParent, false);
  Log::Debug("!!!!! Result : Finished");
  StartCoroutine(DoubleCashCo());
}

void MenuController::HandleShowResultDoubleCashOnline(Result result) {
  if (result == Result::Skipped || result == Result::Failed) {
    Log::Debug("resultCashOnlineskipped");
    Set(eventFinishedScalePivot, true);
    Set(doubleCashNoThanks, false);
    Set(doubleCashButtonParent, false);
    Set(doubleCashButtonOnlineParent, false);
    Set(continueEventButtonOnline, true);
    Set(continueNoThanks, false);
    SetContinueText(continueNoThanks, "Continue");
    return;
  }
  if (result != Result::Finished) return;
  // Online the whole reward is added again: the room's event pays it once more.
  if (eventPropertiesOnline) Saved::Add(keys::Cash, eventPropertiesOnline->cashReward);
  RewardedButtonsAfterVideo(false);
  StartCoroutine(DoubleCashCo());
}

Routine MenuController::DoubleCashCo() {
  // Read once, so the ending matches the beginning even if the mode changes during the count-up.
  const bool online = TheManager::onlineMode;
  if (online) {
    Set(doubleCashNoThanks, false);
    Set(continueNoThanks, false);
  }
  if (finishedCashPivot) TheManager::ScaleTweener(finishedCashPivot);
  if (cashBackground) TheManager::ColorTweener(cashBackground);
  const int reward = totalReward;
  float t = 0;
  while (t < 1) {
    const int cash = Saved::Get(keys::Cash);
    const float shown = std::clamp(reward + t * reward, float(reward), 2.0f * reward);
    SetText(finishedCashLabel, Format(shown, "n0"));
    // The saved balance already includes the extra reward, so the count starts below it. With a
    // reward of 500 and 3000 saved, this label climbs from 2500 to 3000 while the results label
    // climbs from 500 to 1000.
    SetText(cashLabel, Format(cash - reward + t * reward, "n0"));
    co_await NextFrame();
    // Halving the step makes the count last about two seconds. Unscaled time keeps it moving even
    // when game time is paused or slowed.
    t += Time::unscaledDeltaTime() / 2;
  }
  Log::Debug("DoubleCashCo");
  if (online) {
    Set(doubleCashNoThanks, false);
    Set(continueNoThanks, false);
    Set(continueEventButtonOnline, true);
    TheManager::ScaleTweener(continueEventButtonOnline);
  } else {
    ShowRacingContinue();
    FinishedContinue();
  }
  // The loop ends once t reaches 1 without drawing that last step, so the exact final figures are
  // written here.
  SetText(finishedCashLabel, Format(2.0 * reward, "n0"));
  SetText(cashLabel, Format(Saved::Get(keys::Cash), "n0"));
}

void MenuController::InternetOrAdErrorOkeyBtn() {
  // The double offer is open again after this panel, so the button reads "No Thanks"; DoubleCashAD
  // changes it to "Continue" once a video has been requested.
  SetContinueText(continueNoThanks, "No Thanks");
  Set(continueNoThanks, true);
  Set(doubleCashButtonParent, true);
  Set(doubleCashButtonOnlineParent, true);
  Set(eventFinishedScalePivot, true);
  Set(internetOrAdErrorPanel, false);
}

}  // namespace game
