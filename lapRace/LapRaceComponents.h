#pragma once
// The lap-race template's component types, registered for content.
namespace game {
void RegisterLapRaceComponents();
}  // namespace game
