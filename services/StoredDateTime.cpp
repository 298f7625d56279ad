/*
 * Turns epoch seconds into fixed-width date text and reads such text back by hand, with no locale
 * involved. Both parsers walk the text with one cursor, `at`, which the small readers advance past
 * what they accept. They share DateAndMinute for the part up to the minutes, then differ in what
 * may follow. Text left over after the last expected piece makes the whole parse fail.
 */
#include "services/StoredDateTime.h"

#include <cctype>
#include <cstdio>

#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"

namespace game {
namespace {

// Reads exactly `count` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t& at, int count) {
  // Tested before any character is read, so text that is too short gives nothing instead of an
  // access past its end.
  if (at + std::size_t(count) > text.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[at + std::size_t(i)];
    // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The cursor moves only on success; after a failure it still stands at the first digit position.
  at += std::size_t(count);
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

struct DateAndTime {
  int year, month, day, hour, minute;
};

// "YYYY-MM-DD", one of `separators`, "hh:mm".
std::optional<DateAndTime> DateAndMinute(std::string_view text, std::size_t& at,
                                         std::string_view separators) {
  const auto y = Digits(text, at, 4);
  if (!y || !Expect(text, at, '-')) return std::nullopt;
  const auto mo = Digits(text, at, 2);
  if (!mo || !Expect(text, at, '-')) return std::nullopt;
  const auto d = Digits(text, at, 2);
  // The size test must come before text[at], since the text may end right after the day.
  if (!d || at >= text.size() || separators.find(text[at]) == std::string_view::npos)
    return std::nullopt;
  ++at;
  const auto h = Digits(text, at, 2);
  if (!h || !Expect(text, at, ':')) return std::nullopt;
  const auto mi = Digits(text, at, 2);
  if (!mi) return std::nullopt;
  return DateAndTime{*y, *mo, *d, *h, *mi};
}

}  // namespace

std::string DateText(std::int64_t seconds) {
  const platform::DateTime t = platform::DateTimeFromEpoch(seconds);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<std::int64_t> ParseDateText(std::string_view text) {
  std::size_t at = 0;
  const auto t = DateAndMinute(text, at, " ");
  if (!t || !Expect(text, at, ':')) return std::nullopt;
  const auto s = Digits(text, at, 2);
  if (!s || at != text.size()) return std::nullopt;
  // Digits checks the form, not the range, so a month of 13 gets this far and the outcome is up to
  // EpochFromUtc.
  return platform::EpochFromUtc(t->year, t->month, t->day, t->hour, t->minute, *s);
}

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
  std::size_t at = 0;
  const auto t = DateAndMinute(text, at, "T ");
  if (!t) return std::nullopt;
  int second = 0;
  // Seconds are optional: "10:45Z" skips this block and keeps second at 0.
  if (Expect(text, at, ':')) {
    const auto s = Digits(text, at, 2);
    if (!s) return std::nullopt;
    second = *s;
    if (Expect(text, at, '.')) {  // a fraction of a second is dropped
      const std::size_t from = at;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      if (at == from) return std::nullopt;
    }
  }
  int offset = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at++] == '-' ? -1 : 1;
    const auto oh = Digits(text, at, 2);
    if (!oh) return std::nullopt;
    // The result is ignored because the colon is optional: "+01:00" and "+0100" both give 3600.
    // "+01" alone fails, as the minutes are required.
    Expect(text, at, ':');
    const auto om = Digits(text, at, 2);
    if (!om || *oh > 23 || *om > 59) return std::nullopt;
    offset = sign * (*oh * 3600 + *om * 60);
  } else {
    Expect(text, at, 'Z');
  }
  if (at != text.size()) return std::nullopt;
  const auto seconds =
      platform::EpochFromUtc(t->year, t->month, t->day, t->hour, t->minute, second);
  if (!seconds) return std::nullopt;
  // Local time is ahead of UTC for a positive offset, so it is subtracted: 10:45:12+01:00 becomes
  // 09:45:12 UTC.
  return *seconds - offset;
}

std::int64_t LocalNow() {
  const platform::DateTime now = platform::Clock::Now();
  // The sum is a shifted count, not a true instant; comparing it with a ParseIsoUtc result is off
  // by the zone offset.
  return now.epochSeconds + now.utcOffsetSeconds;
}

}  // namespace game
