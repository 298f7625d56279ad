/*
 * Reads scripted outcomes from JSON into a queue and hands them out by product. LoadFile checks
 * the document, takes the start-up failure and appends the entries that ParseEntry accepts. Next
 * removes an outcome as it returns it, so an entry is used once.
 */
#include "platform/store/PurchaseScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/JsonTree.h"
#include "platform/app/Log.h"

namespace platform {

using nlohmann::json;

namespace {

bool MatchesAny(std::string_view id) { return id.empty() || id == "*"; }

// An empty result means a rejected entry, while a purchase without a failure means success. A
// missing product stands for any product, but one that is not a string rejects the entry.
std::optional<ScriptedPurchase> ParseEntry(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  // Read in place: a copy of a deep member would recurse once per level.
  const auto product = entry.find("product");
  const auto outcome = entry.find("outcome");
  if ((product != entry.end() && !product->is_string()) || outcome == entry.end() ||
      !outcome->is_string())
    return std::nullopt;
  ScriptedPurchase purchase{product != entry.end() ? product->get<std::string>() : "*",
                            std::nullopt};
  const std::string& name = outcome->get_ref<const std::string&>();
  if (name == "Success") return purchase;
  purchase.failure = ParsePurchaseFailureReason(name);
  if (!purchase.failure) return std::nullopt;
  return purchase;
}

}  // namespace

// The first match wins: with a queue of "a", "*", "b", a call for "b" takes the "*" entry and
// leaves the "b" entry for later.
ScriptedPurchase PurchaseScript::Next(std::string_view productId) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (MatchesAny(it->productId) || it->productId == productId) {
      // Moved out first, because erase destroys the element.
      ScriptedPurchase found = std::move(*it);
      queue_.erase(it);
      return found;
    }
  }
  return {std::string(productId), std::nullopt};
}

bool PurchaseScript::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  json doc;
  if (!in || ParseJsonTree(text.str(), doc) || !doc.is_object()) {
    Log::Error("store: cannot read the outcome script " + path.filename().string());
    return false;
  }
  if (doc.contains("initializeFailure")) {
    const json& reason = doc["initializeFailure"];
    // An unknown or non-string reason clears a failure set earlier, and loading goes on.
    initializeFailure = reason.is_string()
                            ? ParseInitializationFailureReason(reason.get<std::string>())
                            : std::nullopt;
    if (!initializeFailure) Log::Error("store: unknown initializeFailure in the outcome script");
  }
  static const json kNone = json::array();
  const auto found = doc.find("purchases");
  const json& purchases = found == doc.end() ? kNone : *found;
  if (!purchases.is_array()) {
    Log::Error("store: \"purchases\" in the outcome script is not a list");
    return false;
  }
  for (const json& entry : purchases) {
    std::optional<ScriptedPurchase> purchase = ParseEntry(entry);
    if (purchase)
      Queue(std::move(*purchase));
    else
      Log::Error("store: skipping a bad entry in the outcome script: " + ShortJson(entry));
  }
  return true;
}

}  // namespace platform
