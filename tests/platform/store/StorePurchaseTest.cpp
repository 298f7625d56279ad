#include <fstream>

#include "tests/platform/store/StoreTestKit.h"

namespace platform::test {
namespace {

std::vector<StoreEvent> Events(const StoreClient& client) {
  std::vector<StoreEvent> events;
  for (const StoreRecord& r : client.Journal()) events.push_back(r.event);
  return events;
}

TEST_F(StoreTest, CompletedPurchaseIsDeliveredOnceInALaterFrame) {
  StoreClient client(Settings());
  auto listener = Start(client);
  listener->controller.InitiatePurchase(*listener->controller.FindProduct(kGems));
  EXPECT_EQ(listener->calls.size(), 1u);
  Frames(1);
  ASSERT_EQ(listener->calls.back(), "process:pack_gems");
  const Product& bought = listener->purchases.back().purchasedProduct;
  EXPECT_FALSE(bought.transactionID.empty());
  EXPECT_EQ(bought.metadata.localizedPriceString, "$0.99");
  EXPECT_FALSE(listener->purchases.back().restored);
  Frames(3);
  EXPECT_EQ(listener->calls.size(), 2u);
  EXPECT_TRUE(client.OpenTransactions().empty());
  EXPECT_TRUE(client.OwnedProducts().empty());  // consumables are never owned
  EXPECT_EQ(Events(client), (std::vector<StoreEvent>{
                                StoreEvent::Initialized, StoreEvent::PurchaseStarted,
                                StoreEvent::PurchaseDelivered, StoreEvent::PurchaseCompleted}));

  // A consumable can be bought again; each purchase gets its own transaction.
  listener->controller.InitiatePurchase(kGems);
  Frames(1);
  ASSERT_EQ(listener->purchases.size(), 2u);
  EXPECT_NE(listener->purchases[0].purchasedProduct.transactionID,
            listener->purchases[1].purchasedProduct.transactionID);
}

TEST_F(StoreTest, ScriptedFailureReasonsReachTheListener) {
  const PurchaseFailureReason reasons[] = {
      PurchaseFailureReason::UserCancelled,           PurchaseFailureReason::PaymentDeclined,
      PurchaseFailureReason::ProductUnavailable,      PurchaseFailureReason::DuplicateTransaction,
      PurchaseFailureReason::ExistingPurchasePending, PurchaseFailureReason::Unknown,
  };
  for (PurchaseFailureReason reason : reasons) {
    SCOPED_TRACE(std::string(Name(reason)));
    std::filesystem::remove_all(dataDir);
    StoreClient client(Settings());
    client.QueueOutcome({kNoAds, reason});
    auto listener = Start(client);
    listener->controller.InitiatePurchase(kNoAds);
    Frames(2);
    EXPECT_EQ(listener->calls.back(), "failed:remove_ads:" + std::string(Name(reason)));
    EXPECT_TRUE(listener->purchases.empty());
    EXPECT_TRUE(client.OwnedProducts().empty());
    EXPECT_TRUE(client.OpenTransactions().empty());
    // The failure used up the scripted outcome: the next attempt succeeds.
    listener->controller.InitiatePurchase(kNoAds);
    Frames(2);
    EXPECT_EQ(listener->calls.back(), "process:remove_ads");
  }
}

TEST_F(StoreTest, FailuresTheStoreFindsByItself) {
  struct Case {
    const char* name;
    const char* product;
    std::function<void(StoreClient&, RecordingListener&)> before;
    const char* expected;
  };
  const Case cases[] = {
      {"never registered", "no_such_product", nullptr, "failed:no_such_product:ProductUnavailable"},
      {"registered, not on the shelf", kUnlisted, nullptr,
       "failed:not_on_shelf:ProductUnavailable"},
      {"non-consumable already owned", kNoAds,
       [](StoreClient&, RecordingListener& l) {
         l.controller.InitiatePurchase(kNoAds);
         Frames(2);
       },
       "failed:remove_ads:DuplicateTransaction"},
      {"same product still pending", kGems,
       [](StoreClient&, RecordingListener& l) {
         l.answer = PurchaseProcessingResult::Pending;
         l.controller.InitiatePurchase(kGems);
         Frames(2);
       },
       "failed:pack_gems:ExistingPurchasePending"},
      {"same product's failure still on its way", kGems,
       [](StoreClient& c, RecordingListener& l) {
         c.QueueOutcome({kGems, PurchaseFailureReason::UserCancelled});
         l.controller.InitiatePurchase(kGems);
       },
       "failed:pack_gems:ExistingPurchasePending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir);
    StoreClient client(Settings());
    auto listener = Start(client);
    if (c.before) c.before(client, *listener);
    listener->controller.InitiatePurchase(c.product);
    Frames(2);
    EXPECT_EQ(listener->calls.back(), c.expected);
  }
}

TEST_F(StoreTest, ScriptMatchesTheProductOrAny) {
  StoreClient client(Settings());
  client.QueueOutcome({kNoAds, PurchaseFailureReason::PaymentDeclined});
  client.QueueOutcome({"*", PurchaseFailureReason::UserCancelled});
  auto listener = Start(client);
  listener->controller.InitiatePurchase(kGems);  // skips the remove_ads entry, takes "*"
  Frames(2);
  listener->controller.InitiatePurchase(kGems);  // nothing left for gems: success
  Frames(2);
  listener->controller.InitiatePurchase(kNoAds);
  Frames(2);
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"initialized", "failed:pack_gems:UserCancelled",
                                      "process:pack_gems", "failed:remove_ads:PaymentDeclined"}));
}

TEST_F(StoreTest, ScriptFileGivesOutcomesAndSkipsBadEntries) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path script = dataDir / "outcomes.json";
  {
    std::ofstream out(script);
    out << R"({"purchases": [{"product": "pack_gems", "outcome": "PaymentDeclined"},
                              {"product": "pack_gems", "outcome": "NotAReason"},
                              42,
                              {"product": "*", "outcome": "Success"},
                              {"outcome": "UserCancelled"}]})";
  }
  LocalStoreSettings settings = Settings();
  settings.scriptFile = script;
  StoreClient client(settings);
  EXPECT_EQ(Log::Count("skipping a bad entry"), 2);
  auto listener = Start(client);
  for (int i = 0; i < 3; ++i) {
    listener->controller.InitiatePurchase(kGems);
    Frames(2);
  }
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"initialized", "failed:pack_gems:PaymentDeclined",
                                      "process:pack_gems", "failed:pack_gems:UserCancelled"}));
}

TEST_F(StoreTest, ScriptFileCanFailTheStart) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path script = dataDir / "outcomes.json";
  std::ofstream(script) << R"({"initializeFailure": "PurchasingUnavailable"})";
  LocalStoreSettings settings = Settings();
  settings.scriptFile = script;
  StoreClient client(settings);
  auto listener = Start(client);
  EXPECT_EQ(listener->calls, std::vector<std::string>{"initFailed:PurchasingUnavailable"});
}

TEST_F(StoreTest, CallbackDelayIsHonoured) {
  LocalStoreSettings settings = Settings();
  settings.callbackDelayFrames = 3;
  StoreClient client(settings);
  auto listener = std::make_shared<RecordingListener>();
  client.Initialize(listener, Configuration());
  Frames(2);
  EXPECT_TRUE(listener->calls.empty());
  Frames(1);
  EXPECT_EQ(listener->calls.size(), 1u);
}

}  // namespace
}  // namespace platform::test
