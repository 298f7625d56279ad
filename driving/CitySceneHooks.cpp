#include "driving/CitySceneHooks.h"

#include <string>

#include "driving/MenuController.h"
#include "online/OnlineCity.h"
#include "services/SceneHooks.h"

namespace game {

void FillCitySceneHooks() {
  OnlineCity::course = [](OnlineCourse kind) -> std::optional<Ref<GameObject>> {
    const MenuController* menu = MenuController::Instance.get();
    if (!menu) return std::nullopt;
    switch (kind) {
      case OnlineCourse::Race:
        return menu->timeTrialParent;
      case OnlineCourse::Drift:
        return menu->driftExtremeParent;
      case OnlineCourse::Drag:
        return menu->dragParent;
    }
    return std::nullopt;
  };
  SceneHooks::city = []() -> Behaviour* { return MenuController::Instance.get(); };
  SceneHooks::cityMessage = [](const std::string& text) {
    if (MenuController* menu = MenuController::Instance.get()) menu->OpenMessage(text);
  };
}

}  // namespace game
