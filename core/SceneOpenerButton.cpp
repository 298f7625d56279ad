#include "core/SceneOpenerButton.h"

#include "core/SceneExitHooks.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Methods.h"

namespace game {

DEFINE_METHODS(SceneOpenerButton, Behaviour, {"OnClick", Method(&SceneOpenerButton::OnClick)},
               {"loadSelectedScene", Method(&SceneOpenerButton::loadSelectedScene)})

// The click's trace lines keep their historical texts (logs and tests look for them); they are
// debug lines, since a line at error level on every click would drown the real failures.
void SceneOpenerButton::OnClick() {
  Log::Debug("Onclickaaassasa");
  const bool toGarage = sceneName == kGarageScene;
  const bool online = TheManager::onlineMode;
  if (online && toGarage) {
    Log::Debug("MainGarage-Online");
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
    Log::Debug("MainGarage-Offline");
  } else if (!online) {
    Log::Debug("offline mod");
  }
  loadSelectedScene();
}

void SceneOpenerButton::loadSelectedScene() {
  Time::set_timeScale(1);
  SceneLoaderManager::LoadThrough(sceneName);
}

}  // namespace game
