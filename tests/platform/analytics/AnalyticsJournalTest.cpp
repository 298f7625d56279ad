/*
 * Sends events through the analytics services and checks what ends up in the journal they share.
 * The journal keeps its records in memory and, once SetJournalDirectory has been called, also
 * appends each new one to a file as a line of JSON. Most tests therefore set the directory first,
 * log, and then compare the records with the parsed lines. Each test works in a folder of its own,
 * which is removed before and after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsServices.h"
#include "platform/app/Log.h"

namespace platform {
namespace {

// A double holds whole numbers exactly only up to 2^53, so passing this value through one would
// turn the last digit from 3 into 2. That makes any detour through floating point visible.
constexpr std::int64_t kBeyondDouble =
    (std::int64_t(1) << 53) + 1;  // 9007199254740993: no exact double

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side apart, and the test name separates
    // the tests within one process.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("analytics_tests-" + std::to_string(::getpid())) / info->name();
    // The journal appends, so a file left by an earlier run would add its lines to the counts.
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    // Removing a folder that is not empty fails, and with the error code passed in it does so
    // without throwing.
    std::error_code ignored;  // the per-process folder goes once its last test's folder has
    std::filesystem::remove(dir.parent_path(), ignored);
  }

  // A file that does not exist gives an empty list, since the first read fails.
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    std::ifstream in(dir / AnalyticsJournal::kFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string FileText() const {
    std::ifstream in(dir / AnalyticsJournal::kFileName);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir;
  AnalyticsServices services;
};

TEST_F(AnalyticsTest, LoggerParametersKeepTypesAndOrderInJournalAndFile) {
  services.journal->SetJournalDirectory(dir);
  services.logger.LogEvent("JoinedRoom", {{"day", "12"},
                                          {"eventTypeOnline", "Drift"},
                                          {"eventLevel", 5},
                                          {"eventInherit", kBeyondDouble},
                                          {"negative", std::int64_t(-7)}});

  const AnalyticsRecord& record = services.journal->Records().back();
  EXPECT_EQ(record.service, AnalyticsServiceKind::EventLogger);
  ASSERT_EQ(record.params.size(), 5u);
  const char* names[] = {"day", "eventTypeOnline", "eventLevel", "eventInherit", "negative"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(record.params[i].first, names[i]);
  EXPECT_EQ(std::get<std::string>(record.params[0].second),
            "12");  // a number given as text stays text
  EXPECT_EQ(std::get<std::int64_t>(record.params[2].second), 5);
  EXPECT_EQ(std::get<std::int64_t>(record.params[3].second), kBeyondDouble);

  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  // The raw text is searched before it is parsed: the rounded neighbour ends in 992, and a double
  // might be printed with an exponent.
  EXPECT_NE(lines[0].find("9007199254740993"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("9007199254740992"), std::string::npos);
  EXPECT_EQ(lines[0].find("e+"), std::string::npos);
  const nlohmann::json line = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(line["service"], "eventLogger");
  EXPECT_EQ(line["event"], "JoinedRoom");
  const nlohmann::json& params = line["params"];
  ASSERT_EQ(params.size(), 5u);
  // The parameters are an array of objects with name, type and value. A plain JSON object would
  // lose the order, as nlohmann::json sorts its keys by default.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(params[i]["name"], names[i]);
  EXPECT_TRUE(params[0]["value"].is_string());
  EXPECT_EQ(params[0]["type"], "text");
  EXPECT_EQ(params[2]["type"], "int");
  EXPECT_TRUE(params[3]["value"].is_number_integer());
  EXPECT_EQ(params[3]["value"].get<std::int64_t>(), kBeyondDouble);
  EXPECT_EQ(params[4]["value"].get<std::int64_t>(), -7);
}

TEST_F(AnalyticsTest, CustomEventValuesKeepTheirKinds) {
  services.journal->SetJournalDirectory(dir);
  // Each value has to land in its own kind. The literal "Drift" is the delicate one: C++ converts
  // a pointer to bool by a built-in conversion, which ranks above the one to std::string.
  EXPECT_TRUE(services.customEvents.CustomEvent("EventCompleted", {{"eventType", "Drift"},
                                                                   {"count", 3},
                                                                   {"big", kBeyondDouble},
                                                                   {"ratio", 0.5},
                                                                   {"succes", true}}));
  const AnalyticsRecord& record = services.journal->Records().back();
  // Copied into a map to look values up by name; unlike the logger test, this one does not check
  // the order.
  std::map<std::string, AnalyticsValue> got(record.params.begin(), record.params.end());
  EXPECT_TRUE(std::holds_alternative<std::string>(
      got["eventType"]));  // a literal text never turns into a flag
  EXPECT_EQ(std::get<std::int64_t>(got["count"]), 3);
  EXPECT_EQ(std::get<std::int64_t>(got["big"]), kBeyondDouble);
  EXPECT_EQ(std::get<double>(got["ratio"]), 0.5);
  EXPECT_EQ(std::get<bool>(got["succes"]), true);

  const nlohmann::json line = nlohmann::json::parse(FileLines().at(0));
  std::map<std::string, nlohmann::json> byName;
  for (const nlohmann::json& p : line["params"]) byName[p["name"]] = p;
  EXPECT_EQ(byName["eventType"]["type"], "text");
  EXPECT_EQ(byName["count"]["type"], "int");
  EXPECT_TRUE(byName["big"]["value"].is_number_integer());
  EXPECT_EQ(byName["big"]["value"].get<std::int64_t>(), kBeyondDouble);
  EXPECT_EQ(byName["ratio"]["type"], "real");
  EXPECT_TRUE(byName["ratio"]["value"].is_number_float());
  EXPECT_EQ(byName["succes"]["type"], "bool");
  EXPECT_TRUE(byName["succes"]["value"].is_boolean());

  // An event without a name is refused and leaves no line, so the file still holds just the first
  // event.
  EXPECT_FALSE(services.customEvents.CustomEvent("", {}));
  EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsTest, AttributionKeysNeverReachTheFileTheJournalOrTheLog) {
  const std::string devKey = "SecretDevKey0123456789";
  const std::string appId = "id987654321";
  services.journal->SetJournalDirectory(dir);
  EXPECT_TRUE(services.attribution.Init(devKey, appId));
  // An event sent after Init but before Start is recorded too, which is why "Progress" stands
  // between "init" and "start" in the list below.
  services.attribution.SendEvent("Progress",
                                 {{"eventType", "Race"}, {"succes", "false"}});  // before Start
  services.attribution.Start();
  services.attribution.SendEvent("af_purchase", {{"af_revenue", "$1.99"}});

  const std::string text = FileText();
  EXPECT_EQ(text.find(devKey), std::string::npos);
  EXPECT_EQ(text.find(appId), std::string::npos);
  EXPECT_FALSE(Log::Contains(devKey));
  EXPECT_FALSE(Log::Contains(appId));
  std::vector<std::string> events;
  for (const AnalyticsRecord& r : services.journal->Records()) {
    events.push_back(r.event);
    for (const auto& [name, value] : r.params) {
      // get_if gives null for numbers and flags, so only text values are searched for the keys.
      if (const std::string* s = std::get_if<std::string>(&value)) {
        EXPECT_EQ(s->find(devKey), std::string::npos);
        EXPECT_EQ(s->find(appId), std::string::npos);
      }
    }
  }
  EXPECT_EQ(events, (std::vector<std::string>{"init", "Progress", "start", "af_purchase"}));
  EXPECT_EQ(FileLines().size(), 4u);
  EXPECT_TRUE(services.attribution.started());

  // This service shares the journal, so it is created after the records and lines have been
  // counted.
  AttributionService withoutKey(services.journal);
  EXPECT_FALSE(withoutKey.Init("", appId));
  EXPECT_FALSE(withoutKey.initialized());
}

// Switching collection is itself recorded, both off and on, while the event logged in between is
// dropped. The record at index 2 is therefore the market event with day "1". The second Initialize
// adds nothing.
TEST_F(AnalyticsTest, CollectionSwitchAndInitialiseOnlyService) {
  services.logger.SetCollectionEnabled(false);
  services.logger.LogEvent("market", {{"day", "0"}});
  services.logger.SetCollectionEnabled(true);
  services.logger.LogEvent("market", {{"day", "1"}});
  services.secondary.Initialize();
  services.secondary.Initialize();
  std::vector<std::string> events;
  for (const AnalyticsRecord& r : services.journal->Records()) events.push_back(r.event);
  EXPECT_EQ(events, (std::vector<std::string>{"collection", "collection", "market", "initialize"}));
  EXPECT_EQ(std::get<std::string>(services.journal->Records()[2].params[0].second), "1");
  EXPECT_TRUE(services.secondary.initialized());
}

TEST_F(AnalyticsTest, FileIsWrittenOnlyOnceADirectoryIsSetAndGrowsAcrossRuns) {
  // Logged before a directory is set, this event stays in memory: no folder is created, and
  // setting the directory later does not write it to the file.
  services.logger.LogEvent("before");
  EXPECT_TRUE(services.journal->filePath().empty());
  EXPECT_FALSE(std::filesystem::exists(dir));
  services.journal->SetJournalDirectory(dir);
  services.logger.LogEvent("after");
  {
    // A second set of services on the same folder plays the part of the next run. It must append
    // to the file rather than start it anew, and its event goes to its own journal, so the first
    // one still holds two records.
    AnalyticsServices nextRun;
    nextRun.journal->SetJournalDirectory(dir);
    nextRun.logger.LogEvent("nextRun");
  }
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "after");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "nextRun");
  EXPECT_EQ(services.journal->Records().size(), 2u);  // memory keeps both of this run
}

TEST_F(AnalyticsTest, BrokenTextIsWrittenAsValidJson) {
  services.journal->SetJournalDirectory(dir);
  // The byte ff cannot occur in UTF-8, and c3 needs a continuation byte but is followed by 28, an
  // opening bracket. nlohmann::json throws on such text by default when writing it out. The line
  // break must be escaped as well, or the record would take up two lines.
  services.logger.LogEvent("bad\xff", {{"where", std::string("a\xc3\x28z\n\"q\"")}});
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  // With exceptions switched off, a line that is not valid JSON comes back as a discarded value,
  // which the next check reports as a plain failure.
  const nlohmann::json line = nlohmann::json::parse(lines[0], nullptr, false);
  ASSERT_FALSE(line.is_discarded());
  EXPECT_EQ(line["params"][0]["name"], "where");
}

}  // namespace
}  // namespace platform
