/*
 * Shows interstitial and rewarded adverts through an AdService it owns and tells the running scene
 * how a rewarded show went. One persistent instance subscribes to the service's events. Showing an
 * advert mutes the sound, and the closed and failed-to-play handlers bring it back by loading the
 * next one. Failed loads can be tried again after a growing delay. Rewarded results go through
 * ReportResult, which calls a method of the live garage or city controller by name, while
 * showPending_ marks a rewarded show that has not ended yet.
 */
#include "services/Advertisements.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Methods.h"
#include "services/AdScript.h"
#include "services/AnalyticsManager.h"
#include "services/SceneHooks.h"

namespace game {
namespace {

// Adds a handler for as long as the wrapper is enabled.
template <class Event, class Handler>
void Subscribe(Event& event, Handler handler, std::vector<std::function<void()>>& unsubscribe) {
  // The undo holds the event by reference, so it has to run while the service that owns the event
  // still exists.
  const auto id = event.Connect(std::move(handler));
  unsubscribe.push_back([&event, id] { event.Disconnect(id); });
}

}  // namespace

// Invoke names these two for the retries, so the strings must match those in the failure handlers.
DEFINE_METHODS(Advertisements, Behaviour,
               {"LoadInterstitial", Method(&Advertisements::LoadInterstitial)},
               {"LoadRewardedAd", Method(&Advertisements::LoadRewardedAd)})

void Advertisements::Awake() {
  interstitialUnit_ = Settings::Get(SettingKey::InterstitialAdUnit);
  rewardedUnit_ = Settings::Get(SettingKey::RewardedAdUnit);
  service_ = std::make_unique<AdService>(AdServiceSettings{interstitialUnit_, rewardedUnit_});
  ClaimPersistentInstance(Instance, *this);
}

void Advertisements::OnEnable() {
  // An object that is not Instance never listens. The second test keeps a repeated call from
  // connecting the handlers twice; after OnDisable the list is empty and they connect again.
  if (Instance.get() != this || !unsubscribe_.empty()) return;
  Ref<Advertisements> self(this);
  // Each handler reaches the wrapper by handle: an event after its end does nothing.
  auto on = [self](void (Advertisements::*handler)()) {
    // Takes any arguments and drops them, so one adapter fits events of different signatures. The
    // two failedToLoad handlers need the error text and are written out.
    return [self, handler](const auto&...) {
      if (self) (self.get()->*handler)();
    };
  };
  AdService& s = *service_;
  Subscribe(s.interstitial.loaded, on(&Advertisements::OnInterstitialLoadedEvent), unsubscribe_);
  Subscribe(
      s.interstitial.failedToLoad,
      [self](const std::string&, const std::string& error) {
        if (self) self->OnInterstitialFailedEvent(error);
      },
      unsubscribe_);
  Subscribe(s.interstitial.closed, on(&Advertisements::OnInterstitialDismissedEvent), unsubscribe_);
  Subscribe(s.interstitial.failedToPlay, on(&Advertisements::OnInterstitialFailedToPlayEvent),
            unsubscribe_);
  Subscribe(s.rewarded.loaded, on(&Advertisements::OnRewardedVideoLoadedEvent), unsubscribe_);
  Subscribe(
      s.rewarded.failedToLoad,
      [self](const std::string&, const std::string& error) {
        if (self) self->OnRewardedVideoFailedEvent(error);
      },
      unsubscribe_);
  Subscribe(s.rewarded.failedToPlay, on(&Advertisements::OnRewardedVideoFailedToPlayEvent),
            unsubscribe_);
  Subscribe(s.rewarded.closed, on(&Advertisements::OnRewardedVideoClosedEvent), unsubscribe_);
  Subscribe(s.rewardReceived, on(&Advertisements::OnRewardedVideoReceivedRewardEvent),
            unsubscribe_);
  Subscribe(s.rewarded.shown, on(&Advertisements::OnRewardedAdDisplayedEvent), unsubscribe_);
  Subscribe(s.impressionTracked, on(&Advertisements::OnImpressionTrackedEvent), unsubscribe_);
  Subscribe(s.impressionTrackedBackground, on(&Advertisements::OnImpressionTrackedEventBg),
            unsubscribe_);
}

void Advertisements::OnDisable() { Unsubscribe(); }

void Advertisements::Unsubscribe() {
  for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void Advertisements::Start() {
  if (Instance.get() != this) return;
  // The script is queued before InitializeAds makes the first requests, so those can already meet
  // a scripted outcome. A relative path is taken from dataDirectory.
  const std::filesystem::path outcomes = Settings::Get(SettingKey::AdOutcomesFile);
  if (!outcomes.empty())
    LoadAdScript(outcomes.is_absolute() ? outcomes : dataDirectory / outcomes, *service_);
  service_->RegisterInterstitialUnits({interstitialUnit_});
  service_->RegisterRewardedUnits({rewardedUnit_});
  InitializeAds();
}

void Advertisements::InitializeAds() {
  LoadInterstitial();
  LoadRewardedAd();
}

// Impressions change nothing; they are heard so the service sees a listener.
void Advertisements::OnImpressionTrackedEvent() {}
void Advertisements::OnImpressionTrackedEventBg() {}

void Advertisements::OnDestroy() {
  Unsubscribe();
  ReleaseInstance(Instance, *this);
}

void Advertisements::SetGDPRSettings(bool) { Saved::Set(keys::GDPR, 1); }

// The delay is 2 to the power of the failure count, with the count held between 1 and
// kMaxRetryExponent: one failure gives 2, and 0 is treated the same. The cap bounds the shift
// however long the failures go on.
float Advertisements::RetryDelay(int failures) {
  return float(1 << std::clamp(failures, 1, kMaxRetryExponent));
}

// ---- Interstitial -------------------------------------------------------------------------------

bool Advertisements::IsInterstitialRedy() {
  const bool ready = service_->IsInterstitialReady(interstitialUnit_);
  Log::Debug(std::string("InterReady : ") + (ready ? "True" : "False"));
  return ready;
}

void Advertisements::ShowInterstitial(bool online) {
  this->online = online;
  rewarded = false;
  Log::Debug("ShowInterstitial");
  // With no advert ready this just asks for one: the sound is left as it is and
  // watchingInterstitial is not set.
  if (!service_->IsInterstitialReady(interstitialUnit_)) {
    service_->RequestInterstitial(interstitialUnit_);
    return;
  }
  service_->ShowInterstitial(interstitialUnit_);
  AudioListener::set_volume(0);  // silent until the advert ends
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->InterstitialShow();
  Log::Debug("IsInterstitialReady");
  watchingInterstitial = true;
}

void Advertisements::LoadInterstitial() {
  // A dismissal and a failed show both lead here, which is where the sound comes back.
  AudioListener::set_volume(1);
  service_->RequestInterstitial(interstitialUnit_);
}

void Advertisements::OnInterstitialLoadedEvent() {
  Log::Debug("Interstitial loaded");
  interstitialRetryAttempt = 0;
}

void Advertisements::OnInterstitialFailedEvent(const std::string& error) {
  Log::Debug("OnInterstitialFailedEvent : " + error);
  ++interstitialRetryAttempt;
  Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
}

void Advertisements::OnInterstitialDismissedEvent() {
  Log::Debug("Interstitial dismissed");
  watchingInterstitial = false;
  LoadInterstitial();
}

void Advertisements::OnInterstitialFailedToPlayEvent() {
  // No dismissal follows a failed show: the sound comes back and the next one is asked for here.
  watchingInterstitial = false;
  LoadInterstitial();
}

// ---- Rewarded video -----------------------------------------------------------------------------

bool Advertisements::IsRewardedRedy() { return service_->IsRewardedVideoReady(rewardedUnit_); }

void Advertisements::ShowRewardedAd(RewardType type) {
  onceRewarded = true;
  rewarded = false;
  Log::Debug("ShowRewardedAD");
  rewardType = type;
  // With no advert ready the caller hears Failed at once. This path does not set showPending_, so
  // a failure of the load requested here is not reported as a second result.
  if (!service_->IsRewardedVideoReady(rewardedUnit_)) {
    RequestRewarded();
    ReportResult(Result::Failed);
    return;
  }
  AudioListener::set_volume(0);
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->RewardedShow(type);
  Log::Debug("RewardedShowed");
  // Set before the call, so an event raised from inside it already finds the show pending.
  showPending_ = true;
  service_->ShowRewardedVideo(rewardedUnit_);
}

void Advertisements::LoadRewardedAd() {
  AudioListener::set_volume(1);
  RequestRewarded();
}

void Advertisements::RequestRewarded() {
  // The keywords only: no location or customer id is sent with the request.
  AdRequestOptions options;
  options.keywords = Settings::Get(SettingKey::RewardedKeywords);
  service_->RequestRewardedVideo(rewardedUnit_, options);
}

void Advertisements::OnRewardedAdDisplayedEvent() {
  Log::Debug("Rewarded ad displayed");
  ReportResult(Result::Displayed);
}

void Advertisements::OnRewardedVideoReceivedRewardEvent() {
  TheManager::noAdTime = 0;
  Log::Debug("Rewarded ad received reward");
  // Remembered until the advert closes, so the close after a reward does not report Skipped as
  // well.
  rewarded = true;
  ReportResult(Result::Finished);
}

void Advertisements::OnRewardedVideoClosedEvent() {
  TheManager::noAdTime = 0;
  Log::Debug("Rewarded ad dismissed");
  LoadRewardedAd();
  const bool skipped = showPending_ && !rewarded;
  // Cleared before the report, so a listener that starts a new show from it keeps that show's own
  // flag.
  showPending_ = false;
  if (skipped) ReportResult(Result::Skipped);
}

void Advertisements::OnRewardedVideoFailedToPlayEvent() {
  // A show that fails ends here: the sound comes back and the caller hears it failed.
  const bool pending = showPending_;
  // Cleared before the reload, so a load failure raised by it cannot report Failed for this show
  // again.
  showPending_ = false;
  LoadRewardedAd();
  if (pending) ReportResult(Result::Failed);
}

void Advertisements::OnRewardedVideoLoadedEvent() {
  rewardedAnswered_ = true;
  service_->AvailableRewards(rewardedUnit_);
  Log::Debug("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void Advertisements::OnRewardedVideoFailedEvent(const std::string& error) {
  rewardedAnswered_ = true;
  // Before the first ShowRewardedAd a failed load ends here, with no retry queued.
  if (!onceRewarded) return;
  // Only a show that waits hears of it: a background reload must not end a finished challenge.
  if (showPending_) {
    Log::Debug("Rewarded ad failed to display with error code: " + error);
    showPending_ = false;
    ReportResult(Result::Failed);
  }
  ++rewardedRetryAttempt;
  Log::Debug("Rewarded ad failed to load with error code: " + error);
  Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
}

// ---- Routing ------------------------------------------------------------------------------------

const char* Advertisements::CityHandler(RewardType type, Result result) {
  // An empty name means no method is called. The first three types use one method for every
  // result, and the argument tells the results apart. Displayed is not Failed, so both event types
  // call ShowAdEventCompleted for it too; Nitro passes on Finished and Skipped alone.
  switch (type) {
    case RewardType::Reward:
      return "HandleShowResult";
    case RewardType::Double:
      return "HandleShowResultDoubleCash";
    case RewardType::DoubleOnline:
      return "HandleShowResultDoubleCashOnline";
    case RewardType::EventCash:
      return result == Result::Failed ? "" : "ShowAdEventCompleted";
    case RewardType::EventDiamond:
      return result == Result::Failed ? "ShowAdEventClose" : "ShowAdEventCompleted";
    case RewardType::Nitro:
      return result == Result::Finished || result == Result::Skipped ? "HandleVideoAdForNitro" : "";
  }
  return "";
}

// The garage comes before the city and gets HandleShowResult whatever the reward type. The
// listener is told first, even when no method will be called: a failed EventCash in the city gives
// an empty handler, so the listener hears Failed, the controller hears nothing and the empty name
// is returned.
std::string Advertisements::ReportResult(Result result) {
  const int arg = static_cast<int>(result);
  Log::Debug("Rewarded result " + std::string(Name(result)));
  std::string handler;
  Behaviour* receiver = nullptr;
  // The live controller decides, not the scene's name: a city loaded under a map's scene name
  // still hears its results.
  if (Behaviour* garage = SceneHooks::LiveGarage()) {
    receiver = garage;
    handler = "HandleShowResult";
  } else if (Behaviour* menu = SceneHooks::LiveCity()) {
    receiver = menu;
    handler = CityHandler(rewardType, result);
  }
  if (resultListener) resultListener(result, handler);
  if (receiver && !handler.empty()) receiver->CallMethod(handler, arg);
  return handler;
}

}  // namespace game
