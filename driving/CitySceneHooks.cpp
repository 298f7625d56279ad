/*
 * Installs the callbacks through which other layers reach the city. Each one looks up
 * MenuController::Instance when called, so none keeps a pointer to a controller that has gone, and
 * without one they return nothing or drop the message.
 */
#include "driving/CitySceneHooks.h"

#include <string>

#include "challenges/CourseHooks.h"
#include "challenges/EventProperties.h"
#include "driving/MenuController.h"
#include "online/OnlineCity.h"
#include "services/SceneHooks.h"

namespace game {

void FillCitySceneHooks() {
  CourseHooks::onlineEvent = []() -> EventProperties* {
    const MenuController* menu = MenuController::Instance.get();
    return menu ? menu->eventPropertiesOnline.get() : nullptr;
  };
  OnlineCity::course = [](OnlineCourse kind) -> std::optional<Ref<GameObject>> {
    const MenuController* menu = MenuController::Instance.get();
    // No value means there is no city to ask; a value holding an empty reference means the city
    // has no such course object.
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
