#pragma once
// Registers the challenge components with the content loader (called by
// RegisterDrivingComponents, since every city needs them).
namespace game {
void RegisterChallengeComponents();
}  // namespace game
