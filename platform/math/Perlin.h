#pragma once

#include "platform/math/Mathf.h"

namespace platform {

// Two-dimensional gradient noise in about [0, 1], smooth, and the same on every run.
inline float PerlinNoise(float x, float y) { return Mathf::PerlinNoise(x, y); }

}  // namespace platform
