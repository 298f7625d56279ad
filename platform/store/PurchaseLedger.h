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
  // Unique across runs even when the record was lost: the counter plus a random part, since the
  // game remembers granted ids in its save and a repeated id would be completed with no grant.
  std::string NewTransactionId();
};

namespace PurchaseLedgerFile {
std::filesystem::path PathIn(const std::filesystem::path& dataDirectory);
std::filesystem::path ReservePathIn(const std::filesystem::path& dataDirectory);
// A missing file gives an empty ledger; an unreadable one is moved aside (".bad") and logged, so
// the player's record is never silently overwritten. Also lays down the reserve (below) when it
// is missing and there is room.
PurchaseLedger Load(const std::filesystem::path& dataDirectory);
// False (logged) when the record could not be written. A full disk first gives up the reserve,
// a small file kept beside the record for that, so a purchase is still written down when the
// disk fills up: the game's save may fail then, and the store must still know to deliver it.
bool Save(const std::filesystem::path& dataDirectory, const PurchaseLedger& ledger);
}  // namespace PurchaseLedgerFile

}  // namespace platform
