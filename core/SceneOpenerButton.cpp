#include "core/SceneOpenerButton.h"

#include "core/SceneExitHooks.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Time.h"

namespace game {

DEFINE_METHODS(SceneOpenerButton, Behaviour, {"OnClick", Method(&SceneOpenerButton::OnClick)},
               {"loadSelectedScene", Method(&SceneOpenerButton::loadSelectedScene)})

void SceneOpenerButton::OnClick() {
  Log::Error("Onclickaaassasa");
  const bool toGarage = sceneName == kGarageScene;
  const bool online = TheManager::onlineMode;
  if (online && toGarage) {
    Log::Error("MainGarage-Online");
    if (SceneExitHooks::reportMultiplayerCancelled)
      SceneExitHooks::reportMultiplayerCancelled("backPanel");
    if (SceneExitHooks::cancelMultiplayer) SceneExitHooks::cancelMultiplayer();
    // Ending the session may already have asked for this hop; ask for it once.
    if (SceneLoaderManager::TransitPendingTo(sceneName)) {
      Time::set_timeScale(1);
      return;
    }
    loadSelectedScene();
    return;
  }
  if (toGarage) {
    if (SceneExitHooks::destroyOnlineObject) SceneExitHooks::destroyOnlineObject();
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
