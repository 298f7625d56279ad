#pragma once
// Values that follow a target at a rate per second, the same over one long frame as over several
// short ones.
#include <algorithm>
#include <cmath>

namespace platform {

// The share of the way to its target that a value following at `rate` per second covers in dt.
inline float FollowShare(float rate, float dt) { return 1 - std::exp(-std::max(rate, 0.0f) * dt); }

}  // namespace platform
