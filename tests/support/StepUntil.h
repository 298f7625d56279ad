#pragma once
// Steps frames until `done` holds, bounded by five seconds of wall clock: for answers that arrive
// from another thread (the HTTP workers, a local test server).
#include <chrono>
#include <thread>

#include "platform/runtime/Runtime.h"

namespace testing_support {

template <class Pred>
bool StepUntil(Pred done, float frameTime = 1.0f / 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::Runtime::Step(frameTime);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
