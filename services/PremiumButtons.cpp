/*
 * Passes button clicks on to IAPManager, which does the buying and restoring; with no current
 * manager a click asks the store for nothing.
 */
#include "services/PremiumButtons.h"

#include "core/TheManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "services/AnalyticsManager.h"
#include "services/IAPManager.h"

namespace game {
DEFINE_METHODS(GetPremiumButton, Behaviour, {"OnClick", Method(&GetPremiumButton::OnClick)})
DEFINE_METHODS(RemoveAdsButton, Behaviour, {"OnClick", Method(&RemoveAdsButton::OnClick)})
DEFINE_METHODS(RestorePurchasesButton, Behaviour,
               {"OnClick", Method(&RestorePurchasesButton::OnClick)})

void GetPremiumButton::OnClick() {
  // The press is reported before the store is asked, so it is counted even when no purchase
  // follows or no manager is current.
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->PremiumButton(TheManager::currentScene);
  if (auto iap = IAPManager::Current()) iap->BuyPremium();
}

void RemoveAdsButton::OnClick() {
  if (auto iap = IAPManager::Current()) iap->BuyRemoveAds();
}

void RestorePurchasesButton::Awake() { gameObject().SetActive(false); }

void RestorePurchasesButton::OnClick() {
  if (auto iap = IAPManager::Current()) iap->RestorePurchases();
}

}  // namespace game
