#include "core/SceneLoaderManager.h"

#include "core/TheManager.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneManager.h"

namespace game {

DEFINE_METHODS(SceneLoaderManager, Behaviour, {"loadScene", Method(&SceneLoaderManager::loadScene)})

namespace {
const bool kResetHook = [] {
  Runtime::AddResetHook("SceneLoaderManager", [] {
    SceneLoaderManager::sceneNameToLoad.clear();
    SceneLoaderManager::transitRequests = 0;
  });
  return true;
}();
}  // namespace

void SceneLoaderManager::LoadThrough(std::string target) {
  (void)kResetHook;
  sceneNameToLoad = std::move(target);
  ++transitRequests;
  SceneManager::LoadScene(kTransitScene);
}

bool SceneLoaderManager::TransitPendingTo(std::string_view target) {
  return SceneManager::PendingScene() == kTransitScene && sceneNameToLoad == target;
}

void SceneLoaderManager::Start() {
  Resources::UnloadUnusedAssets();  // freed memory goes back at once: there is no collector to run
  TheManager::GetCurrentCarValues(true);
  if (TheManager::onlineMode) {
    Invoke("loadScene", kOnlineDelaySeconds);
    return;
  }
  loadScene();
}

void SceneLoaderManager::loadScene() { SceneManager::LoadScene(sceneNameToLoad); }

}  // namespace game
