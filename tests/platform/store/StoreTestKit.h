#pragma once
// A listener that writes down what the store told it, and a fixture with a fresh data directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"
#include "platform/store/StoreClient.h"

namespace platform::test {

struct RecordingListener : StoreListener {
  std::vector<std::string>
      calls;  // "initialized", "initFailed:<reason>", "process:<id>", "failed:<id>:<reason>"
  std::vector<PurchaseEvent> purchases;
  StoreController controller;
  StoreExtensions extensions;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitializeFailed(InitializationFailureReason reason) override {
    calls.push_back("initFailed:" + std::string(Name(reason)));
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
    calls.push_back("process:" + purchase.purchasedProduct.definition.id);
    purchases.push_back(purchase);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    calls.push_back("failed:" + product.definition.id + ":" + std::string(Name(reason)));
  }
  void OnInitialized(StoreController c, StoreExtensions e) override {
    calls.push_back("initialized");
    controller = c;
    extensions = e;
  }
};

inline constexpr const char* kGems = "pack_gems";
inline constexpr const char* kNoAds = "remove_ads";
inline constexpr const char* kUnlisted = "not_on_shelf";

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Clear();
    Log::SetEcho(false);
    Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("store_tests-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override {
    MainThread::Clear();
    std::filesystem::remove_all(dataDir);
    std::error_code ignored;  // the per-process folder goes once its last test's folder has
    std::filesystem::remove(dataDir.parent_path(), ignored);
  }

  LocalStoreSettings Settings() const {
    LocalStoreSettings s;
    s.catalogue = {{kGems, ProductKind::Consumable, "$0.99"},
                   {kNoAds, ProductKind::NonConsumable, "$2.99"}};
    s.dataDirectory = dataDir;
    return s;
  }
  static PurchasingConfiguration Configuration() {
    PurchasingConfiguration c;
    c.AddProduct(kGems, ProductKind::Consumable)
        .AddProduct(kNoAds, ProductKind::NonConsumable)
        .AddProduct(kUnlisted, ProductKind::Consumable);
    return c;
  }
  // A started client with a fresh listener.
  std::shared_ptr<RecordingListener> Start(StoreClient& client) {
    auto listener = std::make_shared<RecordingListener>();
    client.Initialize(listener, Configuration());
    Frames(3);
    return listener;
  }
  // An earlier run of the game that bought `productIds` (answered Complete) and then ended.
  void BoughtInAnEarlierRun(const LocalStoreSettings& settings,
                            std::vector<std::string> productIds) {
    StoreClient client(settings);
    auto listener = Start(client);
    for (const std::string& id : productIds) {
      listener->controller.InitiatePurchase(id);
      Frames(2);
    }
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) MainThread::Pump();
  }

  std::filesystem::path dataDir;
};

}  // namespace platform::test
