#pragma once
// Registers every component type the garage and transit scenes are built from, so their content
// can name them. Call once at start (and in tests that load those scenes); repeats are harmless.
namespace game {

void RegisterGarageComponents();

}  // namespace game
