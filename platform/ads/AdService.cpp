/*
 * Plays scripted adverts through two unit state machines, journalling each step and raising events
 * from work posted to the main thread. A unit id must be registered before it can load or show. A
 * request moves the unit to Loading at once and posts the result; a show consumes the loaded
 * advert, then Play opens it and Finish closes it. Both formats share this path and differ only in
 * their unit, their events and the reward step.
 */
#include "platform/ads/AdService.h"

#include "platform/ads/AdsOnScreen.h"
#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

std::string ErrorText(const ScriptedAd& ad, const char* fallback) {
  return ad.error.empty() ? fallback : ad.error;
}

const char* Format(AdUnitKind kind) {
  return kind == AdUnitKind::Interstitial ? "INTER" : "REWARDED";
}

}  // namespace

AdService::AdService(AdServiceSettings settings)
    : settings_(std::move(settings)),
      interstitialUnit_(AdUnitKind::Interstitial, settings_.interstitialUnitId),
      rewardedUnit_(AdUnitKind::Rewarded, settings_.rewardedUnitId) {}

// Only the on-screen entries need removing here; posted work finds alive_ expired and drops
// itself.
AdService::~AdService() { AdsOnScreen::EndAll(this); }

// Posted work captures a bare `this`, so it must go through here: the weak pointer expires with
// the service, and the check comes before the work touches any member.
void AdService::Later(int frames, std::function<void()> work) {
  std::weak_ptr<int> alive = alive_;
  MainThread::Post(
      [alive, work = std::move(work)] {
        if (!alive.expired()) work();
      },
      frames);
}

void AdService::Record(std::optional<AdUnitKind> unit, AdEvent event, std::string detail) {
  journal_.push_back({unit, event, std::move(detail)});
}

void AdService::Register(AdUnitKind kind, const std::vector<std::string>& unitIds) {
  for (const std::string& id : unitIds) {
    // An empty id is refused even when the configured id is empty too, so a unit without an id can
    // never become registered.
    if (!id.empty() && id == Unit(kind).id())
      Unit(kind).MarkRegistered();
    else
      Log::Warning("ads: a " + std::string(Name(kind)) +
                   " unit this service does not serve was registered");
  }
}

void AdService::RegisterInterstitialUnits(const std::vector<std::string>& unitIds) {
  Register(AdUnitKind::Interstitial, unitIds);
}
void AdService::RegisterRewardedUnits(const std::vector<std::string>& unitIds) {
  Register(AdUnitKind::Rewarded, unitIds);
}

// Matching the configured id is not enough: until registration marks the unit, requests and shows
// for it fail and the ready checks return false.
bool AdService::Serves(AdUnitKind kind, const std::string& unitId) const {
  const AdUnit& unit = Unit(kind);
  return unit.registered() && unitId == unit.id();
}

void AdService::RequestInterstitial(const std::string& unitId, const AdRequestOptions& options) {
  Request(AdUnitKind::Interstitial, unitId, options);
}
void AdService::RequestRewardedVideo(const std::string& unitId, const AdRequestOptions& options) {
  Request(AdUnitKind::Rewarded, unitId, options);
}

void AdService::Request(AdUnitKind kind, const std::string& unitId,
                        const AdRequestOptions& options) {
  if (!Serves(kind, unitId)) {
    // The failure is posted, not raised inside the call, so a caller sees the same order as for a
    // real load: the request returns first, the event follows.
    Later(1, [this, kind, unitId] {
      Record(kind, AdEvent::FailedToLoad, "unknown advert unit");
      Events(kind).failedToLoad.Raise(unitId, "unknown advert unit");
    });
    return;
  }
  // The state changes to Loading now, before the posted work, so a second request in the same
  // frame is ignored: it gets a journal entry but no event, and uses up no scripted advert.
  std::optional<ScriptedAd> ad = Unit(kind).BeginLoad();
  if (!ad) {
    Record(kind, AdEvent::RequestIgnored, std::string(Name(Unit(kind).state())));
    return;
  }
  Record(kind, AdEvent::Requested, options.keywords);
  Later(ad->loadFrames, [this, kind, unitId, ad = *ad] {
    // Must precede the events: after a no-fill the unit is already Idle, so a failed-to-load
    // handler can request again straight away.
    Unit(kind).EndLoad();
    if (ad.outcome == AdOutcome::NoFill) {
      const std::string error = ErrorText(ad, "No fill");
      Record(kind, AdEvent::FailedToLoad, error);
      Events(kind).failedToLoad.Raise(unitId, error);
      return;
    }
    Record(kind, AdEvent::Loaded);
    Events(kind).loaded.Raise(unitId);
  });
}

