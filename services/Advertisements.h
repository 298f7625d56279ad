#pragma once
// The game's one contact with the advert service: one interstitial and one rewarded unit (their
// ids are settings), requested at start and again after each is used, failed loads retried after
// 2, 4, ... 64 s. Callers decide when an advert is forced; this loads, reports readiness, shows,
// keeps the game silent while an advert is on screen and hands each rewarded result to the live
// scene controller that asked for it. Kept across scene loads and reached through the static
// Instance.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/ads/AdService.h"
#include "platform/scene/Component.h"
#include "services/RewardType.h"

namespace game {

class Advertisements : public Behaviour {
  COMPONENT(Advertisements)
  DECLARE_METHODS()

 public:
  static inline Ref<Advertisements> Instance;
  // Where a relative outcomes file (the setting ads.outcomesFile) is looked up.
  static inline std::filesystem::path dataDirectory;
  // The longest wait between two load attempts, and the first.
  static constexpr int kMaxRetryExponent = 6;

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  RewardType rewardType = RewardType::Reward;
  bool rewarded = false;  // the rewarded video on screen has paid
  bool onceRewarded = false;
  bool watchingInterstitial = false;
  bool online = false;  // the last interstitial was asked for from an online room

  // Whether an interstitial is loaded; every call writes "InterReady : True/False" at error level.
  bool IsInterstitialRedy();
  bool IsRewardedRedy();
  // Whether the first rewarded request has had its answer (loaded or failed): until then nobody
  // can tell whether a video will be ready.
  bool rewardedAnswered() const { return rewardedAnswered_; }
  // Shows the loaded interstitial, or asks for one and returns when none is loaded. The caller
  // resets TheManager::noAdTime itself.
  void ShowInterstitial(bool online);
  // Shows a rewarded video for `type`; its results reach the receiver the running scene names.
  void ShowRewardedAd(RewardType type);
  void LoadInterstitial();
  void LoadRewardedAd();
  // The in-game consent panel's answer: stored "GDPR" = 1 whichever button was pressed.
  void SetGDPRSettings(bool enabled);
  // Seconds before the next load after `failures` consecutive failures: 2, 4, ... 64, 64.
  static float RetryDelay(int failures);

  // A result goes to the live scene controller: the garage gets every result, the city's
  // controller one handler chosen by the reward type; with neither it is dropped. Returns the
  // handler's name, or "" when nobody receives it.
  std::string ReportResult(Result result);
  // The handler of the driving scene's controller for a result of a type, or "" for none.
  static const char* CityHandler(RewardType type, Result result);

  // Every reported result with its receiver's handler ("" when dropped), for tests and tools.
  std::function<void(Result, const std::string& handler)> resultListener;

  AdService& service() { return *service_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  const std::string& rewardedUnit() const { return rewardedUnit_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(const std::string& error);
  void OnInterstitialDismissedEvent();
  void OnInterstitialFailedToPlayEvent();
  void OnRewardedVideoLoadedEvent();
  void OnRewardedVideoFailedEvent(const std::string& error);
  void OnRewardedVideoFailedToPlayEvent();
  void OnRewardedVideoClosedEvent();
  void OnRewardedVideoReceivedRewardEvent();
  void OnRewardedAdDisplayedEvent();
  void OnImpressionTrackedEvent();
  void OnImpressionTrackedEventBg();
  // The first interstitial and rewarded video asked for, once the units are registered.
  void InitializeAds();
  void Unsubscribe();
  void RequestRewarded();

  std::string interstitialUnit_;
  std::string rewardedUnit_;
  std::unique_ptr<AdService> service_;
  bool showPending_ = false;  // a rewarded video was shown and has not ended yet
  bool rewardedAnswered_ = false;
  std::vector<std::function<void()>> unsubscribe_;
};

// Scene data may carry it; it has no behaviour.
class AdInitializer : public Behaviour {
  COMPONENT(AdInitializer)
};

}  // namespace game
