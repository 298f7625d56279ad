#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/runtime/Runtime.h"
#include "services/AnalyticsManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class AnalyticsManagerTest : public ServicesTest {
 protected:
  Ref<AnalyticsManager> StartManager() {
    auto m = Spawn<AnalyticsManager>("Analytics");
    Runtime::RunFrames(1);
    m->services().journal->Clear();
    return m;
  }
  // The last record one service got.
  const AnalyticsRecord* Last(AnalyticsManager& m, AnalyticsServiceKind service) {
    const auto& records = m.services().journal->Records();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
      if (it->service == service) return &*it;
    return nullptr;
  }
  static std::string Param(const AnalyticsRecord& r, const std::string& name) {
    for (const auto& [n, v] : r.params)
      if (n == name) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        return "<not text>";
      }
    return "<absent>";
  }
};

TEST_F(AnalyticsManagerTest, FirstStartDatesTheDayCount) {
  auto m = StartManager();
  ASSERT_TRUE(Saved::Has(keys::DateInitialized));
  EXPECT_EQ(m->DayText(), "0");
  Clock::Advance(12 * 3600 - 1);
  EXPECT_EQ(m->DayText(), "0");
  Clock::Advance(1 + 3600);  // 13 hours
  EXPECT_EQ(m->DayText(), "1");
  Clock::SetFixed(kStart + 36 * 3600);
  EXPECT_EQ(m->DayText(), "2");
}

TEST_F(AnalyticsManagerTest, StoredFirstStartIsKept) {
  Saved::Set(keys::DateInitialized,
             AnalyticsManager::DateText(AnalyticsManager::LocalNow() - 3 * 86400));
  const std::string stored = Saved::Get(keys::DateInitialized);
  auto m = StartManager();
  EXPECT_EQ(m->DayText(), "3");
  EXPECT_EQ(Saved::Get(keys::DateInitialized), stored);
}

TEST_F(AnalyticsManagerTest, ASecondManagerRemovesItself) {
  auto first = StartManager();
  auto second = Spawn<AnalyticsManager>("Analytics2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AnalyticsManager::Instance, first);
}

TEST_F(AnalyticsManagerTest, SecondsText) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{45.4, "045"}, {75, "075"},     {75.4, "075"},         {0.5, "001"},
               {999, "999"},  {1234, "1,234"}, {1234567, "1,234,567"}};
  for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::SecondsText(c.seconds), c.text);
}

TEST_F(AnalyticsManagerTest, ChallengeTimesAndResults) {
  auto m = StartManager();
  m->EventStarted("TimeTrial", "3");
  EXPECT_TRUE(Log::Contains("Analytics EventStarted eventType:TimeTrial eventNo:3"));
  Clock::Advance(75);
  m->EventCompleted("TimeTrial", "3", true);
  const AnalyticsRecord* logged = Last(*m, AnalyticsServiceKind::EventLogger);
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged->event, "EventCompleted");
  EXPECT_EQ(Param(*logged, "succes"), "True");
  EXPECT_EQ(Param(*logged, "TimeSeconds"), "075");
  const AnalyticsRecord* custom = Last(*m, AnalyticsServiceKind::CustomEvents);
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->event, "EventCompleted");
  EXPECT_EQ(Param(*custom, "TimeSeconds"), "<absent>");
}

TEST_F(AnalyticsManagerTest, FailuresGoToAllThreeServices) {
  auto m = StartManager();
  m->EventFailed("Jump", "2", "140");
  for (auto service : {AnalyticsServiceKind::EventLogger, AnalyticsServiceKind::Attribution,
                       AnalyticsServiceKind::CustomEvents}) {
    const AnalyticsRecord* r = Last(*m, service);
    ASSERT_TRUE(r) << int(service);
    EXPECT_EQ(r->event, service == AnalyticsServiceKind::Attribution ? "Progress" : "EventFailed");
    EXPECT_EQ(Param(*r, "checkPoint"), "140");
    EXPECT_EQ(Param(*r, "succes"), "false");
  }
}

TEST_F(AnalyticsManagerTest, InterstitialRequestSendsOneParameterWhateverThePlace) {
  auto m = StartManager();
  m->InterstitialRequest("gamePlayManager");
  const AnalyticsRecord* r = Last(*m, AnalyticsServiceKind::EventLogger);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->params.size(), 1u);
  EXPECT_EQ(Param(*r, "interstitialRequest"), "True");
  EXPECT_TRUE(Log::Contains("Analytics InterstitialRequest where:gamePlayManager"));
}

TEST_F(AnalyticsManagerTest, FreeroamExitSendsWholeMinutesAndStopsTheCounter) {
  auto m = StartManager();
  m->freeroamActivate = true;
  m->freeroamTimer = 120;
  m->FreeroamExit("backToGarageButton");
  const AnalyticsRecord* r = Last(*m, AnalyticsServiceKind::EventLogger);
  ASSERT_TRUE(r);
  EXPECT_EQ(Param(*r, "time"), "2");
  EXPECT_EQ(Param(*r, "where"), "backToGarageButton");
  EXPECT_EQ(Param(*r, "day"), "0");
  EXPECT_FALSE(m->freeroamActivate);
}

}  // namespace
}  // namespace game::tests
