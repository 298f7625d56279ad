#pragma once
// The game's list of products, registered by id and kind before the store starts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace platform {

struct ProductRegistration {
  std::string id;
  ProductKind type = ProductKind::Consumable;
};

class PurchasingConfiguration {
 public:
  // Registering an id twice keeps the first registration (and logs a warning).
  PurchasingConfiguration& AddProduct(std::string id, ProductKind type);

  const std::vector<ProductRegistration>& products() const { return products_; }
  const ProductRegistration* Find(std::string_view id) const;

 private:
  std::vector<ProductRegistration> products_;
};

}  // namespace platform
