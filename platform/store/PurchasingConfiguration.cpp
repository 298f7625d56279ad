/*
 * Keeps registrations in the order they were added; ids stay unique because AddProduct searches
 * before it appends.
 */
#include "platform/store/PurchasingConfiguration.h"

#include "platform/app/Log.h"

namespace platform {

PurchasingConfiguration& PurchasingConfiguration::AddProduct(std::string id, ProductKind type) {
  if (Find(id)) {
    Log::Warning("store: product registered twice, keeping the first: " + id);
    return *this;
  }
  products_.push_back({std::move(id), type});
  return *this;
}

// The pointer leads into products_, so a later AddProduct can invalidate it.
const ProductRegistration* PurchasingConfiguration::Find(std::string_view id) const {
  for (const ProductRegistration& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace platform
