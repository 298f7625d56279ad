#pragma once
// The stock record the garage writes for a newly bought car (its purchase), and the car made
// current.
#include <string>

#include "core/CarTemplates.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"
#include "core/StockCarRecord.h"

namespace game::tests {

inline void WritePurchaseRecord(const StockCarProperties& scp) {
  WriteStockCarRecord(scp.carID, scp);
}

// The purchase of a car: owned, current, and its stock record written.
inline void BuyCar(const std::string& carID) {
  Saved::Set(keys::CarOwned(carID), 1);
  Saved::Set(keys::CurrentCarID, carID);
  if (const Ref<StockCarProperties> scp = CarTemplates::Stock(carID)) WritePurchaseRecord(*scp);
}

}  // namespace game::tests
