// Test and benchmark programs that open rooms check calls and streams against the game's table, registered
// before any test runs, as the game and the room server register it at start.
#include "online/RoomCatalogue.h"

namespace {

const bool registered = (game::RegisterRoomCatalogue(), true);

}  // namespace
