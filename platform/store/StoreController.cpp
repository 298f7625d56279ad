/*
 * Locks the weak core pointer on each call and holds the result until the call ends, so the core
 * cannot be destroyed halfway. With the core gone, queries return empty results.
 */
#include "platform/store/StoreController.h"

#include "platform/store/StoreCore.h"

namespace platform {

std::vector<Product> StoreController::products() const {
  std::shared_ptr<StoreCore> core = core_.lock();
  return core ? core->Products() : std::vector<Product>{};
}

std::optional<Product> StoreController::FindProduct(std::string_view id) const {
  std::shared_ptr<StoreCore> core = core_.lock();
  return core ? core->Find(id) : std::nullopt;
}

// Passes on only the id, so the price and availability in the caller's copy play no part.
void StoreController::InitiatePurchase(const Product& product) {
  InitiatePurchase(product.definition.id);
}

void StoreController::InitiatePurchase(std::string_view productId) {
  if (std::shared_ptr<StoreCore> core = core_.lock()) core->Purchase(productId);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
  if (std::shared_ptr<StoreCore> core = core_.lock()) core->Confirm(product);
}

}  // namespace platform
