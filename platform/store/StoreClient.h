#pragma once
// The local store client: a stand-in for a platform's in-app store with the same shape. The game
// registers its products, starts the store with a listener and buys through the controller it is
// handed; outcomes come from a script, every callback arrives on the main thread in a later frame,
// and owned non-consumables and unfinished purchases survive a restart in the data directory.
#include <memory>
#include <string>
#include <vector>

#include "platform/store/PurchaseLedger.h"
#include "platform/store/PurchasingConfiguration.h"
#include "platform/store/StoreJournal.h"
#include "platform/store/StoreListener.h"
#include "platform/store/StoreSettings.h"

namespace platform {

struct StoreCore;

class StoreClient {
 public:
  explicit StoreClient(LocalStoreSettings settings);
  ~StoreClient();
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  // Answers later with OnInitialized or OnInitializeFailed; open purchases are then redelivered.
  // The store keeps the listener alive for as long as the client lives.
  void Initialize(std::shared_ptr<StoreListener> listener,
                  const PurchasingConfiguration& configuration);
  bool initialized() const;

  // Scripted outcomes, taken in order by the purchases they match.
  void QueueOutcome(ScriptedPurchase outcome);
  // The platform kind decides whether restoring exists.
  void SetRestoreSupported(bool supported);

  const std::vector<StoreRecord>& Journal() const;
  std::vector<std::string> OwnedProducts() const;
  std::vector<OpenTransaction> OpenTransactions() const;

 private:
  std::shared_ptr<StoreCore> core_;
};

}  // namespace platform
