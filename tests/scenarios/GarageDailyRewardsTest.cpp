// The garage's daily calendar on a local time service: the first visit offers day 0, its button
// pays the scene's day-0 reward once, and the daily button hides until the next day.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/input/WidgetPress.h"
#include "platform/net/Http.h"
#include "services/DailyRewards.h"
#include "services/JsonController.h"
#include "tests/platform/net/TestHttpServer.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

using namespace std::chrono_literals;

class GarageDailyRewardsTest : public GarageWorld {
 protected:
  static constexpr const char* kCalendar = "UI Root/ScreenRatioPivot/DailyRewardsParent/Calendar/";

  void SetUp() override {
    GarageWorld::SetUp();
    Settings::Reset();
    platform::test::CannedResponse time;
    time.body = R"({"currentDateTime":"2026-12-29T10:00Z"})";
    server.Route(JsonController::kWebTimePath, time);
    // Written after Settings::Reset(), which would drop it.
    Settings::Set(SettingKey::WebTimeHost, "http://127.0.0.1:" + std::to_string(server.port()));
    WriteContent({{"010"}});
  }
  void TearDown() override {
    // Shut down while `server` still exists: the fixture's members are destroyed only after
    // TearDown.
    Http::Shutdown();
    GarageWorld::TearDown();
  }

  platform::test::TestHttpServer server;
};

TEST_F(GarageDailyRewardsTest, TheFirstVisitPaysDayZeroOnce) {
  MainGarageManager& garage = Open();
  // The answer crosses a real socket, so the wait is bounded by wall time, not game time. On a
  // timeout the loop simply ends, and the check of the stored time below reports it.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!Saved::Has(keys::lastDateTime) && std::chrono::steady_clock::now() < end) {
    Runtime::Step(kFrame);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(DailyRewards::Instance);
  // The served "2026-12-29T10:00Z" has no seconds; they are stored as 00.
  EXPECT_EQ(Saved::Get(keys::lastDateTime), "2026-12-29 10:00:00");
  auto dailyButton = DailyRewards::Instance->dailyRewardsButton;
  ASSERT_TRUE(dailyButton);
  EXPECT_TRUE(dailyButton->activeSelf());
  ASSERT_TRUE(WidgetPress::Send("UI Root/ScreenRatioPivot/TopLeftButtons/DailyRewardsButton",
                                WidgetAction::Click))
      << WidgetPress::lastFailure();
  ASSERT_TRUE(garage.dailyRewardsParent->activeInHierarchy()) << "the time is known: it opens";
  Runtime::RunSeconds(0.6f, kFrame);  // the calendar fades in
  ASSERT_TRUE(WidgetPress::Send(std::string(kCalendar) + "Take/0", WidgetAction::Click));
  // An exact match, not a difference: the wallet is empty before the press.
  EXPECT_EQ(Saved::Get(keys::Cash), DailyRewards::Instance->rewards[0]);
  EXPECT_EQ(Saved::Get(keys::DayReward(0)), 1);
  EXPECT_TRUE(DailyRewards::Instance->successParent->activeSelf());
  EXPECT_FALSE(dailyButton->activeSelf());
  EXPECT_FALSE(WidgetPress::Send(std::string(kCalendar) + "Take/0", WidgetAction::Click))
      << "today's button is gone once taken";
}

}  // namespace game::tests
