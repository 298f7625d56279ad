#pragma once
// The products the store stand-in offers: id, kind and the localized price text it reports. The
// game registers its own list (Settings::RegisterStoreCatalogue).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/EnumNames.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable };

struct StoreProduct {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  std::string priceText;

  bool operator==(const StoreProduct&) const = default;
};

// "consumable" / "non-consumable", as the settings file writes them.
std::string_view ProductKindName(ProductKind kind);

// Reads a catalogue array [{"id", "kind", "price"}, ...]; on a bad entry returns false and says
// which entry and why in `error` (never a value).
bool StoreCatalogueFromJson(const nlohmann::json& json, std::vector<StoreProduct>& out,
                            std::string& error);
nlohmann::json StoreCatalogueToJson(const std::vector<StoreProduct>& catalogue);

}  // namespace platform

ENUM_NAMES(platform::ProductKind, {platform::ProductKind::Consumable, "consumable"},
           {platform::ProductKind::NonConsumable, "non-consumable"})
