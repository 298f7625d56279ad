/*
 * Turns failure reasons into names and back through their ENUM_NAMES tables, matching names
 * exactly, case included.
 */
#include "platform/store/StoreTypes.h"

namespace platform {

// This enum has no "Unknown" entry, so that fallback text parses back to nullopt.
std::string_view Name(InitializationFailureReason reason) { return EnumNameOr(reason, "Unknown"); }
std::string_view Name(PurchaseFailureReason reason) { return EnumNameOr(reason, "Unknown"); }

std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view name) {
  return EnumFromName<InitializationFailureReason>(name);
}
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name) {
  return EnumFromName<PurchaseFailureReason>(name);
}

}  // namespace platform
