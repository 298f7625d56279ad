// The overlay other subsystems fill: the bank (the shop overlay kept across scenes), opened over
// the garage's blurred, frozen view.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/World.h"
#include "services/AnalyticsManager.h"
#include "services/ShopManager.h"

namespace game {

namespace {
constexpr std::string_view kMarketTemplate = "MenuObjects/MarketParent";
}  // namespace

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
  if (!TheManager::marketParent) {
    if (!Resources::Exists(kMarketTemplate)) {
      Log::Warning("OpenMarket: the bank is not in this build yet");
      return;
    }
    const Ref<GameObject> shop = Resources::Load<GameObject>(kMarketTemplate);
    const Vector3 at = uiRootObject ? uiRootObject->transform().position() : Vector3::zero;
    TheManager::marketParent = Resources::Instantiate(shop, at, Quaternion::identity);
    if (!TheManager::marketParent) return;
    DontDestroyOnLoad(*TheManager::marketParent);
  }
  StartBackdrop();
  if (uiRootObject)
    TheManager::marketParent->transform().set_position(uiRootObject->transform().position());
  ShowWithFade(TheManager::marketParent);
  SetActive(mainMenuParent, false);
  // The shop's own backdrop only over the map menu.
  if (auto shop = TheManager::shopManager.get()) SetActive(shop->background, currentMenu == "Maps");
}

}  // namespace game
