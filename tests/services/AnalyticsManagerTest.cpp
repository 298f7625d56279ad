/*
 * Checks which events the analytics manager sends to which service, and how it works out the day
 * count, elapsed seconds and free-roam minutes in them. Tests start a manager through
 * StartManager, move the fixed clock or run frames, call an operation and read the records back
 * from the journal. Two kinds of time are involved: day counts and event durations follow Clock,
 * while the free-roam counter advances with the frames that are run. Parameter order, spelling and
 * letter case are part of what is checked, since the large table compares whole records as text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/app/Application.h"
#include "platform/runtime/Runtime.h"
#include "services/AnalyticsManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class AnalyticsManagerTest : public ServicesTest {
 protected:
  // Runs one frame so the manager's set-up, which stores the first start date, is done, then
  // empties the journal so that tests see only the records they cause. The journal file, if there
  // is one, keeps the start-up lines.
  Ref<AnalyticsManager> StartManager() {
    auto m = Spawn<AnalyticsManager>("Analytics");
    Runtime::RunFrames(1);
    m->services().journal->Clear();
    return m;
  }
  // The last record one service got.
  const AnalyticsRecord* Last(AnalyticsManager& m, AnalyticsServiceKind service) {
    // Searches from the newest record back, as one operation may write to several services in
    // turn. The pointer returned leads into the journal's own list, so it has to be read before
    // the journal is cleared or written again.
    const auto& records = m.services().journal->Records();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
      if (it->service == service) return &*it;
    return nullptr;
  }
  // Returns a marker instead of failing, so a mismatch prints whether the parameter was missing or
  // held a number. Tests also use the absent marker to check that a parameter is not sent.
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
  // The day count is the elapsed time divided by 24 hours and rounded, not cut off. One second
  // short of 12 hours is still 0; the next step brings the total to 13 hours, or 0.54 days, which
  // gives 1; 36 hours is 1.5 days and gives 2.
  Clock::Advance(12 * 3600 - 1);
  EXPECT_EQ(m->DayText(), "0");
  Clock::Advance(1 + 3600);  // 13 hours
  EXPECT_EQ(m->DayText(), "1");
  Clock::SetFixed(kStart + 36 * 3600);
  EXPECT_EQ(m->DayText(), "2");
}

TEST_F(AnalyticsManagerTest, StoredFirstStartIsKept) {
  // A date three days back stands in for an earlier run. The manager must count from it and leave
  // the saved text exactly as it was, otherwise the day count would begin again at each start.
  Saved::Set(keys::DateInitialized,
             AnalyticsManager::DateText(AnalyticsManager::LocalNow() - 3 * 86400));
  const std::string stored = Saved::Get(keys::DateInitialized);
  auto m = StartManager();
  EXPECT_EQ(m->DayText(), "3");
  EXPECT_EQ(Saved::Get(keys::DateInitialized), stored);
}

// The first manager has already started and holds Instance, so the newcomer is destroyed within
// its first frame and its Ref turns false.
TEST_F(AnalyticsManagerTest, ASecondManagerRemovesItself) {
  auto first = StartManager();
  auto second = Spawn<AnalyticsManager>("Analytics2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AnalyticsManager::Instance, first);
}

// Seconds are rounded to a whole number with halves going up, padded with zeros to three digits,
// and grouped by commas from a thousand on: 0.5 gives 001, 45.4 gives 045 and 1234 gives 1,234.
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
  // EventStarted noted the time, so completing the event 75 s later reports 075. Only the event
  // logger gets that duration; the custom event goes out without it.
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

// The attribution service gets a failure under the general name Progress, while the other two get
// EventFailed. The result here is the lower-case text false, unlike the True and False that
// EventCompleted sends, so the two spellings must not be merged.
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

// The place appears only in the log line; the record carries the one fixed parameter whatever is
// passed in.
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
  // The timer holds seconds and the event sends minutes, so 120 is reported as 2. Setting the
  // fields directly avoids running the counter.
  m->freeroamTimer = 120;
  m->FreeroamExit("backToGarageButton");
  const AnalyticsRecord* r = Last(*m, AnalyticsServiceKind::EventLogger);
  ASSERT_TRUE(r);
  EXPECT_EQ(Param(*r, "time"), "2");
  EXPECT_EQ(Param(*r, "where"), "backToGarageButton");
  EXPECT_EQ(Param(*r, "day"), "0");
  EXPECT_FALSE(m->freeroamActivate);
}

// ---- Every operation to its services ------------------------------------------------------------

using Params = std::vector<std::pair<std::string, AnalyticsValue>>;
// One record an operation is expected to write. The order of params counts, because records are
// compared as JSON text.
struct Sent {
  AnalyticsServiceKind service;
  std::string event;
  Params params;
};
constexpr auto kLogger = AnalyticsServiceKind::EventLogger;
constexpr auto kAttribution = AnalyticsServiceKind::Attribution;
constexpr auto kCustom = AnalyticsServiceKind::CustomEvents;

// Turns a record into its journal line, so a single comparison covers the service, the event name
// and each parameter's name, type, value and position, and a failure prints both records in
// readable form.
std::string Describe(const AnalyticsRecord& r) { return AnalyticsJournal::ToJsonLine(r); }

TEST_F(AnalyticsManagerTest, EveryOperationSendsItsEventsInOrder) {
  using V = AnalyticsValue;
  // The manager starts and is called at the same clock time, so the day is 0 in each record that
  // has one.
  const V day = std::string("0");
  // An operation, the call that triggers it, and the records it must write in order. An empty list
  // is a check too: the operation must send nothing.
  struct Case {
    const char* operation;
    std::function<void(AnalyticsManager&)> call;
    std::vector<Sent> sent;  // attribution and runtime maps list their keys sorted
  };
  // Types matter as well as values: Upgraded sends its level 3 as text, while RealPlayer,
  // JoinedRoom and CountOfPlayers send whole numbers. EventCompleted goes to two services, but its
  // online form and EventFailed go to all three. A failure carries TimeSeconds to the logger only
  // when no checkpoint is given. The last seven operations, from SaveProfile to ExitGame, write no
  // record.
  const std::vector<Case> cases = {
      {"MarketButton", [](auto& m) { m.MarketButton(); }, {{kLogger, "market", {{"day", day}}}}},
      {"PremiumButton",
       [](auto& m) { m.PremiumButton("MainGarage"); },
       {{kLogger, "Premium", {{"day", day}, {"where", V("MainGarage")}}}}},
      {"Boughted",
       [](auto& m) { m.Boughted("040"); },
       {{kLogger, "Boughted", {{"day", day}, {"carID", V("040")}}}}},
      {"Upgraded",
       [](auto& m) { m.Upgraded("040", "turbo", 3, false); },
       {{kLogger,
         "upgraded",
         {{"day", day},
          {"carID", V("040")},
          {"upgradeType", V("turbo")},
          {"upgradeLevel", V("3")},
          {"succes", V("False")}}}}},
      {"Customizated",
       [](auto& m) { m.Customizated("040", "RIMS", true); },
       {{kLogger,
         "Customizated",
         {{"day", day},
          {"carID", V("040")},
          {"customizeType", V("RIMS")},
          {"succes", V("True")}}}}},
      {"DailyRewards",
       [](auto& m) { m.DailyRewards(); },
       {{kLogger, "DailyRewards", {{"day", day}}}}},
      {"GameStarted",
       [](auto& m) { m.GameStarted("freeMode"); },
       {{kLogger, "gameStarted", {{"gameMode", V("freeMode")}, {"day", day}}}}},
      {"EventStarted",
       [](auto& m) { m.EventStarted("Drift", "2"); },
       {{kLogger, "eventStarted", {{"eventType", V("Drift")}, {"eventNo", V("2")}, {"day", day}}}}},
      {"EventCompleted",
       [](auto& m) { m.EventCompleted("Drift", "2", false); },
       {{kLogger,
         "EventCompleted",
         {{"eventType", V("Drift")},
          {"eventNo", V("2")},
          {"succes", V("False")},
          {"TimeSeconds", V("000")}}},
        {kCustom,
         "EventCompleted",
         {{"eventNo", V("2")}, {"eventType", V("Drift")}, {"succes", V("False")}}}}},
      {"EventCompletedOnline",
       [](auto& m) { m.EventCompletedOnline("Race", "1", true); },
       {{kLogger,
         "EventCompletedOnline",
         {{"eventType", V("Race")}, {"eventNo", V("1")}, {"succes", V("True")}}},
        {kAttribution,
         "Progress",
         {{"eventNo", V("1")}, {"eventType", V("Race")}, {"succes", V("True")}}},
        {kCustom,
         "EventCompletedOnline",
         {{"eventNo", V("1")}, {"eventType", V("Race")}, {"succes", V("True")}}}}},
      {"EventFailed with a checkpoint",
       [](auto& m) { m.EventFailed("Jump", "4", "120"); },
       {{kLogger,
         "EventFailed",
         {{"eventType", V("Jump")},
          {"eventNo", V("4")},
          {"checkPoint", V("120")},
          {"succes", V("false")}}},
        {kAttribution,
         "Progress",
         {{"checkPoint", V("120")},
          {"eventNo", V("4")},
          {"eventType", V("Jump")},
          {"succes", V("false")}}},
        {kCustom,
         "EventFailed",
         {{"checkPoint", V("120")},
          {"eventNo", V("4")},
          {"eventType", V("Jump")},
          {"succes", V("false")}}}}},
      {"EventFailed without a checkpoint",
       [](auto& m) { m.EventFailed("Jump", "4"); },
       {{kLogger,
         "EventFailed",
         {{"eventType", V("Jump")},
          {"eventNo", V("4")},
          {"succes", V("false")},
          {"TimeSeconds", V("000")}}},
        {kAttribution,
         "Progress",
         {{"eventNo", V("4")}, {"eventType", V("Jump")}, {"succes", V("false")}}},
        {kCustom,
         "EventFailed",
         {{"eventNo", V("4")}, {"eventType", V("Jump")}, {"succes", V("false")}}}}},
      {"Purchased",
       [](auto& m) { m.Purchased("torvane_car_premium", "4,99 EUR", true); },
       {{kLogger,
         "Purchased",
         {{"CURRENCY", V("USD")},
          {"QUANTITY", V("1")},
          {"purchasedProduct", V("torvane_car_premium")},
          {"PLACEMENT", V("market")},
          {"validate", V("false")}}},
        {kAttribution,
         "af_purchase",
         {{"PLACEMENT", V("market")},
          {"af_currency", V("USD")},
          {"af_quantity", V("1")},
          {"af_revenue", V("4,99 EUR")},
          {"purchasedProduct", V("torvane_car_premium")},
          {"validate", V("True")}}},
        {kCustom,
         "Purchased",
         {{"CURRENCY", V("USD")},
          {"PLACEMENT", V("market")},
          {"QUANTITY", V("1")},
          {"purchasedProduct", V("torvane_car_premium")},
          {"validate", V("false")}}}}},
      {"InterstitialRequest",
       [](auto& m) { m.InterstitialRequest("menuControllerPlayGame"); },
       {{kLogger, "InterstitialRequest", {{"interstitialRequest", V("True")}}}}},
      {"InterstitialShow",
       [](auto& m) { m.InterstitialShow(); },
       {{kLogger, "InterstitialShow", {{"interstitialShow", V("True")}}},
        {kAttribution, "IT_finish", {}},
        {kCustom, "InterstitialShow", {{"InterstitialShow", V("True")}}}}},
      {"RewardedRequest",
       [](auto& m) { m.RewardedRequest("menuControllerNitroVideo", RewardType::Nitro); },
       {{kLogger, "RewardedRequest", {{"rewardedRequest", V("True")}}}}},
      {"RewardedShow",
       [](auto& m) { m.RewardedShow(RewardType::DoubleOnline); },
       {{kLogger,
         "RewardedShow",
         {{"RewardedShow", V("True")}, {"rewardType", V("DoubleOnline")}, {"online", V("False")}}},
        {kAttribution, "RV_start", {{"online", V("False")}, {"rewardType", V("DoubleOnline")}}},
        {kCustom,
         "RewardedShow",
         {{"RewardedShow", V("True")},
          {"online", V("False")},
          {"rewardType", V("DoubleOnline")}}}}},
      {"Rewarded",
       [](auto& m) { m.Rewarded("garage", RewardType::Reward); },
       {{kLogger, "RV_finish", {{"where", V("garage")}, {"rewardType", V("Reward")}}},
        {kAttribution, "RV_finish", {{"rewardType", V("Reward")}, {"where", V("garage")}}},
        {kCustom, "RV_finish", {{"rewardType", V("Reward")}, {"where", V("garage")}}}}},
      {"FreeroamExit",
       [](auto& m) { m.FreeroamExit("backToGarageButton"); },
       {{kLogger,
         "FreeroamExit",
         {{"day", day}, {"where", V("backToGarageButton")}, {"time", V("0")}}}}},
      {"CancelMultiplayer",
       [](auto& m) { m.CancelMultiplayer("waitingPanel"); },
       {{kLogger, "CancelMultiplayer", {{"day", day}, {"where", V("waitingPanel")}}}}},
      {"RealPlayer",
       [](auto& m) { m.RealPlayer(3, true); },
       {{kLogger,
         "RealPlayer",
         {{"day", day}, {"count", V(std::int64_t(3))}, {"timeEnd", V("True")}}}}},
      {"JoinedRoom",
       [](auto& m) { m.JoinedRoom(EventTypeOnline::Drift, 7, 2); },
       {{kLogger,
         "JoinedRoom",
         {{"day", day},
          {"eventTypeOnline", V("Drift")},
          {"eventLevel", V(std::int64_t(7))},
          {"eventInherit", V(std::int64_t(2))}}}}},
      {"JoinRoomFailed",
       [](auto& m) { m.JoinRoomFailed(EventTypeOnline::DragRace, 1, 0); },
       {{kLogger,
         "JoinRoomFailed",
         {{"day", day},
          {"eventTypeOnline", V("DragRace")},
          {"eventLevel", V(std::int64_t(1))},
          {"eventInherit", V(std::int64_t(0))}}}}},
      {"CountOfPlayers",
       [](auto& m) { m.CountOfPlayers(1234); },
       {{kLogger, "CountOfPlayers", {{"day", day}, {"count", V(std::int64_t(1234))}}}}},
      {"GameExit",
       [](auto& m) { m.GameExit(); },
       {{kLogger, "GameExit", {{"day", day}, {"GameTime", V("000")}}}}},
      {"SaveProfile", [](auto& m) { m.SaveProfile("Garage"); }, {}},
      {"LoadProfile", [](auto& m) { m.LoadProfile("Garage"); }, {}},
      {"MoreGames", [](auto& m) { m.MoreGames(); }, {}},
      {"ShowOffer", [](auto& m) { m.ShowOffer("040"); }, {}},
      {"BuyOffer", [](auto& m) { m.BuyOffer("040"); }, {}},
      {"BoughtOffer", [](auto& m) { m.BoughtOffer("040"); }, {}},
      {"ExitGame", [](auto& m) { m.ExitGame("pause", true, false); }, {}},
  };
  auto m = StartManager();
  // Elapsed times are measured from this moment. Setting it here gives 000 for EventCompleted and
  // EventFailed without depending on the EventStarted row having run before them.
  m->nowTimeForEvent = AnalyticsManager::LocalNow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Each row must start with an empty journal, as the count and the indexes below refer to its
    // own records only.
    m->services().journal->Clear();
    c.call(*m);
    const auto& records = m->services().journal->Records();
    // Guards the indexing into c.sent below. Being an assertion, it leaves the whole test at the
    // first wrong count, so the rows after it are not run; the trace names the operation.
    ASSERT_EQ(records.size(), c.sent.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      const AnalyticsRecord expected{c.sent[i].service, c.sent[i].event, c.sent[i].params};
      EXPECT_EQ(Describe(records[i]), Describe(expected));
    }
  }
}

// Exactly 12 hours is the telling row: half a day must give 1, where rounding halves to the
// nearest even number would give 0. At 36 hours both ways give 2, and 35 hours is 1.46 days, so 1.
TEST_F(AnalyticsManagerTest, DayTextRoundsHalfDaysUp) {
  struct Case {
    std::int64_t hours;
    const char* day;
  } cases[] = {{0, "0"}, {11, "0"}, {12, "1"}, {13, "1"}, {35, "1"}, {36, "2"}};
  auto m = StartManager();
  for (const Case& c : cases) {
    // Sets the time outright from kStart instead of advancing it, so no row depends on the one
    // before.
    Clock::SetFixed(kStart + c.hours * 3600);
    EXPECT_EQ(m->DayText(), c.day) << c.hours << " h";
  }
  Clock::SetFixed(kStart + 11 * 3600 + 59 * 60);
  EXPECT_EQ(m->DayText(), "0") << "11h59";
  // Thirteen hours before the first start is -0.54 days, which rounds to -1: the count may go
  // negative and is not held at 0.
  Clock::SetFixed(kStart - 13 * 3600);  // the clock set back
  EXPECT_EQ(m->DayText(), "-1");
}

TEST_F(AnalyticsManagerTest, ADuplicateIsGoneBeforeItsSetUp) {
  auto first = StartManager();
  Clock::Advance(3 * 86400);
  // With the saved date gone, a set-up run by the duplicate would write a new one. The key staying
  // absent shows that the duplicate left before reaching that step.
  Saved::Delete(keys::DateInitialized);
  auto second = Spawn<AnalyticsManager>("Analytics2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(Saved::Has(keys::DateInitialized)) << "the duplicate ran its set-up";
  // The saved date is deleted by now, so the 3 comes from the start date the first manager keeps
  // in memory.
  EXPECT_EQ(first->DayText(), "3");
  // Only the first one hears scene loads.
  first->services().journal->Clear();
  first->OnSceneLoaded("Freeroam");
  EXPECT_TRUE(first->freeroamActivate);
}

// The counter wakes after each 60 s and adds a whole 60, so at 59 s the time is still 0.
TEST_F(AnalyticsManagerTest, FreeroamMinuteCounterRunsOnRealTime) {
  auto m = StartManager();
  m->OnSceneLoaded("Freeroam");
  Runtime::RunFrames(59, 1.0f);
  EXPECT_EQ(m->GetFreeroamTime(), 0);
  Runtime::RunFrames(2, 1.0f);  // the stopped counter wakes once more and ends
  m->OnSceneLoaded("Freeroam");
  // Of these 150 s the new counter has woken at 60 and 120, so 120 s are counted and the last 30
  // are not. If the first counter had gone on beside it, the exit would report more than 2.
  Runtime::RunFrames(150, 1.0f);
  m->FreeroamExit("backToGarageButton");
  // Index 2 is the time parameter, after day and where; reordering FreeroamExit's parameters would
  // break this line.
  EXPECT_EQ(std::get<std::string>(m->services().journal->Records().back().params[2].second), "2");
}

// A counter checks whether free roam is active only when it wakes, so one left sleeping across an
// exit and a quick return carries on beside the new one.
TEST_F(AnalyticsManagerTest, ReenteringTheCityBeforeTheOldCounterWakesCountsTwice) {
  auto m = StartManager();
  m->OnSceneLoaded("Freeroam");
  Runtime::RunFrames(30, 1.0f);
  m->FreeroamExit("backToGarageButton");
  m->OnSceneLoaded("Freeroam");  // the first counter has not woken yet
  Runtime::RunFrames(31, 1.0f);  // it wakes, adds its 60 and goes on
  EXPECT_EQ(m->freeroamTimer, 60);
  // Counting from the first load, the first counter wakes at 60 and 120 s and the second, started
  // at 30 s, at 90 s. By 121 s that makes three wakes of 60 each, so 180.
  Runtime::RunFrames(60, 1.0f);
  EXPECT_EQ(m->freeroamTimer, 180);
  // Loading the garage neither stops the counter nor clears the flag; in these tests that is done
  // by FreeroamExit.
  m->OnSceneLoaded("MainGarage");  // other scenes leave it alone
  EXPECT_TRUE(m->freeroamActivate);
}

TEST_F(AnalyticsManagerTest, QuittingSendsGameExitWithTheCityTime) {
  auto m = StartManager();
  m->OnSceneLoaded("Freeroam");
  // The time sent at exit runs from the loading of the city, so these 1234 s come out as 1,234 in
  // the same format SecondsText gives.
  Clock::Advance(1234);
  m->services().journal->Clear();
  // The record must be written during the Quit call itself, as no frame is run afterwards.
  // GameExit has to be the last record, and its index 1 is GameTime, after day.
  Application::Quit();
  const auto& records = m->services().journal->Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().event, "GameExit");
  EXPECT_EQ(std::get<std::string>(records.back().params[1].second), "1,234");
}

TEST_F(AnalyticsManagerTest, TheJournalFileHoldsOneLinePerEvent) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("analytics-manager-" + std::to_string(::getpid()));
  // Removes what an earlier process with the same id may have left, since old lines would mix with
  // the new ones.
  std::filesystem::remove_all(dir);
  // The directory is a static member and must be set before the manager starts. It is cleared
  // straight afterwards so that managers in later tests do not write there, while this one keeps
  // its open journal.
  AnalyticsManager::journalDirectory = dir;
  auto m = StartManager();
  AnalyticsManager::journalDirectory.clear();
  m->JoinedRoom(EventTypeOnline::Race, 5, 1);
  // The manager is still alive when the file is read, so each line has to reach the disk as it is
  // recorded and not only when the journal closes.
  std::ifstream file(dir / AnalyticsJournal::kFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  // Only the last line is compared, because the start-up events come before it in the file. Text
  // values are quoted and marked text, while the level 5 and the inherit value 1 are written as
  // bare numbers marked int.
  EXPECT_EQ(lines.back(),
            "{\"service\":\"eventLogger\",\"event\":\"JoinedRoom\",\"params\":["
            "{\"name\":\"day\",\"type\":\"text\",\"value\":\"0\"},"
            "{\"name\":\"eventTypeOnline\",\"type\":\"text\",\"value\":\"Race\"},"
            "{\"name\":\"eventLevel\",\"type\":\"int\",\"value\":5},"
            "{\"name\":\"eventInherit\",\"type\":\"int\",\"value\":1}]}");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::tests
