// Every reader of outside JSON (settings, input scripts, content, resources, the build list, the
// purchase ledger and the store's outcome script) refuses an overflowing number, a 100,000-deep
// value and a megabyte-long text with one short error and no crash.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/InputScript.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/BuildList.h"
#include "platform/store/PurchaseLedger.h"
#include "platform/store/PurchaseScript.h"
#include "tests/platform/app/TempDir.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// Gives the readers a temporary directory and an empty log. Settings and Resources hold static
// state that the readers change, so TearDown resets both before the engine's own teardown;
// otherwise later tests could read from these directories.
class BadJsonInputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    Settings::Reset();
    Resources::SetAssetsDirectory({});
    EngineTest::TearDown();
  }

  test::TempDir dir_;
};

// Creates the parent directories first, since the readers expect their files in subfolders such as
// Resources or scenes. Binary mode keeps the bytes as given on every platform.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A reader fed `text`; gives what it reported (its returned error, or nothing when it logs).
struct Reader {
  const char* name;
  const char* shape;  // the document, with @ where the bad value goes
  // Gets a directory of its own and the finished document. Readers that parse text directly ignore
  // the directory; the others write the document where their loader looks for it.
  std::function<std::string(const std::filesystem::path&, const std::string&)> read;
};

// Puts the value in place of the first @. A shape without one would make find return npos and
// replace throw std::out_of_range. The value goes in as raw JSON, so a string must bring its own
// quotes.
std::string Replace(std::string shape, const std::string& value) {
  return shape.replace(shape.find('@'), 1, value);
}

TEST_F(BadJsonInputTest, EveryReaderRefusesBadValuesWithAShortError) {
  // Brackets are balanced, so the text is well formed and depth alone is the reason to refuse it.
  // A parser that recursed without a limit could exhaust the stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string longText = "\"" + std::string(1 << 20, 'a') + "/b\"";
  const struct {
    // 1e400 is valid JSON grammar but exceeds the largest double, about 1.8e308.
    const char* name;
    std::string value;
  } values[] = {{"overflowing number", "1e400"}, {"deep value", deep}, {"long text", longText}};

  const Reader readers[] = {
      {"settings", R"({"store.catalogue": [{"id": "a", "kind": @}]})",
       [](const std::filesystem::path& dir, const std::string& text) {
         Write(dir / "settings.json", text);
         Settings::Load(dir / "settings.json");
         return std::string();
       }},
      {"input script", R"([{"axis": @, "value": 1}])",
       [](const std::filesystem::path&, const std::string& text) {
         return ParseInputScriptText(text).error;
       }},
      {"content", R"({"kind": "scene", "objects": [{"components": [{"type": @}]}]})",
       [](const std::filesystem::path&, const std::string& text) {
         // This reader and several others return an empty string, which leaves the log as the only
         // place where their error can appear.
         content::BuildSceneText(text, "Bad.json", {});
         return std::string();
       }},
      {"resource", R"({"kind": @})",
       [](const std::filesystem::path& dir, const std::string& text) {
         Write(dir / "Resources" / "Bad.json", text);
         Resources::SetAssetsDirectory(dir);
         EXPECT_FALSE(Resources::Load<DataAsset>("Bad"));
         return std::string();
       }},
      {"build list", R"({"scenes": [@]})",
       [](const std::filesystem::path& dir, const std::string& text) {
         Write(dir / "scenes" / "build.json", text);
         Resources::SetAssetsDirectory(dir);
         EXPECT_TRUE(scene_files::ReadBuildList().empty());
         return std::string();
       }},
      {"purchase ledger", R"({"owned": @})",
       [](const std::filesystem::path& dir, const std::string& text) {
         Write(PurchaseLedgerFile::PathIn(dir), text);
         // A refused ledger counts as owning nothing, and loading still returns normally.
         EXPECT_TRUE(PurchaseLedgerFile::Load(dir).owned.empty());
         // Moved aside, so the next launch does not meet it again.
         EXPECT_FALSE(std::filesystem::exists(PurchaseLedgerFile::PathIn(dir)));
         return std::string();
       }},
      {"outcome script", R"({"purchases": [{"product": "x", "outcome": @}]})",
       [](const std::filesystem::path& dir, const std::string& text) {
         Write(dir / "outcomes.json", text);
         PurchaseScript script;
         script.LoadFile(dir / "outcomes.json");
         return std::string();
       }},
  };

  // Numbers the directories across all pairs, 7 readers times 3 values, so no reader meets a file
  // from an earlier round.
  int round = 0;
  for (const Reader& reader : readers) {
    for (const auto& value : values) {
      SCOPED_TRACE(std::string(reader.name) + ", " + value.name);
      // Without this, an error logged for the previous pair would satisfy the check for this one.
      Log::Clear();
      const std::filesystem::path dir = dir_ / std::to_string(round++);
      const std::string returned = reader.read(dir, Replace(reader.shape, value.value));
      // An error counts whether it was returned or logged at Error level.
      bool errorLine = !returned.empty();
      for (const LogLine& line : Log::Lines()) {
        errorLine |= line.level == LogLevel::Error;
        // The limit applies to every log line, not just errors, and catches a message that quotes
        // the bad value whole. The failure output is itself cut to 200 characters for the same
        // reason.
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 200);
      }
      EXPECT_TRUE(errorLine);
      EXPECT_LT(returned.size(), 1000u) << returned.substr(0, 200);
    }
  }
}

}  // namespace
