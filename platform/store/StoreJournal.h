#pragma once
// What the local store did, in order, for tests to read back.
#include <string>

namespace platform {

enum class StoreEvent {
  Initialized,
  InitializeFailed,
  PurchaseStarted,
  PurchaseFailed,
  PurchaseDelivered,    // ProcessPurchase called (detail: "new", "redelivered" or "restored")
  PurchaseCompleted,    // answered Complete
  PurchaseLeftPending,  // answered Pending
  PurchaseConfirmed,    // ConfirmPendingPurchase finished it
  RestoreFinished,      // detail: "true" or "false"
};

struct StoreRecord {
  StoreEvent event;
  std::string productId;
  std::string detail;  // reason name, transaction id or delivery kind
};

}  // namespace platform
