#pragma once
// Registers the car template components and the small car behaviours with the content loader.
namespace game {

void RegisterCarComponents();

}  // namespace game
