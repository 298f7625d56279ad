/*
 * Checks that purchases survive a restart, a kill or a damaged record without being lost or
 * delivered twice. A restart is played by building a new StoreClient on the same data directory,
 * so whatever the second client knows came from the saved record. The listener notes its calls as
 * strings, and its answer decides whether a delivered purchase is finished or stays open. Store
 * replies arrive over later frames, so the tests step Frames before checking them.
 */
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/store/PurchaseLedger.h"
#include "tests/platform/store/StoreTestKit.h"

namespace platform::test {
namespace {

TEST_F(StoreTest, PendingPurchaseIsRedeliveredAfterARestart) {
  {
    StoreClient client(Settings());
    auto listener = Start(client);
    // Pending means that the game has not granted the goods yet, so the transaction stays open and
    // must be delivered again.
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller.InitiatePurchase(kNoAds);
    Frames(2);
    ASSERT_EQ(listener->calls.back(), "process:remove_ads");
    ASSERT_EQ(client.OpenTransactions().size(), 1u);
    EXPECT_TRUE(client.OwnedProducts().empty());  // not owned until finished
  }
  std::string transaction;
  {
    StoreClient client(Settings());
    // This fresh listener does not answer Pending, so the same purchase is completed on its second
    // delivery.
    auto listener = std::make_shared<RecordingListener>();
    client.Initialize(listener, Configuration());
    Frames(3);
    ASSERT_EQ(listener->calls, (std::vector<std::string>{"initialized", "process:remove_ads"}));
    transaction = listener->purchases[0].purchasedProduct.transactionID;
    EXPECT_EQ(client.Journal().back().event, StoreEvent::PurchaseCompleted);
    EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{kNoAds});
  }
  StoreClient client(Settings());
  auto listener = Start(client);
  EXPECT_EQ(listener->calls, std::vector<std::string>{"initialized"});  // finished: not again
  // Nothing was bought in this run, so the receipt must come from the saved record.
  EXPECT_TRUE(listener->controller.FindProduct(kNoAds)->hasReceipt);
  EXPECT_FALSE(transaction.empty());
}

TEST_F(StoreTest, PurchaseUnansweredBeforeAKillIsRedelivered) {
  {
    StoreClient client(Settings());
    auto listener = Start(client);
    // No frame runs after this, so the listener never hears of the purchase; only the saved record
    // can bring it back.
    listener->controller.InitiatePurchase(kGems);
    // The process dies before the delivery frame.
  }
  // Callbacks queued by the first client would outlive it within this test process, though not a
  // real kill, so they are dropped.
  MainThread::Clear();
  StoreClient client(Settings());
  auto listener = Start(client);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"initialized", "process:pack_gems"}));
  EXPECT_TRUE(client.OpenTransactions().empty());
}

TEST_F(StoreTest, ConfirmingAPendingPurchaseFinishesIt) {
  StoreClient client(Settings());
  auto listener = Start(client);
  listener->answer = PurchaseProcessingResult::Pending;
  listener->controller.InitiatePurchase(kNoAds);
  Frames(2);
  ASSERT_EQ(client.OpenTransactions().size(), 1u);
  // Confirming takes effect within the call, which is why no frames are stepped before the checks.
  listener->controller.ConfirmPendingPurchase(listener->purchases.back().purchasedProduct);
  EXPECT_TRUE(client.OpenTransactions().empty());
  EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{kNoAds});
  EXPECT_EQ(client.Journal().back().event, StoreEvent::PurchaseConfirmed);

  // Nothing left to confirm: a warning, no change.
  listener->controller.ConfirmPendingPurchase(listener->purchases.back().purchasedProduct);
  EXPECT_TRUE(Log::Contains("no pending purchase to confirm"));

  // A confirmed purchase counts as finished on disk too, so a new client reports only its
  // initialization.
  StoreClient restarted(Settings());
  EXPECT_EQ(Start(restarted)->calls, std::vector<std::string>{"initialized"});
}

