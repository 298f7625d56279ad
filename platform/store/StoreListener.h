#pragma once
// What the game implements to hear from the store. Every call arrives on the main thread in a
// frame after the request that caused it.
#include "platform/store/Product.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreExtensions.h"

namespace platform {

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(StoreController controller, StoreExtensions extensions) = 0;
};

}  // namespace platform
