#pragma once
// Where the car templates live, and the checks that keep a stored car or part id from naming a
// template that is not there.
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/StockCarProperties.h"
#include "platform/scene/Ref.h"

namespace game::CarTemplates {

// The car every player owns from the first run; the build falls back to it.
inline constexpr std::string_view kFallbackCarID = "010";

// The data record listing every car the game ships ({"cars": ["010", ...]}).
inline constexpr std::string_view kCarList = "Vehicle/CarList";

// "CarPrefabs/<id>_Car".
std::string CarPath(std::string_view carID);
// True when the id names a car template (a check before using an id from stored data).
bool IsCar(std::string_view carID);
// `carID` when it names a car template, else the fallback car with one log line.
std::string KnownCarOrFallback(std::string_view carID);
// The car that is built for `carID`: itself when it names a template, else the fallback car. The
// hub keeps the id as stored; only the template loads fall back.
std::string BuiltCarID(std::string_view carID);
// The stock data of a car template, read from the template itself; null when there is none.
Ref<StockCarProperties> Stock(std::string_view carID);

}  // namespace game::CarTemplates
