#pragma once
// The rule that spaces out the pre-tuned car offers of the drive and online buttons: at most one
// offer every 20 minutes, timed by the stored "offerTime" (a local date and time as text).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game {

enum class OfferCheck {
  FirstCheck,  // no readable time yet (or one from the future): store now, offer nothing
  TooSoon,     // under 20 minutes, or the pre-tuned version is bought: nothing changes
  Offer,       // count the offer, store now and show it
};

inline constexpr std::int64_t kOfferIntervalSeconds = 1200;

// `stored` is "offerTime" (nothing when absent); `now` local seconds since the epoch.
OfferCheck CheckOfferTime(const std::optional<std::string>& stored, std::int64_t now,
                          bool offerBought);

// Written as "2026-12-29 10:46:12", whatever the device's language.
std::string OfferTimeText(std::int64_t localSeconds);
// That form, and the older device-culture forms "12/29/2026 10:46:12 AM" and
// "29.12.2026 10:46:12"; nothing for any other text.
std::optional<std::int64_t> ParseOfferTime(std::string_view text);

}  // namespace game
