#pragma once
// A calendar date and time of day, with the instant it names. Conversions are our own (proleptic
// Gregorian, no time-zone database) so results never depend on the machine's locale or zone.
#include <cstdint>
#include <optional>

namespace platform {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t epochSeconds = 0;  // the instant, seconds since 1970-01-01 00:00:00 UTC
  int utcOffsetSeconds = 0;       // local time minus UTC; 0 for a UTC reading

  bool operator==(const DateTime&) const = default;
};

// The calendar reading of `epochSeconds` at the given offset from UTC.
DateTime DateTimeFromEpoch(std::int64_t epochSeconds, int utcOffsetSeconds = 0);

// Seconds since the epoch of a UTC calendar time; nullopt when a field is out of range
// (month 13, 31 April, 29 February of a common year, hour 24, ...).
std::optional<std::int64_t> EpochFromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0);

}  // namespace platform
