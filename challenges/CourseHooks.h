#pragma once
// Seams the city fills for an online course as it is laid out: the city takes the course's start
// grid, and the online event's record the course's own event is copied into. The city's set-up
// component and its panels fill them as they wake. Unset, the course keeps both to itself.
#include <functional>

#include "core/Prelude.h"
#include "platform/scene/Ref.h"

namespace platform {
class Transform;
}  // namespace platform

namespace game {

class EventProperties;

namespace CourseHooks {

inline std::function<void(const Ref<Transform>& grid)> onlineStartGrid;
inline std::function<EventProperties*()> onlineEvent;  // null without one

}  // namespace CourseHooks
}  // namespace game
