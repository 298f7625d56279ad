/*
 * Finds the live city through its two hooks and answers null or nullopt while a hook is unset.
 */
#include "online/OnlineCity.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

// A cross-cast at run time: a null controller, or one that is not a city, gives null.
OnlineCity* OnlineCity::Of(Behaviour* controller) { return dynamic_cast<OnlineCity*>(controller); }

OnlineCity* OnlineCity::Live() { return live ? Of(live().get()) : nullptr; }

std::optional<Ref<GameObject>> OnlineCity::Course(OnlineCourse kind) {
  if (!course) return std::nullopt;
  return course(kind);
}

}  // namespace game
