/*
 * Works out the time from one shared state, which is either a fixed instant or the system clock
 * plus an offset. Now and UtcNow both start from EpochSeconds, so they follow the same mode.
 * SetFixed, SetOffset and UseSystem replace the whole state, while Advance adds to the current
 * one.
 */
#include "platform/app/Clock.h"

#include <chrono>
#include <ctime>

namespace platform::Clock {
namespace {

struct ClockState {
  bool fixed = false;
  std::int64_t fixedEpoch = 0;
  int fixedUtcOffset = 0;
  std::int64_t offset = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

std::int64_t SystemEpoch() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int SystemUtcOffset(std::int64_t epoch) {
  const std::time_t t = static_cast<std::time_t>(epoch);
  std::tm local{};
  // When the local time cannot be worked out, local time equals UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

std::int64_t EpochSeconds() {
  const ClockState& s = State();
  return s.fixed ? s.fixedEpoch : SystemEpoch() + s.offset;
}

DateTime UtcNow() { return DateTimeFromEpoch(EpochSeconds(), 0); }

DateTime Now() {
  const std::int64_t epoch = EpochSeconds();
  // Looked up for the shifted instant, so daylight saving follows the date shown. After
  // SetFixed(1000, 3600), UtcNow gives 00:16:40 and Now 01:16:40.
  const int offset = State().fixed ? State().fixedUtcOffset : SystemUtcOffset(epoch);
  return DateTimeFromEpoch(epoch, offset);
}

void SetFixed(std::int64_t epochSeconds, int utcOffsetSeconds) {
  State() = ClockState{true, epochSeconds, utcOffsetSeconds, 0};
}

void SetOffset(std::int64_t seconds) { State() = ClockState{false, 0, 0, seconds}; }

void Advance(std::int64_t seconds) {
  ClockState& s = State();
  if (s.fixed)
    s.fixedEpoch += seconds;
  else
    s.offset += seconds;
}

void UseSystem() { State() = ClockState{}; }

}  // namespace platform::Clock
