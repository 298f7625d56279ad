#pragma once
// How long each forced interstitial waits after the last advert (TheManager::noAdTime, seconds of
// game time). The gate itself is the caller's: advert removal not bought and noAdTime above its
// threshold.
#include "core/Prelude.h"

namespace game::advert_clock {

// City start, resume from the pause menu, a challenge left, cancelled or continued into free roam.
inline constexpr float kLeaveSeconds = 20;
// Retry offline, retry or leave online, a garage entry other than the first of the process.
inline constexpr float kRetrySeconds = 60;
inline constexpr float kGarageEntrySeconds = 60;
// The in-game advert offer.
inline constexpr float kInGameOfferSeconds = 120;

}  // namespace game::advert_clock
