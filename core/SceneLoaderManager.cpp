#include "core/SceneLoaderManager.h"

#include <filesystem>

#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Methods.h"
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

namespace {
constexpr std::string_view kGarageScene = "MainGarage";

bool SceneAvailable(const std::string& name) {
  std::error_code ignored;
  return SceneManager::BuildIndexOf(name) >= 0 &&
         std::filesystem::exists(Resources::AssetsDirectory() / "scenes" / (name + ".json"),
                                 ignored);
}
}  // namespace

// A target this build does not carry would leave the player in the transit scene for good; the
// garage is always there to go back to.
void SceneLoaderManager::loadScene() {
  if (SceneAvailable(sceneNameToLoad) || sceneNameToLoad == kGarageScene) {
    SceneManager::LoadScene(sceneNameToLoad);
    return;
  }
  Log::Warning("SceneLoader: no scene \"" + sceneNameToLoad + "\" in this build; back to the garage");
  sceneNameToLoad = std::string(kGarageScene);
  SceneManager::LoadScene(kGarageScene);
}

}  // namespace game
