#include "services/Advertisements.h"

#include "core/GameSettings.h"
#include "core/PersistentInstance.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioListener.h"
#include "services/AnalyticsManager.h"

namespace game {

DEFINE_METHODS(Advertisements, Behaviour,
               {"LoadInterstitial", Method(&Advertisements::LoadInterstitial)},
               {"LoadRewardedAd", Method(&Advertisements::LoadRewardedAd)})

void Advertisements::Awake() {
  interstitialUnit_ = Settings::Get(SettingKey::InterstitialAdUnit);
  rewardedUnit_ = Settings::Get(SettingKey::RewardedAdUnit);
  service_ = std::make_unique<AdService>(AdServiceSettings{interstitialUnit_, rewardedUnit_});
  if (!ClaimPersistentInstance(Instance, *this)) return;
  Ref<Advertisements> self(this);
  // The service lives and dies with this component, so its handlers need no removal.
  service_->interstitial.closed.Connect([self](const std::string&) {
    if (!self) return;
    Log::Info("Interstitial dismissed");
    self->watchingInterstitial = false;
    self->LoadInterstitial();
  });
}

void Advertisements::Start() {
  if (Instance.get() != this) return;
  service_->RegisterInterstitialUnits({interstitialUnit_});
  service_->RegisterRewardedUnits({rewardedUnit_});
  LoadInterstitial();
  LoadRewardedAd();
}

void Advertisements::OnDestroy() { ReleaseInstance(Instance, *this); }

bool Advertisements::IsInterstitialRedy() {
  const bool ready = service_->IsInterstitialReady(interstitialUnit_);
  Log::Error(std::string("InterReady : ") + (ready ? "True" : "False"));
  return ready;
}

bool Advertisements::IsRewardedRedy() { return service_->IsRewardedVideoReady(rewardedUnit_); }

void Advertisements::ShowInterstitial(bool online) {
  this->online = online;
  rewarded = false;
  Log::Info("ShowInterstitial");
  if (!service_->IsInterstitialReady(interstitialUnit_)) {
    service_->RequestInterstitial(interstitialUnit_);
    return;
  }
  service_->ShowInterstitial(interstitialUnit_);
  AudioListener::set_volume(0);  // silent until the next request
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->InterstitialShow();
  Log::Info("IsInterstitialReady");
  watchingInterstitial = true;
}

void Advertisements::LoadInterstitial() {
  AudioListener::set_volume(1);
  service_->RequestInterstitial(interstitialUnit_);
}

void Advertisements::LoadRewardedAd() {
  AudioListener::set_volume(1);
  service_->RequestRewardedVideo(rewardedUnit_);
}

}  // namespace game
