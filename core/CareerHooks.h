#pragma once
// Seams the garage fills for the cloud profile: what the garage shows when the career is about to
// be saved and when a restored career has been applied. Unset, the profile only stores.
#include <functional>

namespace game::CareerHooks {

inline std::function<void()> careerWillBeSaved;
inline std::function<void()> careerLoaded;

}  // namespace game::CareerHooks
