// The seven-day calendar on the web time of a local server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/net/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "services/DailyRewards.h"
#include "services/JsonController.h"
#include "services/StoredDateTime.h"
#include "tests/platform/net/TestHttpServer.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kWeekStart = 1798502400;  // 2026-12-29 00:00 UTC on the service's clock

// Plays the calendar against a local server standing in for the web time host. A test serves a
// time, calls Visit to spawn a calendar that asks for it, then reads the calendar and the saved
// keys. Saved days carry over between visits, so a week is played as a row of visits.
class DailyRewardsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Settings::Set(SettingKey::WebTimeHost, "http://127.0.0.1:" + std::to_string(server.port()));
  }
  void TearDown() override {
    // Requests are stopped while the server still exists, since the fixture's members are
    // destroyed after TearDown.
    Http::Shutdown();
    ServicesTest::TearDown();
  }
  void ServeTime(const std::string& body, int status = 200) {
    platform::test::CannedResponse r;
    r.status = status;
    r.body = body;
    server.Route(JsonController::kWebTimePath, r);
  }
  // Serves a time counted in hours from kWeekStart. For 25 the text is "2026-12-30 01:00:00"; the
  // blank at index 10 becomes T and a Z is added. Negative hours give a time before the week.
  void ServeHours(double hours) {
    const std::int64_t at = kWeekStart + std::int64_t(hours * 3600);
    std::string iso = DateText(at);
    iso[10] = 'T';
    ServeTime(R"({"currentDateTime":")" + iso + R"(Z"})");
  }
  // Children are created in day order, so a child's index equals its day. Takeable depends on
  // that.
  static Ref<GameObject> Row(const char* name) {
    auto row = GameObject::Create(name);
    for (int n = 0; n < DailyRewards::kDays; ++n)
      GameObject::Create(std::to_string(n), row->transform());
    return row;
  }
  // A garage visit: a fresh calendar that checks once the web time has come.
  Ref<DailyRewards> Visit() {
    // The old calendar goes first, with a frame to finish its removal, so two calendars never
    // check at once.
    if (calendar) {
      Destroy(calendar->gameObject().self());
      Runtime::RunFrames(1);
    }
    // Counted before the spawn, so the loop below waits for this visit's request and not an
    // earlier one.
    const int served = server.served();
    calendar = Spawn<DailyRewards>("Calendar");
    // One entry for each day from 0 to 6: the first six are cash, the last is 25 diamonds.
    calendar->rewards = {1000, 2000, 3000, 4000, 5000, 6000, 25};
    calendar->takeParent = Row("Take");
    calendar->doneParent = Row("Done");
    calendar->nextDayParent = Row("NextDay");
    calendar->dailyRewardsButton = GameObject::Create("DailyButton");
    calendar->dailyRewardsButton->SetActive(false);
    calendar->successParent = GameObject::Create("Success");
    calendar->successParent->SetActive(false);
    calendar->successCashView = GameObject::Create("CashView");
    calendar->successDiamondView = GameObject::Create("DiamondView");
    calendar->successDiamondLabel = GameObject::Create("DiamondLabel")->AddComponent<Label>();
    // Both loops share one five second limit. The first steps frames until the request reaches the
    // server, the second waits for the transfer to end. After a timeout Visit still returns, and
    // the test's own checks fail.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (server.served() == served && std::chrono::steady_clock::now() < end) {
      Runtime::Step(1.0f / 60);
      std::this_thread::sleep_for(1ms);
    }
    while (Http::InFlight() > 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(1ms);
    }
    // The finished answer is handled in these frames, so tests may read the calendar as soon as
    // Visit returns.
    Runtime::RunFrames(2);
    return calendar;
  }
  bool Takeable(int day) const {
    return calendar->takeParent->transform().GetChild(day)->gameObject().activeSelf();
  }
  void Take(int day) { calendar->TakeRewardOfDay(std::to_string(day)); }

  platform::test::TestHttpServer server;
  Ref<DailyRewards> calendar;
};

