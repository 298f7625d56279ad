// The twenty-minute spacing of pre-tuned offers and the stored time's text forms.
#include <gtest/gtest.h>

#include "garage/OfferTimer.h"
#include "platform/app/DateTime.h"

namespace game::tests {

namespace {
// Checks which verdict a stored time gives for the next offer, and how that time is written and
// read back. Both tests measure from one fixed moment, so no result depends on the machine's
// clock. At turns seconds into the stored text, so most verdicts are reached through the same text
// form that the second test checks.
const std::int64_t kNow = *EpochFromUtc(2026, 12, 29, 10, 46, 12);
std::optional<std::string> At(std::int64_t seconds) { return OfferTimeText(seconds); }
}  // namespace

TEST(OfferTimerTest, OneOfferEveryTwentyMinutesWhileThePreTunedVersionIsNotBought) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool bought;
    OfferCheck expected;
  } cases[] = {
      {"no time yet", std::nullopt, false, OfferCheck::FirstCheck},
      {"no time yet, bought", std::nullopt, true, OfferCheck::FirstCheck},
      {"19 min 59 s", At(kNow - 1199), false, OfferCheck::TooSoon},
      {"20 min exactly", At(kNow - 1200), false, OfferCheck::Offer},
      {"a day", At(kNow - 86400), false, OfferCheck::Offer},
      {"bought: never", At(kNow - 86400), true, OfferCheck::TooSoon},
      {"unreadable", std::string("yesterday"), false, OfferCheck::FirstCheck},
      {"empty", std::string(), false, OfferCheck::FirstCheck},
      {"from the future", At(kNow + 60), false, OfferCheck::FirstCheck},
      {"old device format", std::string("12/29/2026 10:26:12 AM"), false, OfferCheck::Offer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit is inclusive: 1199 s is too soon and 1200 s is an offer. A missing, unreadable or
    // future time gives FirstCheck, and a missing one does so even when bought is true.
    EXPECT_EQ(CheckOfferTime(c.stored, kNow, c.bought), c.expected);
  }
}

TEST(OfferTimerTest, TheStoredFormIsInvariantAndTheOlderDeviceFormsStillRead) {
  EXPECT_EQ(OfferTimeText(kNow), "2026-12-29 10:46:12");
  struct Case {
    const char* text;
    std::optional<std::int64_t> read;
  } cases[] = {
      {"2026-12-29 10:46:12", kNow},
      {"12/29/2026 10:46:12 AM", kNow},
      {"12/29/2026 12:05:00 AM", *EpochFromUtc(2026, 12, 29, 0, 5, 0)},
      {"12/29/2026 12:05:00 PM", *EpochFromUtc(2026, 12, 29, 12, 5, 0)},
      {"1/2/2027 1:02:03 PM", *EpochFromUtc(2027, 1, 2, 13, 2, 3)},
      {"29.12.2026 10:46:12", kNow},
      {"12/29/2026 13:00:00 PM", std::nullopt},
      {"02/30/2026 10:00:00 AM", std::nullopt},
      {"2026-12-29 10:46:12 trailing", std::nullopt},
      {"2026-12-29", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Twelve is the special hour: 12:05 AM reads as 00:05 and 12:05 PM as 12:05. Text left over
    // after a full time makes the whole reading fail.
    EXPECT_EQ(ParseOfferTime(c.text), c.read);
  }
}

}  // namespace game::tests
