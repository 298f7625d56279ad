// The overlay other subsystems fill: the bank (the shop overlay kept across scenes), opened under
// the garage's widget root over its blurred, frozen view.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Routine.h"
#include "services/AnalyticsManager.h"
#include "services/ShopManager.h"

namespace game {

// The backdrop every overlay opens on: blur size 6, blurred and frozen.
void MainGarageManager::StartBackdrop() {
  if (blurEffect) {
    blurEffect->blurSize = 6;
    blurEffect->set_enabled(true);
  }
  freezeCo = StartCoroutine(FreezeFrame());
}

void MainGarageManager::OpenMarket() {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->MarketButton();
  Saved::Set(keys::BankOpened, 1);
  SetActive(bankAdvisorParent, false);
  if (!uiRootObject || !MarketParent::ShowUnder(uiRootObject->transform())) {
    Log::Warning("OpenMarket: the bank is not in this build yet");
    return;
  }
  StartBackdrop();
  ShowWithFade(TheManager::marketParent);
  SetActive(mainMenuParent, false);
  // The shop's own backdrop only over the map menu.
  if (auto shop = TheManager::shopManager.get()) SetActive(shop->background, currentMenu == "Maps");
}

}  // namespace game
