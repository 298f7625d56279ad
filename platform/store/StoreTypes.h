#pragma once
// The store's vocabulary: product kinds, failure reasons and the answer to a delivered purchase.
#include <optional>
#include <string_view>

#include "platform/app/StoreCatalogue.h"  // ProductKind: Consumable, NonConsumable
#include "platform/text/EnumNames.h"

namespace platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  UserCancelled,
  PaymentDeclined,
  ProductUnavailable,
  DuplicateTransaction,
  ExistingPurchasePending,
  Unknown,
};

// How the listener answers a delivered purchase: Complete finishes the transaction; Pending keeps
// it open until ConfirmPendingPurchase, and the store delivers it again at the next start if it
// never is.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view Name(InitializationFailureReason reason);
std::string_view Name(PurchaseFailureReason reason);

std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view name);
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name);

}  // namespace platform

ENUM_NAMES(platform::InitializationFailureReason,
           {platform::InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
           {platform::InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
           {platform::InitializationFailureReason::AppNotKnown, "AppNotKnown"})
ENUM_NAMES(platform::PurchaseFailureReason,
           {platform::PurchaseFailureReason::UserCancelled, "UserCancelled"},
           {platform::PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
           {platform::PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
           {platform::PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
           {platform::PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
           {platform::PurchaseFailureReason::Unknown, "Unknown"})
