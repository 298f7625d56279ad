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

void SceneOpenerButton::OnClick() {
  Log::Debug("Scene button: to " + sceneName);
  const bool toGarage = sceneName == kGarageScene;
  const bool online = TheManager::onlineMode;
  if (online && toGarage) {
    Log::Debug("Scene button: leaving online play for the garage");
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
    Log::Debug("Scene button: back to the garage");
  } else if (!online) {
    Log::Debug("Scene button: offline, to " + sceneName);
  }
  loadSelectedScene();
}

void SceneOpenerButton::loadSelectedScene() {
  Time::set_timeScale(1);
  SceneLoaderManager::LoadThrough(sceneName);
}

}  // namespace game
