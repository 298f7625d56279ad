#pragma once
// The game's one contact with the advert service: one interstitial and one rewarded unit (their
// ids are settings), requested at start and again after each is used. Callers decide when an
// advert is forced; this only loads, reports readiness and shows. Kept across scene loads and
// reached through the static Instance.
#include <memory>
#include <string>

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

  RewardType rewardType = RewardType::Reward;
  bool rewarded = false;  // the rewarded video on screen has paid
  bool watchingInterstitial = false;
  bool online = false;  // the last interstitial was asked for from an online room

  // Whether an interstitial is loaded; every call writes "InterReady : True/False" at error level.
  bool IsInterstitialRedy();
  bool IsRewardedRedy();
  // Shows the loaded interstitial, or asks for one and returns when none is loaded. The caller
  // resets TheManager::noAdTime itself.
  void ShowInterstitial(bool online);
  void LoadInterstitial();
  void LoadRewardedAd();

  AdService& service() { return *service_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  const std::string& rewardedUnit() const { return rewardedUnit_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::string interstitialUnit_;
  std::string rewardedUnit_;
  std::unique_ptr<AdService> service_;
};

}  // namespace game
