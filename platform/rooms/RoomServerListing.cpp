// The server's open rooms as the directory lists them.
#include <algorithm>
#include <chrono>

#include "platform/rooms/RoomServer.h"

namespace platform::rooms {

// The properties copied into the listing are those named in lobbyKeys; a key the room has no
// property for is left out.
std::vector<ListedRoom> RoomServer::ListOpenRooms(std::size_t max) const {
  std::vector<const Room*> open;
  for (const auto& [name, room] : rooms_)
    if (room->open && room->visible && room->players.size() < room->maxPlayers)
      open.push_back(room.get());
  // rooms_ is ordered by name, so age comes from the creation counter, and sorting before the cut
  // keeps the oldest `max` rooms.
  std::sort(open.begin(), open.end(), [](const Room* a, const Room* b) { return a->order < b->order; });
  if (open.size() > max) open.resize(max);
  using namespace std::chrono;
  // createdAt is on the server's clock, so only the room's age is taken from it: at Unix second
  // 1000, with now 50 and createdAt 20, the listed time is 970000 ms.
  const double unixNow =
      duration<double>(system_clock::now().time_since_epoch()).count();
  const double now = Now();
  std::vector<ListedRoom> out;
  out.reserve(open.size());
  for (const Room* r : open) {
    ListedRoom listed{r->name, r->appVersion, r->maxPlayers, static_cast<int>(r->players.size()),
                      static_cast<std::int64_t>((unixNow - (now - r->createdAt)) * 1000), {}};
    for (const std::string& key : r->lobbyKeys)
      if (const Value* v = r->properties.Find(key)) listed.lobby.Set(key, *v);
    out.push_back(std::move(listed));
  }
  return out;
}

}  // namespace platform::rooms
