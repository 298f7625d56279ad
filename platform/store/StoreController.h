#pragma once
// The handle the store gives the game once it has started: product look-up and purchases.
// A copy is cheap; once its store client is gone every call does nothing.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/store/Product.h"

namespace platform {

struct StoreCore;

class StoreController {
 public:
  StoreController() = default;
  explicit StoreController(std::weak_ptr<StoreCore> core) : core_(std::move(core)) {}

  // False for a default handle or one whose store client is gone.
  bool valid() const { return !core_.expired(); }

  std::vector<Product> products() const;
  std::optional<Product> FindProduct(std::string_view id) const;

  // The outcome arrives later through ProcessPurchase or OnPurchaseFailed.
  void InitiatePurchase(const Product& product);
  void InitiatePurchase(std::string_view productId);
  // Finishes a purchase that ProcessPurchase answered Pending.
  void ConfirmPendingPurchase(const Product& product);

 private:
  std::weak_ptr<StoreCore> core_;
};

}  // namespace platform
