#pragma once
// The kinds of online event a room runs. The value names are part of stored keys
// ("RaceLevel", "DriftWinner"), so they never change.
#include <string_view>

#include "core/Prelude.h"

namespace game {

enum class EventTypeOnline : int { FreeRoam = 0, Race = 1, DragRace = 2, Drift = 3 };

// The value name; a value outside the four kinds gives "FreeRoam" so no key is ever formed from
// an unknown number.
constexpr std::string_view Name(EventTypeOnline kind) {
  switch (kind) {
    case EventTypeOnline::Race:
      return "Race";
    case EventTypeOnline::DragRace:
      return "DragRace";
    case EventTypeOnline::Drift:
      return "Drift";
    case EventTypeOnline::FreeRoam:
      break;
  }
  return "FreeRoam";
}

}  // namespace game
