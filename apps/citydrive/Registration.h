#pragma once

namespace citydrive {

// Every component type and asset kind of the platform and the game; the game and its content
// check both need all of them.
void RegisterComponents();

}  // namespace citydrive
