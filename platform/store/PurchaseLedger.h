#pragma once
// What the local store remembers between runs: owned non-consumables and transactions the game has
// not finished yet. Kept as a small JSON file in the store's data directory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct OpenTransaction {
  std::string productId;
  std::string transactionId;
};

struct PurchaseLedger {
  std::vector<std::string> owned;
  std::vector<OpenTransaction> open;
  std::uint64_t nextTransaction = 1;

  bool Owns(std::string_view productId) const;
  const OpenTransaction* OpenFor(std::string_view productId) const;
  std::string NewTransactionId();
};

namespace PurchaseLedgerFile {
std::filesystem::path PathIn(const std::filesystem::path& dataDirectory);
// A missing file gives an empty ledger; an unreadable one is moved aside (".bad") and logged, so
// the player's record is never silently overwritten.
PurchaseLedger Load(const std::filesystem::path& dataDirectory);
bool Save(const std::filesystem::path& dataDirectory, const PurchaseLedger& ledger);
}  // namespace PurchaseLedgerFile

}  // namespace platform
