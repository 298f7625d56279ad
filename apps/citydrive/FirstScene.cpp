#include "apps/citydrive/FirstScene.h"

#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "garage/FirstRun.h"
#include "garage/MainGarageManager.h"
#include "platform/scenes/SceneManager.h"

namespace citydrive {

using game::SceneLoaderManager;

FirstScene ChooseFirstScene(const std::string& requested) {
  const auto& list = platform::SceneManager::BuildList();
  if (requested.empty() || (!list.empty() && requested == list.front())) return {requested, ""};
  if (requested == SceneLoaderManager::kTransitScene)
    return {"", "--scene " + requested +
                    " is the transit scene between two others and needs one to go to; name that "
                    "scene instead (for example --scene Freeroam)"};
  game::EnsureFirstTimeSetup();
  if (!game::MainGarageManager::hourSet) {  // the garage's first entry sets the day
    game::TheManager::theGameHour = 12;
    game::MainGarageManager::hourSet = true;
  }
  // The lap race is a template of its own that nothing hands over to.
  if (requested == "LapRace") return {requested, ""};
  SceneLoaderManager::sceneNameToLoad = requested;
  return {std::string(SceneLoaderManager::kTransitScene), ""};
}

}  // namespace citydrive
