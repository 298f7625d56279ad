#pragma once
// Scripted store outcomes: a queue of {product or any, outcome}, filled in code or from a JSON
// file.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/store/StoreSettings.h"

namespace platform {

class PurchaseScript {
 public:
  void Queue(ScriptedPurchase purchase) { queue_.push_back(std::move(purchase)); }
  // Takes the first queued outcome for this product (or for any product); none queued: success.
  ScriptedPurchase Next(std::string_view productId);
  bool empty() const { return queue_.empty(); }

  std::optional<InitializationFailureReason> initializeFailure;

  // Reads {"initializeFailure": name, "purchases": [{"product": id or "*", "outcome": "Success" or
  // a failure reason}]}. Bad entries are logged and skipped; an unreadable file adds nothing.
  bool LoadFile(const std::filesystem::path& path);

 private:
  std::vector<ScriptedPurchase> queue_;
};

}  // namespace platform
