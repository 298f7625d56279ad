#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "tests/platform/store/StoreTestKit.h"

namespace platform::test {
namespace {

class StoreFromSettingsTest : public StoreTest {
 protected:
  void TearDown() override {
    Settings::Reset();
    Application::Reset();
    StoreTest::TearDown();
  }
};

TEST_F(StoreFromSettingsTest, TakesCatalogueOutcomesAndRestoreFromTheBuild) {
  const struct {
    PlatformKind platform;
    bool restore;
  } cases[] = {{PlatformKind::IPhone, true},
               {PlatformKind::MacOS, true},
               {PlatformKind::Android, false},
               {PlatformKind::Desktop, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(PlatformName(c.platform)));
    Application::SetPlatform(c.platform);
    EXPECT_EQ(LocalStoreSettings::FromAppSettings(dataDir).restoreSupported, c.restore);
  }
  EXPECT_TRUE(LocalStoreSettings::FromAppSettings(dataDir).scriptFile.empty());
  ASSERT_TRUE(Settings::Set(SettingKey::StoreOutcomesFile, "outcomes.json"));
  EXPECT_EQ(LocalStoreSettings::FromAppSettings(dataDir).scriptFile, dataDir / "outcomes.json");
  ASSERT_TRUE(Settings::Set(SettingKey::StoreOutcomesFile, "/elsewhere/outcomes.json"));
  EXPECT_EQ(LocalStoreSettings::FromAppSettings(dataDir).scriptFile, "/elsewhere/outcomes.json");
}

// A registered catalogue: every product registered the way the game does is on sale.
TEST_F(StoreFromSettingsTest, DefaultCatalogueServesEveryRegisteredProduct) {
  std::vector<StoreProduct> catalogue = {{"torvane_car_cash_2", ProductKind::Consumable, "p"},
                                         {"torvane_car_premium", ProductKind::NonConsumable, "p"}};
  for (int n = 0; n < 33; ++n)
    catalogue.push_back({"product_" + std::to_string(n), ProductKind::Consumable, "p"});
  Settings::RegisterStoreCatalogue(catalogue);
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "outcomes.json")
      << R"({"purchases": [{"product": "torvane_car_cash_2", "outcome": "UserCancelled"}]})";
  ASSERT_TRUE(Settings::Set(SettingKey::StoreOutcomesFile, "outcomes.json"));
  StoreClient client(LocalStoreSettings::FromAppSettings(dataDir));
  PurchasingConfiguration config;
  for (const StoreProduct& product : Settings::StoreCatalogue())
    config.AddProduct(product.id, product.kind);
  auto listener = std::make_shared<RecordingListener>();
  client.Initialize(listener, config);
  Frames(1);
  ASSERT_EQ(listener->calls, std::vector<std::string>{"initialized"});
  const std::vector<Product> products = listener->controller.products();
  ASSERT_EQ(products.size(), 35u);
  for (const Product& p : products) EXPECT_TRUE(p.availableToPurchase) << p.definition.id;

  listener->controller.InitiatePurchase("torvane_car_cash_2");
  listener->controller.InitiatePurchase("torvane_car_premium");
  Frames(1);
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"initialized", "failed:torvane_car_cash_2:UserCancelled",
                                      "process:torvane_car_premium"}));
  EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{"torvane_car_premium"});
}

}  // namespace
}  // namespace platform::test
