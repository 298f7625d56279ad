/*
 * Decides whether the stored time is old enough for another car offer, and converts that time to
 * and from text. CheckOfferTime parses the stored text with ParseOfferTime and subtracts it from
 * the present time, both in local seconds. Text that cannot be parsed is handled like an absent
 * one.
 */
#include "garage/OfferTimer.h"

#include <cstdio>

#include "platform/app/DateTime.h"

namespace game {

OfferCheck CheckOfferTime(const std::optional<std::string>& stored, std::int64_t now,
                          bool offerBought) {
  if (!stored) return OfferCheck::FirstCheck;
  const std::optional<std::int64_t> then = ParseOfferTime(*stored);
  // A time in the future would give a negative difference and hold offers back until the clock
  // passed it.
  if (!then || *then > now) return OfferCheck::FirstCheck;
  // The limit is inclusive: 1200 seconds after the stored time qualifies, 1199 does not.
  if (now - *then >= kOfferIntervalSeconds && !offerBought) return OfferCheck::Offer;
  return OfferCheck::TooSoon;
}

std::string OfferTimeText(std::int64_t localSeconds) {
  const DateTime t = DateTimeFromEpoch(localSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

namespace {

// sscanf with the whole text consumed.
template <class... Out>
bool ScanAll(const std::string& text, const char* format, Out*... out) {
  int used = -1;
  // sscanf does not count %n in its result. It stores the characters read, so trailing text leaves
  // used short of the size, and a scan that stops early leaves it at -1.
  const std::string withEnd = std::string(format) + "%n";
  return std::sscanf(text.c_str(), withEnd.c_str(), out..., &used) ==
             static_cast<int>(sizeof...(Out)) &&
         used == static_cast<int>(text.size());
}

}  // namespace

std::optional<std::int64_t> ParseOfferTime(std::string_view view) {
  const std::string text(view);
  int y, mo, d, h, mi, s;
  if (ScanAll(text, "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s))
    return EpochFromUtc(y, mo, d, h, mi, s);
  char half[3] = {};
  if (ScanAll(text, "%2d/%2d/%4d %2d:%2d:%2d %2[AMP]", &mo, &d, &y, &h, &mi, &s, half)) {
    const std::string_view meridiem(half);
    if (h < 1 || h > 12 || (meridiem != "AM" && meridiem != "PM")) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon shift: 12 AM gives 0, 12 PM gives 12 and
    // 1 PM gives 13.
    h = h % 12 + (meridiem == "PM" ? 12 : 0);
    return EpochFromUtc(y, mo, d, h, mi, s);
  }
  if (ScanAll(text, "%2d.%2d.%4d %2d:%2d:%2d", &d, &mo, &y, &h, &mi, &s))
    return EpochFromUtc(y, mo, d, h, mi, s);
  return std::nullopt;
}

}  // namespace game
