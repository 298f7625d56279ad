#pragma once
// The game's remote calls and its car stream: what the room server and every client accept. The
// game and the room server both register it at start (it links only the platform's rooms), so a
// peer and its server always check against one table.
#include "platform/rooms/Catalogue.h"

namespace game {

const platform::rooms::Catalogue& RoomCatalogue();

// Makes RoomCatalogue() the table of every room client and server built after it.
void RegisterRoomCatalogue();

}  // namespace game
