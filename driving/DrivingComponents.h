#pragma once

namespace game {

// Registers the driving layer's components and fills the car builder's seams it serves.
void RegisterDrivingComponents();

}  // namespace game
