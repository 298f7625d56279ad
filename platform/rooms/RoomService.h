#pragma once
// The game's room client, one per process. With the setting "rooms.directory" it finds its room
// servers in that directory (DirectoryLink); otherwise it reaches the server named by
// "rooms.server" ("host:port", over ENet), or an in-process server when that is empty too.
// The frame services it once per frame, in the main-thread step, so its callbacks run there, and
// its room's networked objects are scene objects (NetworkObjects).
#include "platform/rooms/LocalHub.h"
#include "platform/rooms/RoomClient.h"

namespace platform::rooms::RoomService {

RoomClient& Client();
// The in-process server, created on first use.
LocalHub& Local();
// Drops the client and the in-process server (engine reset).
void Reset();

}  // namespace platform::rooms::RoomService
