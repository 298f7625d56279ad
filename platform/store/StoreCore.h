#pragma once
// The local store's state and rules, shared by the client and the handles it gives out. Callbacks
// are posted to the main thread and hold only a weak reference, so a client destroyed in between
// (a restart in tests) delivers nothing.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/Product.h"
#include "platform/store/PurchaseLedger.h"
#include "platform/store/PurchaseScript.h"
#include "platform/store/PurchasingConfiguration.h"
#include "platform/store/StoreJournal.h"
#include "platform/store/StoreListener.h"
#include "platform/store/StoreSettings.h"

namespace platform {

struct StoreCore : std::enable_shared_from_this<StoreCore> {
  enum class Phase { Idle, Starting, Ready, Failed };

  explicit StoreCore(LocalStoreSettings settings);

  void Initialize(std::shared_ptr<StoreListener> listener,
                  const PurchasingConfiguration& configuration);
  std::vector<Product> Products() const;
  std::optional<Product> Find(std::string_view id) const;
  void Purchase(std::string_view id);
  void Confirm(const Product& product);
  void Restore(std::function<void(bool)> done);

  LocalStoreSettings settings;
  PurchaseScript script;
  PurchaseLedger ledger;
  std::vector<StoreRecord> journal;
  Phase phase = Phase::Idle;

 private:
  void Later(std::function<void(StoreCore&)> work);
  void Start();
  void Deliver(OpenTransaction transaction, std::string kind);
  void Fail(Product product, PurchaseFailureReason reason);
  bool Finish(const std::string& transactionId, StoreEvent event);
  const StoreProduct* Listing(std::string_view id) const;
  Product MakeProduct(const ProductRegistration& registration) const;
  void Record(StoreEvent event, std::string productId, std::string detail = {});

  std::shared_ptr<StoreListener> listener_;
  PurchasingConfiguration registered_;
  std::set<std::string> failing_;    // products whose failure report is on its way
  std::set<std::string> delivered_;  // transactions handed to the listener in this run
};

}  // namespace platform
