#pragma once
// Wall-clock time for the game (daily rewards, offer timers, web-time fallback). Tests inject a
// fixed instant or shift the real clock; nothing else in the platform reads the system clock for
// dates.
#include <cstdint>

#include "platform/app/DateTime.h"

namespace platform::Clock {

DateTime Now();     // local time
DateTime UtcNow();  // UTC
std::int64_t EpochSeconds();

// Time stands still at `epochSeconds` (UTC); local time is that plus `utcOffsetSeconds`.
void SetFixed(std::int64_t epochSeconds, int utcOffsetSeconds = 0);
// The real clock moved by `seconds` (local offset still from the machine).
void SetOffset(std::int64_t seconds);
// Moves a fixed clock forward, or adds to the offset of a shifted one.
void Advance(std::int64_t seconds);
// Back to the machine's clock.
void UseSystem();

}  // namespace platform::Clock
