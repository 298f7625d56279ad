#pragma once
// Platform-specific store calls. Restoring exists only where the platform has it (a setting of the
// local store); elsewhere the callback hears false and nothing is redelivered.
#include <functional>
#include <memory>

namespace platform {

struct StoreCore;

class StoreExtensions {
 public:
  StoreExtensions() = default;
  explicit StoreExtensions(std::weak_ptr<StoreCore> core) : core_(std::move(core)) {}

  bool valid() const { return !core_.expired(); }
  bool SupportsRestore() const;
  // Delivers every owned non-consumable through ProcessPurchase, then calls `done(true)`.
  void RestoreTransactions(std::function<void(bool)> done);

 private:
  std::weak_ptr<StoreCore> core_;
};

}  // namespace platform