TEST_F(StoreTest, OwnedNonConsumablePersists) {
  BoughtInAnEarlierRun(Settings(), {kNoAds});
  StoreClient client(Settings());
  // Ownership is known as soon as the client is built, before Start.
  EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{kNoAds});
  auto listener = Start(client);
  // A non-consumable that is already owned cannot be bought again; the attempt fails instead of
  // opening a second transaction.
  listener->controller.InitiatePurchase(kNoAds);
  Frames(2);
  EXPECT_EQ(listener->calls.back(), "failed:remove_ads:DuplicateTransaction");

  // Written atomically: valid JSON, no temporary left behind.
  const std::filesystem::path file = PurchaseLedgerFile::PathIn(dataDir);
  std::ifstream in(file);
  // With exceptions turned off, a parse error gives a discarded value, which turns bad JSON into a
  // failed check and not a throw.
  EXPECT_FALSE(nlohmann::json::parse(in, nullptr, false).is_discarded());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(StoreTest, WithoutADataDirectoryNothingIsWritten) {
  LocalStoreSettings settings = Settings();
  // With an empty directory the client still works but remembers purchases only for its own
  // lifetime.
  settings.dataDirectory.clear();
  {
    StoreClient client(settings);
    auto listener = Start(client);
    listener->controller.InitiatePurchase(kNoAds);
    Frames(2);
    EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{kNoAds});
  }
  StoreClient client(settings);
  EXPECT_TRUE(client.OwnedProducts().empty());
  // The usual directory must not appear either, so there is no quiet fallback to it.
  EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST_F(StoreTest, UnreadableRecordIsMovedAsideNotLost) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path file = PurchaseLedgerFile::PathIn(dataDir);
  // Only the first case is broken JSON. The others parse but have the wrong shape: numbers as
  // owned products, an open entry with nothing but a product, and an array at the top. Parsing
  // alone is therefore not enough to accept a record.
  const char* cases[] = {"{not json", R"({"owned": [1, 2]})", R"({"open": [{"product": "x"}]})",
                         "[]"};
  // Each unreadable record gets its own name: a later one never overwrites an earlier one.
  const std::string bad[] = {".bad", ".bad-2", ".bad-3", ".bad-4"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i]);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the client reads it.
    std::ofstream(file) << cases[i];
    Log::Clear();
    StoreClient client(Settings());
    EXPECT_TRUE(client.OwnedProducts().empty());
    EXPECT_TRUE(Log::Contains("moved to store_purchases.json" + bad[i]));
  }
  // Checked only after the last case has run, so that an overwritten earlier file would show up.
  // The contents must match byte for byte.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::ifstream in(file.string() + bad[i]);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, cases[i]);
  }
}

TEST_F(StoreTest, RestoreRedeliversOwnedNonConsumables) {
  LocalStoreSettings settings = Settings();
  settings.restoreSupported = true;
  // The gems are consumable and serve as the counterexample: they were bought too but must not
  // come back.
  BoughtInAnEarlierRun(settings, {kNoAds, kGems});
  StoreClient client(settings);
  auto listener = Start(client);
  ASSERT_TRUE(listener->extensions.SupportsRestore());
  std::vector<std::string> order;
  listener->extensions.RestoreTransactions(
      [&](bool ok) { order.push_back(ok ? "done:true" : "done:false"); });
  // The answer must not arrive inside the call, even though the record is local.
  EXPECT_TRUE(order.empty());
  Frames(2);
  ASSERT_EQ(listener->purchases.size(), 1u);  // the consumable is not restored
  EXPECT_EQ(listener->purchases[0].purchasedProduct.definition.id, kNoAds);
  EXPECT_TRUE(listener->purchases[0].restored);
  EXPECT_EQ(order, std::vector<std::string>{"done:true"});
  EXPECT_TRUE(client.OpenTransactions().empty());
  EXPECT_EQ(client.OwnedProducts(), std::vector<std::string>{kNoAds});
  const std::vector<StoreRecord>& journal = client.Journal();
  // Counted from the end, so entries from before the restore do not matter.
  EXPECT_EQ(journal[journal.size() - 3].detail, "restored");
  EXPECT_EQ(journal.back().event, StoreEvent::RestoreFinished);
}

TEST_F(StoreTest, RestoreWhereThePlatformHasNoneAnswersFalse) {
  BoughtInAnEarlierRun(Settings(), {kNoAds});
  StoreClient client(Settings());
  auto listener = Start(client);
  EXPECT_FALSE(listener->extensions.SupportsRestore());
  // An optional tells "not answered yet" apart from an answer of false, which a plain bool could
  // not.
  std::optional<bool> result;
  listener->extensions.RestoreTransactions([&](bool ok) { result = ok; });
  Frames(2);
  EXPECT_EQ(result, false);
  EXPECT_TRUE(listener->purchases.empty());

  client.SetRestoreSupported(true);  // the flag is the platform's, settable at run time
  listener->extensions.RestoreTransactions([&](bool ok) { result = ok; });
  Frames(2);
  EXPECT_EQ(result, true);
  EXPECT_EQ(listener->purchases.size(), 1u);
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

TEST_F(StoreTest, TransactionIdsNeverRepeatAfterTheRecordIsLost) {
  std::set<std::string> ids;
  // The record is deleted after every run, so ids numbered from it alone would start over and
  // collide in the set.
  for (int run = 0; run < 3; ++run) {
    StoreClient client(Settings());
    auto listener = Start(client);
    listener->controller.InitiatePurchase(kGems);
    Frames(2);
    ASSERT_EQ(listener->purchases.size(), 1u);
    ids.insert(listener->purchases[0].purchasedProduct.transactionID);
    std::filesystem::remove(PurchaseLedgerFile::PathIn(dataDir));  // deleted between runs
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(StoreTest, APurchaseThatCannotBeWrittenDownIsRefusedUncharged) {
  std::filesystem::create_directories(dataDir.parent_path());
  // A plain file now occupies the directory's path, so the folder cannot be created and saving has
  // to fail.
  std::ofstream(dataDir) << "a file where the folder should be";
  StoreClient client(Settings());
  auto listener = Start(client);
  listener->controller.InitiatePurchase(kGems);
  Frames(2);
  // Without a saved record the purchase could not be delivered again after a restart, so it is
  // refused and no transaction stays open.
  EXPECT_EQ(listener->calls.back(), "failed:pack_gems:Unknown");
  EXPECT_TRUE(client.OpenTransactions().empty());
  EXPECT_TRUE(Log::Contains("cannot save the purchase record"));
}

}  // namespace
}  // namespace platform::test
