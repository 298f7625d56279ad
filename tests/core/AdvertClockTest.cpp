/*
 * Checks InterstitialGateOpen with plain numbers: whether adverts were removed, the seconds since
 * the last one, and the threshold of the exit being taken.
 */
#include <gtest/gtest.h>

#include "core/AdvertClock.h"
#include "core/InterstitialGate.h"

namespace game::tests {
namespace {

// Leaving a challenge waits 20 s, retrying 60 s.
TEST(AdvertClockTest, LeaveAndRetryWaitDifferentTimes) {
  // The same 45 seconds open the leave gate but not the retry gate. Exactly 20 is still closed for
  // leaving, so the time must pass the threshold, not just reach it.
  struct Case {
    float threshold, noAdTime;
    bool open;
  } cases[] = {{advert_clock::kRetrySeconds, 45, false},
               {advert_clock::kLeaveSeconds, 45, true},
               {advert_clock::kLeaveSeconds, 20, false},
               {advert_clock::kRetrySeconds, 60.5f, true},
               {advert_clock::kInGameOfferSeconds, 100, false}};
  for (const Case& c : cases)
    EXPECT_EQ(InterstitialGateOpen(0, c.noAdTime, c.threshold), c.open)
        << c.threshold << " " << c.noAdTime;
  EXPECT_FALSE(InterstitialGateOpen(1, 500, advert_clock::kLeaveSeconds));  // adverts removed
}

}  // namespace
}  // namespace game::tests
