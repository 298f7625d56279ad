// The shop overlay over the city, and what a purchase that lands while the city runs changes
// here. The overlay is made once per process by whichever scene opens it first; the city stops
// the car and the clock while it is open and hands back to the pause panel or the challenge
// entry panel it was opened from.
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/UIRoot.h"
#include "services/ShopManager.h"

namespace game {

namespace {
constexpr std::string_view kMarketTemplate = "MenuObjects/MarketParent";

void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

Ref<GameObject> ShopBackground() {
  const auto shop = TheManager::shopManager.get();
  return shop ? shop->background : nullptr;
}
}  // namespace

// The city's widget root, found from the HUD it holds.
Ref<UIRoot> MenuController::WidgetRoot() const {
  for (const Ref<GameObject>& part : {gamePlayParent, topBarParent, pauseParent})
    if (part)
      if (Ref<UIRoot> root = part->GetComponentInParent<UIRoot>()) return root;
  return {};
}

void MenuController::OpenMarket() {
  // Without an overlay to show, the car keeps driving rather than freezing behind nothing.
  const Ref<UIRoot> root = WidgetRoot();
  if (!root || (!TheManager::marketParent && !Resources::Exists(kMarketTemplate))) {
    Log::Warning("OpenMarket: the shop is not in this build");
    return;
  }
  if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(false);
  Set(gamePlayParent, false);
  ResetCarInputs();
  Time::set_timeScale(0);

  if (!MarketParent::ShowUnder(root->transform())) return;
  TheManager::AlphaTweener(TheManager::marketParent);
  TheManager::marketParent->SetActive(true);

  Set(topBarParent, false);
  if (paused) Set(pauseParent, false);
  if (eventMenu) Set(eventTriggerParent, false);
  if (map) {
    if (const Ref<GameObject> background = ShopBackground()) {
      background->SetActive(true);
      background->transform().SetParent(&transform());
    }
  }
  if (!paused && !eventMenu && !map) {
    if (constantBlurEffect) {
      constantBlurEffect->blurSize = 5;
      constantBlurEffect->set_enabled(true);
    }
    freezeFrameCo = StartCoroutine(FreezeFrame());
  }
}

void MenuController::CloseMarket() {
  if (const Ref<GameObject> background = ShopBackground()) {
    background->SetActive(false);
    if (TheManager::marketParent)
      background->transform().SetParent(&TheManager::marketParent->transform());
  }
  UpdateTopBar();
  Set(TheManager::marketParent, false);
  if (freezeFrameCo) StopCoroutine(freezeFrameCo);
  freezeFrameCo = {};

  if (!paused && !eventMenu) {
    Set(gamePlayParent, true);
    EnableCarSounds(true);
    Time::set_timeScale(1);
    ResetCarInputs();
    SetActiveAllButtons(true);
    if (TheManager::vehicleController) TheManager::vehicleController->set_enabled(true);
  }
  if (paused) {
    // Back to the pause panel, its still picture and the car stopped.
    Set(topBarParent, true);
    Set(pauseParent, true);
  } else {
    DisableBlur();
  }
  if (eventMenu) {
    Set(topBarParent, true);
    Set(eventTriggerParent, true);
  }
}

void MenuController::CloseMarketAsk() {
  EnableCarSounds(true);
  Time::set_timeScale(1);
  ResetCarInputs();
  SetActiveAllButtons(true);
  DisableBlur();
}

void MenuController::PremiumPurchased() {
  Set(premiumButtonPause, false);
  Set(premiumEnabledPause, true);
  Set(premiumPurchasedParent, true);
  // Premium holds at once: a countdown already on screen goes too.
  if (adCo) StopCoroutine(adCo);
  adCo = {};
  Set(adTimerParent, false);
}

void MenuController::RemoveAdsPurchased() {
  Set(removeAdsPauseButton, false);
  Set(removedAdsObjectPause, true);
}

}  // namespace game
