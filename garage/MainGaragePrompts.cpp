// The garage's prompts and adverts that the entry opens: the rewarded-video offer, the premium
// offer, the premium clean-up, the offer button's place, the consent answers and the bank's close.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/InSceneAds.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/World.h"
#include "platform/ui/WorldPlacement.h"
#include "services/Advertisements.h"

namespace game {
namespace {

bool RewardedAnswered() {
  auto ads = Advertisements::Instance.get();
  return ads && ads->rewardedAnswered();
}

// The first garage of a run opens before the remote configuration starts the advert manager, so
// its prompt waits for the manager's first answer; a player who has left the main menu by then is
// not interrupted.
Routine AskRewardedOnceAnswered(Ref<MainGarageManager> garage) {
  co_await Until(RewardedAnswered);
  if (garage && (!garage->mainMenuParent || garage->mainMenuParent->activeInHierarchy()))
    garage->AskRewarded();
}

}  // namespace

void MainGarageManager::AskRewarded() {
  if (!RewardedAnswered()) {
    StartCoroutine(AskRewardedOnceAnswered(Ref<MainGarageManager>(this)));
    return;
  }
  if (!Advertisements::Instance->IsRewardedRedy()) return;
  ShowWithFade(askRewardedParent);
}

void MainGarageManager::AskForPremium() {
  if (TheManager::premium) return;
  ShowWithFade(askForPremiumParent);
  TheManager::ScaleTweener(askforPremiumPivot);
  Saved::Add(keys::AskedPremium, 1);
}

void MainGarageManager::DisableAllPremiumObjects() {
  for (const Ref<GameObject>& object : premiumObjects)
    if (object) Destroy(object);
}

void MainGarageManager::RewardedEnabled() { SetActive(rewardedVideoButtonObject, true); }

void MainGarageManager::OfferPosition() {
  if (!showOfferBtnObj || !showOfferBtnObj->activeSelf() || !offerPoint || !widgetCamera) return;
  Ref<Camera> world = Camera::main();
  if (!world) return;
  Camera* camera = world.get();
  PlaceOverWorldPoint(
      showOfferBtnObj->transform(), offerPoint->position(),
      [camera](const Vector3& p) { return camera->WorldToViewportPoint(p); }, *widgetCamera);
}

void MainGarageManager::CloseMarket() {
  UpdateMainLabels();
  SetActive(TheManager::marketParent, false);
  DisableBlur();
  SetActive(mainMenuParent, true);
}

void MainGarageManager::OnCMComplete(ConsentAnswer answer) {
  // The consent string is the player's: it goes to the banner service and never to the log.
  Log::Debug("Consent answered: " + std::string(Name(answer)));
  SetConsentStringForInGameAds(consent.ConsentString());
  if (auto ads = Advertisements::Instance.get()) {
    if (GivesConsent(answer))
      ads->service().GrantConsent();
    else
      ads->service().RevokeConsent();
  }
  StartSdks();
}

void MainGarageManager::OnCMError(const ConsentError& error) {
  if (auto ads = Advertisements::Instance.get()) ads->service().RevokeConsent();
  Log::Debug("OnCMError +" + error.ToString());
  StartSdks();
}

void MainGarageManager::StartSdks() { consent.StartAdvertModule(); }

void MainGarageManager::SetConsentStringForInGameAds(const std::string& gdprString) {
  InSceneAds::Banners().SetConsentString(gdprString);
}

}  // namespace game
