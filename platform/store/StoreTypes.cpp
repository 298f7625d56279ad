#include "platform/store/StoreTypes.h"

#include <array>
#include <utility>

namespace platform {
namespace {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<InitializationFailureReason, 3> kInitReasons{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

constexpr NameTable<PurchaseFailureReason, 6> kPurchaseReasons{{
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

template <class E, std::size_t N>
std::string_view NameIn(const NameTable<E, N>& table, E value) {
  for (const auto& [e, name] : table)
    if (e == value) return name;
  return "Unknown";
}

template <class E, std::size_t N>
std::optional<E> ParseIn(const NameTable<E, N>& table, std::string_view name) {
  for (const auto& [e, n] : table)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace

std::string_view Name(InitializationFailureReason reason) { return NameIn(kInitReasons, reason); }
std::string_view Name(PurchaseFailureReason reason) { return NameIn(kPurchaseReasons, reason); }

std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view name) {
  return ParseIn(kInitReasons, name);
}
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name) {
  return ParseIn(kPurchaseReasons, name);
}

}  // namespace platform
