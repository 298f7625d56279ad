#pragma once
// How the local store is set up: its shelf of products, where it keeps what the player owns, the
// platform's restore support and scripted outcomes for tests and headless runs.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace platform {

// The next purchase of `productId` (empty or "*": of any product) ends with `failure`, or succeeds.
struct ScriptedPurchase {
  std::string productId;
  std::optional<PurchaseFailureReason> failure;
};

struct LocalStoreSettings {
  // The shelf: ids, kinds and price texts (the settings' "store.catalogue").
  std::vector<StoreProduct> catalogue;
  // Owned non-consumables and open transactions live in a file here; empty keeps them in memory.
  std::filesystem::path dataDirectory;
  // Optional JSON file of scripted outcomes:
  // {"initializeFailure": "AppNotKnown", "purchases": [{"product": "id" or "*", "outcome":
  // "Success"}]}
  std::filesystem::path scriptFile;
  bool restoreSupported = false;
  std::optional<InitializationFailureReason> initializeFailure;
  int callbackDelayFrames = 1;  // frames between a request and its callback (at least 1)

  // From the build's settings: the catalogue, the outcomes file ("store.outcomesFile", relative to
  // the data directory) and restore support as the platform kind has it (Apple platforms).
  static LocalStoreSettings FromAppSettings(const std::filesystem::path& dataDirectory);
};

}  // namespace platform
