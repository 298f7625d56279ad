/*
 * Turns the ledger into JSON and back, and keeps a filler file beside it that can be deleted to
 * make room. Load parses strictly: one malformed entry rejects the whole document, which is then
 * renamed aside while the store goes on with an empty ledger. Save builds the full text first and
 * writes it a second time only if the disk was full and the reserve could be deleted. With an
 * empty data directory neither touches the disk, so the ledger lives in memory alone.
 */
#include "platform/store/PurchaseLedger.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/app/JsonTree.h"
#include "platform/app/Log.h"
#include "platform/store/AtomicFile.h"

namespace platform {

using nlohmann::json;

bool PurchaseLedger::Owns(std::string_view productId) const {
  for (const std::string& id : owned)
    if (id == productId) return true;
  return false;
}

// The pointer leads into `open`, so it holds only until that vector grows or loses an element.
const OpenTransaction* PurchaseLedger::OpenFor(std::string_view productId) const {
  for (const OpenTransaction& t : open)
    if (t.productId == productId) return &t;
  return nullptr;
}

// With the counter at 7 this gives "T7-" and sixteen hex digits, and leaves the counter at 8. The
// raised counter outlasts the run only if the caller saves the ledger.
std::string PurchaseLedger::NewTransactionId() {
  static std::mt19937_64 bits{std::random_device{}()};  // not the game's seeded generator
  char random[17];
  std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(bits()));
  return "T" + std::to_string(nextTransaction++) + "-" + random;
}

namespace PurchaseLedgerFile {
namespace {

// The member by reference (never a copy), or `fallback` when absent.
const json& Member(const json& doc, const char* name, const json& fallback) {
  const auto it = doc.find(name);
  return it == doc.end() ? fallback : *it;
}

std::optional<PurchaseLedger> Parse(const std::string& text) {
  json doc;
  if (ParseJsonTree(text, doc) || !doc.is_object()) return std::nullopt;
  PurchaseLedger ledger;
  // Static because Member returns a reference to its fallback, which must still exist when the
  // loops below read it.
  static const json kNone = json::array();
  static const json kFirst = 1;
  const json& owned = Member(doc, "owned", kNone);
  const json& open = Member(doc, "open", kNone);
  const json& next = Member(doc, "nextTransaction", kFirst);
  if (!owned.is_array() || !open.is_array() || !next.is_number_unsigned()) return std::nullopt;
  for (const json& id : owned) {
    if (!id.is_string()) return std::nullopt;
    ledger.owned.push_back(id.get<std::string>());
  }
  for (const json& t : open) {
    // On a const json, [] with an absent key is undefined behaviour, so the contains checks must
    // come first.
    if (!t.is_object() || !t.contains("product") || !t.contains("transaction") ||
        !t["product"].is_string() || !t["transaction"].is_string())
      return std::nullopt;
    ledger.open.push_back({t["product"].get<std::string>(), t["transaction"].get<std::string>()});
  }
  ledger.nextTransaction = next.get<std::uint64_t>();
  return ledger;
}

// A free name next to the record: an earlier unreadable record is never overwritten.
std::filesystem::path FreeBadName(const std::filesystem::path& path) {
  const std::string base = path.string() + ".bad";
  std::filesystem::path bad = base;
  std::error_code ec;
  // Tries store_purchases.json.bad, then store_purchases.json.bad-2, then
  // store_purchases.json.bad-3.
  for (int n = 2; std::filesystem::exists(bad, ec) || ec; ++n) bad = base + "-" + std::to_string(n);
  return bad;
}

void MoveAside(const std::filesystem::path& path) {
  const std::filesystem::path bad = FreeBadName(path);
  std::error_code ec;
  std::filesystem::rename(path, bad, ec);
  if (ec)
    Log::Error("store: purchase record is unreadable and could not be moved aside (" +
               ec.message() + "); starting empty");
  else
    Log::Error("store: purchase record is unreadable, moved to " + bad.filename().string() +
               "; starting empty");
}

// The temporary copy of the whole record must fit into these 65,536 bytes, because the old record
// stays on disk until the rename.
constexpr std::size_t kReserveBytes = 64 * 1024;

void LayReserve(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path reserve = ReservePathIn(dataDirectory);
  std::error_code ec;
  if (std::filesystem::exists(reserve, ec) || ec) return;
  // Best effort and quiet: without room now there is none to keep, and the next save tries again.
  (void)WriteFileAtomically(reserve, std::string(kReserveBytes, '\0'));
}

// False both when there was no reserve and when it could not be deleted, so Save retries only
// after room was really freed.
bool GiveUpReserve(const std::filesystem::path& dataDirectory) {
  std::error_code ec;
  return std::filesystem::remove(ReservePathIn(dataDirectory), ec);
}

}  // namespace

std::filesystem::path ReservePathIn(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "store_purchases.reserve";
}

std::filesystem::path PathIn(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "store_purchases.json";
}

PurchaseLedger Load(const std::filesystem::path& dataDirectory) {
  if (dataDirectory.empty()) return {};
  const std::filesystem::path path = PathIn(dataDirectory);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // Loading does not create the data directory; Save does that and lays the reserve afterwards.
    if (std::filesystem::is_directory(dataDirectory, ec)) LayReserve(dataDirectory);
    return {};
  }
  LayReserve(dataDirectory);
  std::stringstream text;
  text << in.rdbuf();
  // Closed before MoveAside may rename the file, since some systems refuse to rename an open one.
  in.close();
  std::optional<PurchaseLedger> ledger = Parse(text.str());
  if (!ledger) {
    MoveAside(path);
    return {};
  }
  return *ledger;
}

bool Save(const std::filesystem::path& dataDirectory, const PurchaseLedger& ledger) {
  if (dataDirectory.empty()) return true;
  json open = json::array();
  for (const OpenTransaction& t : ledger.open)
    open.push_back({{"product", t.productId}, {"transaction", t.transactionId}});
  json doc = {{"owned", ledger.owned}, {"open", open}, {"nextTransaction", ledger.nextTransaction}};
  std::error_code ec;
  // The error is not checked here: if the directory is still missing, the write below fails and
  // reports it.
  std::filesystem::create_directories(dataDirectory, ec);
  const std::string text = doc.dump(2);
  std::error_code written = WriteFileAtomically(PathIn(dataDirectory), text);
  if (written == std::errc::no_space_on_device && GiveUpReserve(dataDirectory)) {
    Log::Warning("store: the disk is full; the purchase record takes its reserve");
    written = WriteFileAtomically(PathIn(dataDirectory), text);
  }
  if (written) {
    Log::Error("store: cannot save the purchase record: " + written.message());
    return false;
  }
  // Puts back a reserve that was just spent.
  LayReserve(dataDirectory);
  return true;
}

}  // namespace PurchaseLedgerFile
}  // namespace platform
