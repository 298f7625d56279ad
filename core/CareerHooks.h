#pragma once
// Seams the scenes fill for the cloud profile: what the garage shows when the career is about to
// be saved, and what the garage or the city shows when a restored career has been applied.
// Unset, the profile only stores.
#include <functional>

namespace game::CareerHooks {

inline std::function<void()> careerWillBeSaved;
inline std::function<void()> careerLoaded;      // the garage's notice
inline std::function<void()> cityCareerLoaded;  // the city's notice

}  // namespace game::CareerHooks
