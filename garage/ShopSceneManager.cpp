#include "garage/ShopSceneManager.h"

#include <utility>

#include "core/SceneLoaderManager.h"
#include "core/SceneOpenerButton.h"
#include "core/TheManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"

namespace game {

namespace {
const bool kResetHook = [] {
  Runtime::AddResetHook("ShopSceneManager", [] { (void)ShopSceneManager::TakePendingGarageMenu(); });
  return true;
}();
}  // namespace

std::string ShopSceneManager::TakePendingGarageMenu() {
  (void)kResetHook;
  return std::exchange(pendingGarageMenu_, {});
}

void ShopSceneManager::Start() {
  pendingGarageMenu_ = garageMenu;
  Log::Debug("Shop scene: into the garage's " + garageMenu + " menu");
  // The door kept online play through the wait; the garage has no room to show, so it ends here
  // (ending it from away asks for the hop to the garage itself and drops the session). Offline
  // the session goes too, so the garage brings a fresh one, as its own way back does.
  if (auto session = OnlineSessionManager::Instance.get()) {
    if (TheManager::onlineMode)
      session->CancelMultiplayer();
    else
      session->DestroyOnlineObject();
  }
  TheManager::onlineMode = false;
  if (!SceneLoaderManager::TransitPendingTo(SceneOpenerButton::kGarageScene))
    SceneLoaderManager::LoadThrough(std::string(SceneOpenerButton::kGarageScene));
}

}  // namespace game
