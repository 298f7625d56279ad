// The game's settings keys and catalogue, registered with the platform at start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GameSettings.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/app/Settings.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

class GameSettingsTest : public CoreTest {
 protected:
  // Settings are global and one of the tests loads a file into them. They are reset here so that
  // the values do not reach later tests, and before the base class takes down the rest.
  void TearDown() override {
    Settings::Reset();
    CoreTest::TearDown();
  }
};

TEST_F(GameSettingsTest, EveryIdentifierHasAPlaceholderDefault) {
  for (std::string_view key : Settings::Keys()) {
    // The platform's own keys may be empty: no outside identifier.
    if (key == SettingKey::StoreCatalogue || key == SettingKey::StoreOutcomesFile ||
        key == platform::SettingKey::RoomServer || key == platform::SettingKey::RoomDirectory ||
        key == platform::SettingKey::ContentMaxFileBytes || key == SettingKey::AdOutcomesFile ||
        key == SettingKey::GameVersion)
      continue;
    EXPECT_NE(Settings::Get(key).find("placeholder"), std::string::npos) << key;
  }
  const std::vector<StoreProduct>& catalogue = Settings::StoreCatalogue();
  // The size and a few positions are pinned as well as the whole list, because comparing with
  // GameStoreCatalogue() alone would pass if an entry were dropped or moved there.
  ASSERT_EQ(catalogue.size(), 35u);
  EXPECT_EQ(catalogue, GameStoreCatalogue());
  EXPECT_EQ(catalogue.front(),
            (StoreProduct{"torvane_car_diamond_1", ProductKind::Consumable, "$0.99"}));
  EXPECT_EQ(catalogue[8].id, "torvane_car_remove_ads");
  EXPECT_EQ(catalogue[8].kind, ProductKind::NonConsumable);
  EXPECT_EQ(catalogue.back().id, "torvane_car_car240");
}

// The shipped file and the documentation name every key, and the file holds the placeholders.
TEST_F(GameSettingsTest, ShippedFileAndDocumentationMatchTheDefaults) {
  EXPECT_TRUE(Settings::Load(Paths::SettingsFile()));
  // A clean load logs nothing under the "Settings:" prefix, so a file with a line that draws a
  // message fails here even if the values match.
  EXPECT_EQ(Log::Count("Settings:"), 0);
  for (std::string_view key : Settings::Keys()) {
    // The catalogue is compared as parsed products after the loop instead of as text.
    if (key == SettingKey::StoreCatalogue) continue;
    EXPECT_EQ(Settings::Get(key), Settings::DefaultValue(key)) << key;
  }
  EXPECT_EQ(Settings::StoreCatalogue(), GameStoreCatalogue());

  std::ifstream doc(Paths::AssetsDirectory().parent_path() / "docs" / "settings.md");
  ASSERT_TRUE(doc);
  std::stringstream text;
  text << doc.rdbuf();
  // The key is searched for with its backticks, so a key that is merely the beginning of a longer
  // documented key does not count as documented.
  for (std::string_view key : Settings::Keys())
    EXPECT_NE(text.str().find("`" + std::string(key) + "`"), std::string::npos) << key;
}

}  // namespace
}  // namespace game::tests
