/*
 * Forwards restore calls to the store core, locking the weak reference for each call so the core
 * stays alive until it returns.
 */
#include "platform/store/StoreExtensions.h"

#include "platform/store/StoreCore.h"

namespace platform {

bool StoreExtensions::SupportsRestore() const {
  std::shared_ptr<StoreCore> core = core_.lock();
  return core && core->settings.restoreSupported;
}

void StoreExtensions::RestoreTransactions(std::function<void(bool)> done) {
  if (std::shared_ptr<StoreCore> core = core_.lock()) core->Restore(std::move(done));
}

}  // namespace platform
