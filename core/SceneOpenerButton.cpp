#include "core/SceneOpenerButton.h"

#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsManager.h"

namespace game {

DEFINE_METHODS(SceneOpenerButton, Behaviour, {"OnClick", Method(&SceneOpenerButton::OnClick)},
               {"loadSelectedScene", Method(&SceneOpenerButton::loadSelectedScene)})

void SceneOpenerButton::OnClick() {
  Log::Error("Onclickaaassasa");
  const bool toGarage = sceneName == kGarageScene;
  const bool online = TheManager::onlineMode;
  if (online && toGarage) {
    Log::Error("MainGarage-Online");
    if (auto analytics = AnalyticsManager::Instance.get())
      analytics->CancelMultiplayer("backPanel");
    if (auto session = OnlineSessionManager::Instance.get()) session->CancelMultiplayer();
    // Ending the session may already have asked for this hop; ask for it once.
    if (SceneLoaderManager::TransitPendingTo(sceneName)) {
      Time::set_timeScale(1);
      return;
    }
    loadSelectedScene();
    return;
  }
  if (toGarage) {
    if (auto session = OnlineSessionManager::Instance.get()) session->DestroyOnlineObject();
    Log::Error("MainGarage-Offline");
  } else if (!online) {
    Log::Error("offline mod");
  }
  loadSelectedScene();
}

void SceneOpenerButton::loadSelectedScene() {
  Time::set_timeScale(1);
  SceneLoaderManager::LoadThrough(sceneName);
}

}  // namespace game
