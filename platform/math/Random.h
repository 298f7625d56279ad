#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The process's one random stream (PCG32, our own code so a seed gives the same values on every
// build). Starts from seed 1 so headless runs repeat.
struct Random {
  static constexpr uint64_t kDefaultSeed = 1;

  static void Seed(uint64_t seed);
  // Raw generator state, for tests that check a stream repeats.
  static uint64_t State();
  static void SetState(uint64_t state);

  // [a, b); a >= b gives a.
  static int Range(int a, int b);
  // [a, b] (either order).
  static float Range(float a, float b);
  // [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();

  static uint32_t NextUInt();
};

}  // namespace platform
