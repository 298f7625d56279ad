#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/app/Settings.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

// Looks like a real key so a leak into the log would be caught.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    Settings::Reset();
  }
  void TearDown() override { Settings::Reset(); }

  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = dir_ / "settings.json";
    std::ofstream(file) << text;
    return file;
  }

  static void ExpectAllDefaults() {
    for (std::string_view key : Settings::Keys()) {
      if (key == SettingKey::StoreCatalogue) continue;
      EXPECT_EQ(Settings::Get(key), Settings::DefaultValue(key)) << key;
    }
    EXPECT_EQ(Settings::StoreCatalogue(), DefaultStoreCatalogue());
  }

  static bool SecretLogged() {
    for (const LogLine& line : Log::Lines())
      if (line.text.find(kSecret) != std::string::npos) return true;
    return false;
  }

  test::TempDir dir_;
};

TEST_F(SettingsTest, EveryIdentifierHasAPlaceholderDefault) {
  for (std::string_view key : Settings::Keys()) {
    if (key == SettingKey::StoreCatalogue || key == SettingKey::StoreOutcomesFile) continue;
    const std::string value = Settings::Get(key);
    EXPECT_NE(value.find("placeholder"), std::string::npos) << key;
  }
  const std::vector<StoreProduct>& catalogue = Settings::StoreCatalogue();
  ASSERT_EQ(catalogue.size(), 35u);
  EXPECT_EQ(catalogue.front(),
            (StoreProduct{"torvane_car_diamond_1", ProductKind::Consumable, "placeholder-price"}));
  EXPECT_EQ(catalogue[8].id, "torvane_car_remove_ads");
  EXPECT_EQ(catalogue[8].kind, ProductKind::NonConsumable);
  EXPECT_EQ(catalogue.back().id, "torvane_car_car240");
}

TEST_F(SettingsTest, MissingFileGivesTheDefaultsAndAWarning) {
  EXPECT_FALSE(Settings::Load(dir_ / "absent.json"));
  EXPECT_TRUE(Log::Contains("no settings file"));
  EXPECT_EQ(Log::Count("error"), 0);
  ExpectAllDefaults();
}

TEST_F(SettingsTest, FileOverridesWhatItNamesAndKeepsTheRest) {
  nlohmann::json file = {
      {"ads.interstitialUnit", kSecret},
      {"links.website", "https://example.invalid/"},
      {"store.outcomesFile", "outcomes.json"},
      {"store.catalogue",
       {{{"id", "pack"}, {"kind", "consumable"}, {"price", "1,99 €"}},
        {{"id", "vip"}, {"kind", "non-consumable"}}}},
  };
  EXPECT_TRUE(Settings::Load(Write(file.dump())));
  EXPECT_EQ(Settings::Get(SettingKey::InterstitialAdUnit), kSecret);
  EXPECT_EQ(Settings::Get(SettingKey::WebsiteLink), "https://example.invalid/");
  EXPECT_EQ(Settings::Get(SettingKey::StoreOutcomesFile), "outcomes.json");
  EXPECT_EQ(Settings::Get(SettingKey::RewardedAdUnit),
            Settings::DefaultValue(SettingKey::RewardedAdUnit));
  EXPECT_EQ(Settings::StoreCatalogue(),
            (std::vector<StoreProduct>{{"pack", ProductKind::Consumable, "1,99 €"},
                                       {"vip", ProductKind::NonConsumable, ""}}));
  EXPECT_EQ(nlohmann::json::parse(Settings::Get(SettingKey::StoreCatalogue))[1]["kind"],
            "non-consumable");
  EXPECT_FALSE(SecretLogged());

  // A second load starts again from the defaults.
  EXPECT_TRUE(Settings::Load(Write("{}")));
  ExpectAllDefaults();
}

struct MalformedCase {
  const char* name;
  std::string text;
  const char* errorFragment;
  bool interstitialStillApplied;  // the well-formed key next to the bad one
};

TEST_F(SettingsTest, MalformedFilesGiveAnErrorLineAndTheDefaults) {
  const std::string good = std::string("\"ads.interstitialUnit\": \"") + kSecret + "\"";
  const MalformedCase cases[] = {
      {"not json", "{" + good + ", \"links.website\": \"" + kSecret + "\"", "not valid JSON",
       false},
      {"array", "[1, 2]", "must hold a JSON object", false},
      {"empty", "", "not valid JSON", false},
      {"number value", "{" + good + ", \"ads.rewardedUnit\": 12}", "\"ads.rewardedUnit\"", true},
      {"catalogue not array", "{" + good + ", \"store.catalogue\": {}}", "\"store.catalogue\"",
       true},
      {"product without id", "{" + good + ", \"store.catalogue\": [{\"kind\": \"consumable\"}]}",
       "product 1", true},
      {"bad kind", "{\"store.catalogue\": [{\"id\": \"a\", \"kind\": \"sometimes\"}]}", "kind",
       false},
      {"repeated id",
       "{\"store.catalogue\": [{\"id\": \"a\", \"kind\": \"consumable\"}, {\"id\": \"a\", "
       "\"kind\": \"consumable\"}]}",
       "product 2 repeats", false},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    EXPECT_FALSE(Settings::Load(Write(c.text)));
    bool errorLine = false;
    for (const LogLine& line : Log::Lines())
      errorLine |=
          line.level == LogLevel::Error && line.text.find(c.errorFragment) != std::string::npos;
    EXPECT_TRUE(errorLine);
    EXPECT_FALSE(SecretLogged());
    EXPECT_EQ(Settings::StoreCatalogue(), DefaultStoreCatalogue());
    EXPECT_EQ(Settings::Get(SettingKey::RewardedAdUnit),
              Settings::DefaultValue(SettingKey::RewardedAdUnit));
    EXPECT_EQ(Settings::Get(SettingKey::InterstitialAdUnit) == kSecret, c.interstitialStillApplied);
  }
}

TEST_F(SettingsTest, UnknownKeysAreIgnoredWithAWarning) {
  EXPECT_TRUE(Settings::Load(Write(R"({"ads.unknownUnit": "x"})")));
  EXPECT_TRUE(Log::Contains("unknown key \"ads.unknownUnit\""));
  EXPECT_EQ(Settings::Get("ads.unknownUnit"), "");
  EXPECT_FALSE(Settings::Set("ads.unknownUnit", "x"));
  EXPECT_TRUE(Settings::Set(SettingKey::RemoteConfigUrl, "http://127.0.0.1:8080/config"));
  EXPECT_EQ(Settings::Get(SettingKey::RemoteConfigUrl), "http://127.0.0.1:8080/config");
}

// The shipped file and the documentation name every key, and the file holds the placeholders.
TEST_F(SettingsTest, ShippedFileAndDocumentationMatchTheDefaults) {
  EXPECT_TRUE(Settings::Load(Paths::SettingsFile()));
  EXPECT_EQ(Log::Count("Settings:"), 0);
  ExpectAllDefaults();

  std::ifstream doc(Paths::AssetsDirectory().parent_path() / "docs" / "settings.md");
  ASSERT_TRUE(doc);
  std::stringstream text;
  text << doc.rdbuf();
  for (std::string_view key : Settings::Keys())
    EXPECT_NE(text.str().find("`" + std::string(key) + "`"), std::string::npos) << key;
}

}  // namespace
}  // namespace platform
