#pragma once
// The first start of a save: the first settings, and the stock car owned and current. The garage
// runs it on its first entry; a start straight into another scene runs it too, so that scene
// finds the save a player would bring from the garage.
#include "core/Prelude.h"

namespace game {

// The settings a new save starts with: graphics level 1, kilometres, view distance 1, volume 0.7.
void SetFirstTimeSettings();
// Writes the first-time settings and makes the stock car owned and current; GameStatus becomes 1.
void RunFirstTimeSetup();
// RunFirstTimeSetup, when the save has never had it (GameStatus 0).
void EnsureFirstTimeSetup();

}  // namespace game
