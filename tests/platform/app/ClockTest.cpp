/*
 * Checks the conversion between epoch seconds and calendar fields in both directions, then the
 * clock built on it. The clock can be fixed, shifted by an offset or left on system time, and that
 * choice is shared by the whole process, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"

namespace platform {
namespace {

struct CivilCase {
  std::int64_t epoch;
  int year, month, day, hour, minute, second;
};

TEST(DateTimeTest, EpochAndCalendarAgree) {
  // Among the cases are a negative time, one second before the epoch, and 29 February 2000, a leap
  // day because 2000 divides by 400.
  const CivilCase cases[] = {
      {0, 1970, 1, 1, 0, 0, 0},
      {-1, 1969, 12, 31, 23, 59, 59},
      {951782400, 2000, 2, 29, 0, 0, 0},
      {1709633700, 2024, 3, 5, 10, 15, 0},
      {4102444799, 2099, 12, 31, 23, 59, 59},
  };
  for (const CivilCase& c : cases) {
    SCOPED_TRACE(c.epoch);
    const DateTime t = DateTimeFromEpoch(c.epoch);
    EXPECT_EQ(t, (DateTime{c.year, c.month, c.day, c.hour, c.minute, c.second, c.epoch, 0}));
    EXPECT_EQ(EpochFromUtc(c.year, c.month, c.day, c.hour, c.minute, c.second), c.epoch);
  }
  // Every day of four years, leap day included, reads back to itself.
  for (std::int64_t day = 0; day < 4 * 366; ++day) {
    // Counts days from the start of 2020, each at 01:02:03 (3723 s). The 1464 steps cover the 1461
    // days up to the end of 2023 and three more.
    const DateTime t = DateTimeFromEpoch(1577836800 + day * 86400 + 3723);
    ASSERT_EQ(EpochFromUtc(t.year, t.month, t.day, t.hour, t.minute, t.second), t.epochSeconds);
  }
}

TEST(DateTimeTest, OutOfRangeFieldsAreRejected) {
  // The result is an optional, so these lines check whether there is a value, not whether the
  // epoch is nonzero.
  EXPECT_FALSE(EpochFromUtc(2023, 2, 29));
  EXPECT_TRUE(EpochFromUtc(2024, 2, 29));
  // 1900 divides by 100 but not by 400, so it has no leap day.
  EXPECT_FALSE(EpochFromUtc(1900, 2, 29));
  EXPECT_FALSE(EpochFromUtc(2024, 4, 31));
  EXPECT_FALSE(EpochFromUtc(2024, 13, 1));
  EXPECT_FALSE(EpochFromUtc(2024, 0, 1));
  EXPECT_FALSE(EpochFromUtc(2024, 1, 1, 24, 0, 0));
  EXPECT_FALSE(EpochFromUtc(2024, 1, 1, 0, 60, 0));
  EXPECT_FALSE(EpochFromUtc(2024, 1, 1, 0, 0, -1));
}

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, FixedTimeGivesUtcAndLocalReadings) {
  const std::int64_t epoch = *EpochFromUtc(2024, 12, 31, 22, 30, 5);
  Clock::SetFixed(epoch, 2 * 3600);
  EXPECT_EQ(Clock::EpochSeconds(), epoch);
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2024, 12, 31, 22, 30, 5, epoch, 0}));
  // Local is two hours ahead: past midnight, into the new year; same instant.
  EXPECT_EQ(Clock::Now(), (DateTime{2025, 1, 1, 0, 30, 5, epoch, 7200}));

  // 22:30:05 plus three hours is 01:30:05 UTC on 1 January; a fixed clock moves only when told to.
  Clock::Advance(3 * 3600);
  EXPECT_EQ(Clock::UtcNow().hour, 1);
  EXPECT_EQ(Clock::UtcNow().day, 1);
}

TEST_F(ClockTest, OffsetShiftsTheRealClock) {
  const std::int64_t real = Clock::EpochSeconds();
  Clock::SetOffset(86400);
  // The real clock keeps running between the two readings, hence the tolerance of five seconds.
  EXPECT_NEAR(static_cast<double>(Clock::EpochSeconds() - real), 86400.0, 5.0);
  // Advance adds to the offset in force: 86400 - 3600 = 82800.
  Clock::Advance(-3600);
  EXPECT_NEAR(static_cast<double>(Clock::EpochSeconds() - real), 82800.0, 5.0);
  EXPECT_EQ(Clock::Now().epochSeconds, Clock::UtcNow().epochSeconds);
  Clock::UseSystem();
  EXPECT_NEAR(static_cast<double>(Clock::EpochSeconds() - real), 0.0, 5.0);
}

}  // namespace
}  // namespace platform
