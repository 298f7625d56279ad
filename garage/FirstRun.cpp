/*
 * Fills a new save with starting settings and one owned, current car, and marks that done in
 * GameStatus, which EnsureFirstTimeSetup checks so that later starts leave the save alone.
 */
#include "garage/FirstRun.h"

#include <string>

#include "core/CarTemplates.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarRecord.h"

namespace game {

void SetFirstTimeSettings() {
  Saved::Set(keys::CurrentGraphicsLevel, 1);
  Saved::Set(keys::DistanceUnit, std::string("KM"));
  Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);
  Saved::Set(keys::AudioVolume, 0.7f);
}

void RunFirstTimeSetup() {
  SetFirstTimeSettings();
  const std::string car(CarTemplates::kFallbackCarID);
  Saved::Set(keys::CurrentCarID, car);
  // The stock record first: it is only written for a car not owned yet.
  if (Saved::Get(keys::CarOwned(car)) != 1)
    if (const Ref<StockCarProperties> stock = CarTemplates::Stock(car))
      WriteStockCarRecord(car, *stock);
  Saved::Set(keys::CarOwned(car), 1);
  // Written last, since it is the mark EnsureFirstTimeSetup tests: a setup that stops earlier is
  // run again.
  Saved::Set(keys::GameStatus, 1);
}

void EnsureFirstTimeSetup() {
  if (Saved::Get(keys::GameStatus) == 0) RunFirstTimeSetup();
}

}  // namespace game
