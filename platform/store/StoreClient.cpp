/*
 * Forwards calls to a shared core or reads its state directly. The client holds the lasting shared
 * pointer and the controller only a weak one, so the store ends with the client.
 */
#include "platform/store/StoreClient.h"

#include "platform/store/StoreCore.h"

namespace platform {

// The core must be owned by a shared_ptr, or its weak_from_this would give an empty pointer and no
// callback would run.
StoreClient::StoreClient(LocalStoreSettings settings)
    : core_(std::make_shared<StoreCore>(std::move(settings))) {}

StoreClient::~StoreClient() = default;

void StoreClient::Initialize(std::shared_ptr<StoreListener> listener,
                             const PurchasingConfiguration& configuration) {
  core_->Initialize(std::move(listener), configuration);
}

bool StoreClient::initialized() const { return core_->phase == StoreCore::Phase::Ready; }

void StoreClient::QueueOutcome(ScriptedPurchase outcome) {
  core_->script.Queue(std::move(outcome));
}

void StoreClient::SetRestoreSupported(bool supported) {
  core_->settings.restoreSupported = supported;
}

const std::vector<StoreRecord>& StoreClient::Journal() const { return core_->journal; }

std::vector<std::string> StoreClient::OwnedProducts() const { return core_->ledger.owned; }

std::vector<OpenTransaction> StoreClient::OpenTransactions() const { return core_->ledger.open; }

}  // namespace platform
