#pragma once
// The kinds of online event a room runs. The value names are part of stored keys
// ("RaceLevel", "DriftWinner"), so they never change.
#include <string_view>

#include "core/Prelude.h"
#include "platform/text/EnumNames.h"

namespace game {
enum class EventTypeOnline : int { FreeRoam = 0, Race = 1, DragRace = 2, Drift = 3 };
}  // namespace game

ENUM_NAMES(game::EventTypeOnline, {game::EventTypeOnline::FreeRoam, "FreeRoam"},
           {game::EventTypeOnline::Race, "Race"}, {game::EventTypeOnline::DragRace, "DragRace"},
           {game::EventTypeOnline::Drift, "Drift"})

namespace game {

// The value name; a value outside the four kinds gives "FreeRoam" so no key is ever formed from
// an unknown number.
constexpr std::string_view Name(EventTypeOnline kind) {
  return platform::EnumNameOr(kind, "FreeRoam");
}

}  // namespace game