TEST_F(DailyRewardsTest, AWeekOfVisits) {
  ServeHours(0);
  Visit();
  EXPECT_EQ(Saved::Get(keys::lastDateTime), DateText(kWeekStart)) << "the first week starts";
  EXPECT_TRUE(calendar->canTakeReward);
  EXPECT_TRUE(calendar->dailyRewardsButton->activeSelf());
  EXPECT_TRUE(Takeable(0));
  Take(0);
  EXPECT_EQ(Saved::Get(keys::Cash), 1000);
  EXPECT_FALSE(calendar->dailyRewardsButton->activeSelf());
  EXPECT_TRUE(calendar->successParent->activeSelf());

  // 23 / 24 gives day 0, whose reward is already taken; 25 / 24 gives day 1, which is open.
  struct Step {
    double hours;
    int day;
    bool takeable;
  } steps[] = {{23, 0, false}, {25, 1, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hours);
    ServeHours(s.hours);
    Visit();
    EXPECT_EQ(calendar->currentDay, s.day);
    EXPECT_EQ(calendar->canTakeReward, s.takeable);
    EXPECT_EQ(Takeable(s.day), s.takeable);
    EXPECT_EQ(calendar->dailyRewardsButton->activeSelf(), s.takeable);
  }
  // Day 1 not taken; 49 hours after the start the week begins again from now.
  ServeHours(49);
  // 49 / 24 gives day 2, one past the unclaimed day 1. The restart also clears the claim of day 0,
  // so that reward can be taken again.
  Visit();
  EXPECT_EQ(calendar->currentDay, 0);
  EXPECT_EQ(Saved::Get(keys::lastDateTime), DateText(kWeekStart + 49 * 3600));
  for (int n = 0; n < DailyRewards::kDays; ++n) EXPECT_EQ(Saved::Get(keys::DayReward(n)), 0);
  EXPECT_TRUE(Takeable(0));
}

TEST_F(DailyRewardsTest, DaySixPaysDiamondsAndDaySevenStartsAgain) {
  Saved::Set(keys::lastDateTime, DateText(kWeekStart));
  // Days 0 to 5 are marked as taken, because a gap would restart the week before day 6. The visit
  // comes at hour 145, and 145 / 24 is 6.
  for (int n = 0; n < 6; ++n) Saved::Set(keys::DayReward(n), 1);
  ServeHours(6 * 24 + 1);
  Visit();
  ASSERT_EQ(calendar->currentDay, 6);
  Take(6);
  EXPECT_EQ(Saved::Get(keys::Diamond), 25);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_TRUE(calendar->successDiamondView->activeSelf());
  EXPECT_FALSE(calendar->successCashView->activeSelf());
  EXPECT_EQ(calendar->successDiamondLabel->text, "25");

  // 170 / 24 is 7, beyond the last day, so a new week begins and the claims are cleared.
  ServeHours(7 * 24 + 2);
  Visit();
  EXPECT_EQ(calendar->currentDay, 0);
  EXPECT_TRUE(Takeable(0));
  EXPECT_EQ(Saved::Get(keys::DayReward(6)), 0);
}

TEST_F(DailyRewardsTest, OnlyTodaysUntakenRewardPays) {
  ServeHours(0);
  Visit();
  // "1" and "6" are real days but not today, "7" and "-1" lie outside the week, and the last two
  // are not numbers.
  for (const char* day : {"1", "6", "7", "-1", "x", ""}) calendar->TakeRewardOfDay(day);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  Take(0);
  Take(0);  // a second press of a button already hidden
  EXPECT_EQ(Saved::Get(keys::Cash), 1000);
}

TEST_F(DailyRewardsTest, WithoutTheServicesTimeNothingChanges) {
  // A known start is saved first, so a failed check that restarted the week would show as a
  // changed date.
  Saved::Set(keys::lastDateTime, DateText(kWeekStart));
  struct Case {
    const char* body;
    int status;
  } cases[] = {{"down", 503}, {R"({"utcOffset":"00:00"})", 200}, {"not json", 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ServeTime(c.body, c.status);
    Visit();
    EXPECT_FALSE(calendar->canTakeReward);
    EXPECT_FALSE(calendar->dailyRewardsButton->activeSelf());
    EXPECT_EQ(Saved::Get(keys::lastDateTime), DateText(kWeekStart));
  }
}

TEST_F(DailyRewardsTest, AServiceClockBehindTheWeeksStartCountsAsDayZero) {
  Saved::Set(keys::lastDateTime, DateText(kWeekStart));
  Saved::Set(keys::DayReward(0), 1);
  // 30 hours before the start would be a negative day. It is held at day 0, whose claim still
  // counts, so nothing can be taken.
  ServeHours(-30);
  Visit();
  EXPECT_EQ(calendar->currentDay, 0);
  EXPECT_FALSE(calendar->canTakeReward);
  EXPECT_EQ(Saved::Get(keys::DayReward(0)), 1) << "the week is not thrown away";
}

}  // namespace
}  // namespace game::tests
