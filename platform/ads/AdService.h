#pragma once
// The local mediated advert service: one interstitial and one rewarded-video unit, each a state
// machine with scripted outcomes. Every event is raised on the main thread in a later frame and
// carries the unit id; the unit's state has already changed when its event is raised, so a
// handler can request the next advert from inside a close event. From shown to closed an advert
// is on screen (AdsOnScreen), where the window draws its stand-in.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AdUnit.h"
#include "platform/ads/ServiceEvent.h"

namespace platform {

struct AdUnitEvents {
  ServiceEvent<const std::string&> loaded;
  ServiceEvent<const std::string&, const std::string&> failedToLoad;  // unit, error text
  ServiceEvent<const std::string&, const std::string&> failedToPlay;  // unit, error text
  ServiceEvent<const std::string&> shown;
  ServiceEvent<const std::string&> closed;  // interstitial dismissed, rewarded video closed
};

class AdService {
 public:
  explicit AdService(AdServiceSettings settings);
  ~AdService();  // what it had on screen goes with it
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Ids the service does not serve are logged (without the id) and stay unusable.
  void RegisterInterstitialUnits(const std::vector<std::string>& unitIds);
  void RegisterRewardedUnits(const std::vector<std::string>& unitIds);

  void RequestInterstitial(const std::string& unitId, const AdRequestOptions& options = {});
  void RequestRewardedVideo(const std::string& unitId, const AdRequestOptions& options = {});
  bool IsInterstitialReady(const std::string& unitId) const;
  bool IsRewardedVideoReady(const std::string& unitId) const;
  // Without a loaded advert the show fails with failed-to-play (and nothing else).
  void ShowInterstitial(const std::string& unitId);
  void ShowRewardedVideo(const std::string& unitId, const std::string& customData = {});
  std::vector<AdReward> AvailableRewards(const std::string& unitId) const;

  void GrantConsent();
  void RevokeConsent();
  std::optional<bool> consent() const { return consent_; }

  AdUnitEvents interstitial;
  AdUnitEvents rewarded;
  ServiceEvent<const std::string&, const AdReward&> rewardReceived;
  ServiceEvent<const std::string&, const ImpressionData&> impressionTracked;
  ServiceEvent<const std::string&, const ImpressionData&> impressionTrackedBackground;

  // The local service's controls.
  void Script(AdUnitKind kind, ScriptedAd ad);
  AdState State(AdUnitKind kind) const;
  const std::vector<AdRecord>& Journal() const { return journal_; }

 private:
  AdUnit& Unit(AdUnitKind kind) {
    return kind == AdUnitKind::Interstitial ? interstitialUnit_ : rewardedUnit_;
  }
  const AdUnit& Unit(AdUnitKind kind) const {
    return kind == AdUnitKind::Interstitial ? interstitialUnit_ : rewardedUnit_;
  }
  AdUnitEvents& Events(AdUnitKind kind) {
    return kind == AdUnitKind::Interstitial ? interstitial : rewarded;
  }
  bool Serves(AdUnitKind kind, const std::string& unitId) const;
  void Register(AdUnitKind kind, const std::vector<std::string>& unitIds);
  void Request(AdUnitKind kind, const std::string& unitId, const AdRequestOptions& options);
  void Show(AdUnitKind kind, const std::string& unitId);
  void Play(AdUnitKind kind, ScriptedAd ad);
  void Finish(AdUnitKind kind, AdOutcome outcome);
  void Later(int frames, std::function<void()> work);
  void Record(std::optional<AdUnitKind> unit, AdEvent event, std::string detail = {});

  AdServiceSettings settings_;
  AdUnit interstitialUnit_;
  AdUnit rewardedUnit_;
  std::optional<bool> consent_;
  std::vector<AdRecord> journal_;
  std::shared_ptr<int> alive_ =
      std::make_shared<int>(0);  // posted work checks it before touching us
};

}  // namespace platform