bool AdService::IsInterstitialReady(const std::string& unitId) const {
  return Serves(AdUnitKind::Interstitial, unitId) && interstitialUnit_.state() == AdState::Loaded;
}
bool AdService::IsRewardedVideoReady(const std::string& unitId) const {
  return Serves(AdUnitKind::Rewarded, unitId) && rewardedUnit_.state() == AdState::Loaded;
}

void AdService::ShowInterstitial(const std::string& unitId) {
  Show(AdUnitKind::Interstitial, unitId);
}
void AdService::ShowRewardedVideo(const std::string& unitId, const std::string&) {
  Show(AdUnitKind::Rewarded, unitId);
}

void AdService::Show(AdUnitKind kind, const std::string& unitId) {
  Record(kind, AdEvent::ShowRequested);
  // An unserved id and a unit that is not Loaded end alike, in failed-to-play. BeginShow moves the
  // unit to Showing at once, so a second show before Play runs also fails.
  std::optional<ScriptedAd> ad = Serves(kind, unitId) ? Unit(kind).BeginShow() : std::nullopt;
  if (!ad) {
    Later(1, [this, kind, unitId] {
      Record(kind, AdEvent::FailedToPlay, "no advert loaded");
      Events(kind).failedToPlay.Raise(unitId, "no advert loaded");
    });
    return;
  }
  Later(1, [this, kind, ad = *ad] { Play(kind, ad); });
}

void AdService::Play(AdUnitKind kind, ScriptedAd ad) {
  const std::string unitId = Unit(kind).id();
  if (ad.outcome == AdOutcome::FailedToPlay) {
    // The advert could not open; the service still closes it, and the close decides the result.
    const std::string error = ErrorText(ad, "advert failed to play");
    // The unit returns to Idle before either event, so a handler can request the next advert. This
    // path never enters AdsOnScreen and raises no shown, impression or reward event.
    Unit(kind).EndShow();
    Record(kind, AdEvent::FailedToPlay, error);
    Events(kind).failedToPlay.Raise(unitId, error);
    Record(kind, AdEvent::Closed);
    Events(kind).closed.Raise(unitId);
    return;
  }
  AdsOnScreen::Begin(this, kind);
  Record(kind, AdEvent::Shown);
  Events(kind).shown.Raise(unitId);
  Record(kind, AdEvent::Impression);
  impressionTracked.Raise(unitId, ImpressionData{unitId, Format(kind), 0.0});
  // With the default script, Play runs with a delay of 1 after the show call and Finish with a
  // delay of 2 after Play.
  Later(ad.showFrames, [this, kind, outcome = ad.outcome] { Finish(kind, outcome); });
}

void AdService::Finish(AdUnitKind kind, AdOutcome outcome) {
  const std::string unitId = Unit(kind).id();
  // Only a rewarded advert that completed pays; a skipped one goes straight to the close. The
  // reward comes before the close, so a close handler can already know whether it was earned. The
  // unit is still Showing here, so a request made from a reward handler is ignored.
  if (kind == AdUnitKind::Rewarded && outcome == AdOutcome::Completed) {
    Record(kind, AdEvent::RewardReceived, settings_.reward.label);
    rewardReceived.Raise(unitId, settings_.reward);
  }
  Unit(kind).EndShow();
  AdsOnScreen::End(this, kind);
  Record(kind, AdEvent::Closed);
  Events(kind).closed.Raise(unitId);
}

// Depends on registration only, not on whether an advert is loaded.
std::vector<AdReward> AdService::AvailableRewards(const std::string& unitId) const {
  if (!Serves(AdUnitKind::Rewarded, unitId)) return {};
  return {settings_.reward};
}

// consent_ has no value until a grant or a revoke, which keeps "not asked" distinct from
// "refused".
void AdService::GrantConsent() {
  consent_ = true;
  Record(std::nullopt, AdEvent::ConsentGranted);
}

void AdService::RevokeConsent() {
  consent_ = false;
  Record(std::nullopt, AdEvent::ConsentRevoked);
}

void AdService::Script(AdUnitKind kind, ScriptedAd ad) { Unit(kind).Script(std::move(ad)); }

AdState AdService::State(AdUnitKind kind) const { return Unit(kind).state(); }

}  // namespace platform
