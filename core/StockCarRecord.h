#pragma once
// The stock configuration a newly owned car starts with: its look from the template, plain
// vinyl and stickers, stock stance and weight. Upgrade levels and under-glow keep their defaults.
#include <string_view>

#include "core/Prelude.h"
#include "core/StockCarProperties.h"

namespace game {

// Writes the record of `carId` from the template data `stock`; an owned car's look goes back to
// stock.
void WriteStockCarRecord(std::string_view carId, const StockCarProperties& stock);

}  // namespace game
