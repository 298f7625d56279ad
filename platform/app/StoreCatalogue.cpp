/*
 * Converts the product list between JSON and StoreProduct records. Reading checks the entries in
 * turn and stops at the first bad one, naming its place counted from 1 in error; out is assigned
 * only when the whole array has passed. Writing makes no checks and puts out a price even when it
 * is empty.
 */
#include "platform/app/StoreCatalogue.h"

#include <nlohmann/json.hpp>
#include <set>

namespace platform {

// The names come from the ENUM_NAMES table in the header, while StoreCatalogueFromJson compares
// with its own literals; the two must agree for a written catalogue to be read back.
std::string_view ProductKindName(ProductKind kind) { return EnumName(kind); }

bool StoreCatalogueFromJson(const nlohmann::json& json, std::vector<StoreProduct>& out,
                            std::string& error) {
  if (!json.is_array()) {
    error = "must be an array of products";
    return false;
  }
  std::vector<StoreProduct> products;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& entry = json[i];
    const std::string where = "product " + std::to_string(i + 1);
    if (!entry.is_object()) {
      error = where + " is not an object";
      return false;
    }
    const auto id = entry.find("id");
    // The type is tested before get_ref, which throws on a value that is not a string.
    if (id == entry.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
      error = where + " needs a non-empty text \"id\"";
      return false;
    }
    const auto kind = entry.find("kind");
    // Comparing as JSON values means a kind of another type is merely unequal and ends in the
    // error below.
    const bool consumable = kind != entry.end() && *kind == "consumable";
    if (!consumable && !(kind != entry.end() && *kind == "non-consumable")) {
      error = where + " needs \"kind\" \"consumable\" or \"non-consumable\"";
      return false;
    }
    const auto price = entry.find("price");
    if (price != entry.end() && !price->is_string()) {
      error = where + " has a \"price\" that is not a text";
      return false;
    }
    StoreProduct product{id->get<std::string>(),
                         consumable ? ProductKind::Consumable : ProductKind::NonConsumable,
                         price != entry.end() ? price->get<std::string>() : std::string()};
    if (!seen.insert(product.id).second) {
      error = where + " repeats an earlier product id";
      return false;
    }
    products.push_back(std::move(product));
  }
  out = std::move(products);
  return true;
}

nlohmann::json StoreCatalogueToJson(const std::vector<StoreProduct>& catalogue) {
  // Starts as an explicit array, so an empty catalogue becomes [] and not null.
  nlohmann::json array = nlohmann::json::array();
  for (const StoreProduct& p : catalogue)
    array.push_back({{"id", p.id}, {"kind", ProductKindName(p.kind)}, {"price", p.priceText}});
  return array;
}

}  // namespace platform
