// What the store's grants change in the garage (the advert-removal marker, the premium-purchased
// window), the offer button, the premium windows' close, the in-game consent panel and the daily
// calendar, one of the garage's alternative menus.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/CustomisationHooks.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Tweens.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/CarOffer.h"
#include "services/DailyRewards.h"

namespace game {

void MainGarageManager::ShowOffer() {
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->ShowOffer(TheManager::currentCarID);
  if (auto offers = CarOffer::Instance.get()) offers->ShowOffer(TheManager::currentCarID);
}

void MainGarageManager::RemoveAdsPurchased() {
  SetActive(removeAdsButton, false);
  SetActive(removedAdsObject, true);
}

// The grant has swapped the premium widgets already; this is the window that says so.
void MainGarageManager::PremiumPurchased() { ShowWithFade(premiumPurchasedParent); }

// ---- Closing a window: faded from 1 to 0, hidden a second later ------------------------------

Routine MainGarageManager::HideAfter(Ref<GameObject> object, float seconds) {
  co_await Wait(seconds);
  SetActive(object, false);
  // The window's tween fades in again the next time it opens.
  if (object)
    if (auto fade = object->GetComponent<AlphaTween>()) {
      fade->from = 0;
      fade->to = 1;
    }
}

bool MainGarageManager::FadeOut(const Ref<GameObject>& object) {
  if (!object) return false;
  if (auto fade = object->GetComponent<AlphaTween>()) {
    fade->from = 1;
    fade->to = 0;
  }
  TheManager::AlphaTweener(object);
  return true;
}

Routine MainGarageManager::DisableAskPremium() { return HideAfter(askForPremiumParent, 1); }
Routine MainGarageManager::DisablePremiumPurchased() {
  return HideAfter(premiumPurchasedParent, 1);
}

void MainGarageManager::CloseAskPremium() {
  if (FadeOut(askForPremiumParent)) StartCoroutine(DisableAskPremium());
}
void MainGarageManager::ClosePremiumPurchased() {
  if (FadeOut(premiumPurchasedParent)) StartCoroutine(DisablePremiumPurchased());
}

// ---- The in-game consent panel: either answer is recorded the same way -----------------------

void MainGarageManager::AcceptGDPRButton() {
  if (auto ads = Advertisements::Instance.get())
    ads->SetGDPRSettings(true);
  else
    Saved::Set(keys::GDPR, 1);  // the advert manager has not started yet
  SetActive(gdprParent, false);
}

void MainGarageManager::DeclineGDPRButton() { AcceptGDPRButton(); }

// ---- Daily calendar -----------------------------------------------------------------------------

void MainGarageManager::OpenDailyRewards() {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->DailyRewards();
  if (Application::InternetReachability() == Reachability::NotReachable) {
    MainWarning("Check your internet connection please.");
    return;
  }
  // The days count on the time service's clock; a calendar opened without it would show every
  // day as later and pay nothing.
  if (!DailyRewards::Instance || !DailyRewards::Instance->KnowsToday()) {
    MainWarning(std::string(kNoTimeWarning));
    return;
  }
  if (currentMenu != "Garage" || currentAltMenu == "DailyRewardsMenu") return;
  lastAltMenu = currentAltMenu;
  if (lastAltMenu == "SettingsMenu") CustomisationHooks::Run(CustomisationHooks::backButton, *this);
  SetActive(upBarParent, false);
  SetWidgetAlpha(dailyRewardsParent, 0);
  StartBackdrop();
  SetActive(carsMenuParent, false);
  SetActive(driveParent, false);
  SetActive(dailyRewardsParent, true);
  TheManager::AlphaTweener(dailyRewardsParent);
  SetActive(topLeftButtonsParent, false);
  SetActive(backButtonObject, true);
  currentAltMenu = "DailyRewardsMenu";
}

void MainGarageManager::CloseDailyRewards() {
  SetActive(upBarParent, true);
  CustomisationHooks::Run(CustomisationHooks::backButton, *this);
}

}  // namespace game
