#pragma once
// A product as the store reports it: what was registered, what the store shelf says about it, and
// the transaction it belongs to when it arrives through a purchase.
#include <string>

#include "platform/store/StoreTypes.h"

namespace platform {

struct ProductDefinition {
  std::string id;               // the id the game registered
  std::string storeSpecificId;  // the id on the store's shelf (often the same)
  ProductKind type = ProductKind::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;  // price text as the store shows it, e.g. "$1.99"
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;    // an owned non-consumable, or a purchase being delivered
  std::string transactionID;  // set on products delivered through ProcessPurchase
};

struct PurchaseEvent {
  Product purchasedProduct;
  bool restored = false;  // delivered by RestoreTransactions rather than a new purchase
};

}  // namespace platform
