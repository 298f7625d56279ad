#include "driving/CitySceneHooks.h"

#include <string>

#include "driving/MenuController.h"
#include "services/SceneHooks.h"

namespace game {

void FillCitySceneHooks() {
  SceneHooks::city = []() -> Behaviour* { return MenuController::Instance.get(); };
  SceneHooks::cityMessage = [](const std::string& text) {
    if (MenuController* menu = MenuController::Instance.get()) menu->OpenMessage(text);
  };
}

}  // namespace game
