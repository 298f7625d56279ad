/*
 * Holds the one clock that the frame loop writes through clock() and other code reads through the
 * getters. While inFixedStep is set, time and deltaTime answer with the fixed values. Times add up
 * as doubles and are narrowed to float only when read.
 */
#include "platform/runtime/Time.h"

#include <algorithm>

namespace platform {

Time::Clock& Time::clock() {
  static Clock c;
  return c;
}

// Also puts the time scale and the fixed step back to their defaults.
void Time::Reset() { clock() = Clock{}; }

float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::time() {
  return static_cast<float>(clock().inFixedStep ? clock().fixedTime : clock().time);
}
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(clock().fixedTime); }
float Time::timeScale() { return clock().timeScale; }
void Time::set_timeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
// Keeps the step above zero: 0 or a negative value becomes 0.0001.
void Time::set_fixedDeltaTime(float step) { clock().fixedDeltaTime = std::max(0.0001f, step); }
int Time::frameCount() { return clock().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().unscaledTime); }
float Time::maximumDeltaTime() { return clock().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return clock().inFixedStep; }

}  // namespace platform
