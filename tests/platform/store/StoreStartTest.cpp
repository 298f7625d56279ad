#include "tests/platform/store/StoreTestKit.h"

namespace platform::test {
namespace {

TEST_F(StoreTest, StartsInALaterFrameAndDescribesProducts) {
  StoreClient client(Settings());
  auto listener = std::make_shared<RecordingListener>();
  client.Initialize(listener, Configuration());
  EXPECT_TRUE(listener->calls.empty());  // never synchronous
  Frames(1);
  ASSERT_EQ(listener->calls, std::vector<std::string>{"initialized"});
  ASSERT_TRUE(listener->controller.valid());

  std::optional<Product> gems = listener->controller.FindProduct(kGems);
  ASSERT_TRUE(gems);
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_EQ(gems->definition.storeSpecificId, kGems);
  EXPECT_EQ(gems->metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(listener->controller.FindProduct(kNoAds)->definition.type, ProductKind::NonConsumable);
  std::optional<Product> unlisted = listener->controller.FindProduct(kUnlisted);
  ASSERT_TRUE(unlisted);
  EXPECT_FALSE(unlisted->availableToPurchase);
  EXPECT_FALSE(listener->controller.FindProduct("never_registered"));
  EXPECT_EQ(listener->controller.products().size(), 3u);
}

TEST_F(StoreTest, KindDifferentFromTheShelfIsNotPurchasable) {
  StoreClient client(Settings());
  PurchasingConfiguration config;
  config.AddProduct(kNoAds, ProductKind::Consumable);
  auto listener = std::make_shared<RecordingListener>();
  client.Initialize(listener, config);
  Frames(1);
  EXPECT_FALSE(listener->controller.FindProduct(kNoAds)->availableToPurchase);
}

TEST_F(StoreTest, InitializeFailures) {
  struct Case {
    const char* name;
    std::function<void(LocalStoreSettings&, PurchasingConfiguration&)> setUp;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing registered is on the shelf",
       [](LocalStoreSettings&, PurchasingConfiguration& c) {
         c = {};
         c.AddProduct(kUnlisted, ProductKind::Consumable);
       },
       "initFailed:NoProductsAvailable"},
      {"scripted in settings",
       [](LocalStoreSettings& s, PurchasingConfiguration&) {
         s.initializeFailure = InitializationFailureReason::AppNotKnown;
       },
       "initFailed:AppNotKnown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalStoreSettings settings = Settings();
    PurchasingConfiguration config = Configuration();
    c.setUp(settings, config);
    StoreClient client(settings);
    auto listener = std::make_shared<RecordingListener>();
    client.Initialize(listener, config);
    Frames(2);
    EXPECT_EQ(listener->calls, std::vector<std::string>{c.expected});
    EXPECT_FALSE(client.initialized());
  }
}

TEST_F(StoreTest, SecondInitializeIsIgnored) {
  StoreClient client(Settings());
  auto listener = Start(client);
  auto second = std::make_shared<RecordingListener>();
  client.Initialize(second, Configuration());
  Frames(2);
  EXPECT_TRUE(second->calls.empty());
  EXPECT_EQ(listener->calls, std::vector<std::string>{"initialized"});
}

TEST_F(StoreTest, HandlesOfADestroyedClientDoNothing) {
  StoreController controller;
  {
    StoreClient client(Settings());
    controller = Start(client)->controller;
    controller.InitiatePurchase(kGems);
  }
  EXPECT_FALSE(controller.valid());
  controller.InitiatePurchase(kGems);
  Frames(2);  // the posted delivery finds no client and is dropped
  EXPECT_FALSE(controller.FindProduct(kGems));
}

}  // namespace
}  // namespace platform::test
