/*
 * Advances one shared 64-bit state and derives every sample from NextUInt. The rejection loops use
 * a varying number of draws, so an added or removed call shifts all values after it.
 */
#include "platform/math/Random.h"

namespace platform {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;

uint64_t StateFor(uint64_t seed) {
  uint64_t s = 0;
  s = s * kMultiplier + kIncrement;
  s += seed;
  return s * kMultiplier + kIncrement;
}

uint64_t state = StateFor(Random::kDefaultSeed);

}  // namespace

void Random::Seed(uint64_t seed) { state = StateFor(seed); }
uint64_t Random::State() { return state; }
void Random::SetState(uint64_t s) { state = s; }

uint32_t Random::NextUInt() {
  uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = uint32_t(old >> 59u);
  // Rotates right by rot; the mask keeps the left shift below 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  if (a >= b) return a;
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  // Reject the top slice that would bias the low values.
  uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
  // For a span of 6, 2^32 leaves remainder 4, so the top four draws are retried and each result is
  // equally likely.
  uint64_t x;
  do x = NextUInt();
  while (x >= limit);
  return int(int64_t(a) + int64_t(x % span));
}

// Dividing by 2^32 - 1 lets the largest draw give exactly 1.
float Random::value() { return float(double(NextUInt()) / 4294967295.0); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    // Near the centre there is too little length to normalise well, so draw again.
    if (v.sqrMagnitude() > 1e-4f) return v.normalized();
  }
}

}  // namespace platform
