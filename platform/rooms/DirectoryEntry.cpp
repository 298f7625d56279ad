#include "platform/rooms/DirectoryEntry.h"

#include <algorithm>
#include <map>

namespace platform::rooms {

Bytes EncodeListedRoom(const ListedRoom& room) {
  WireWriter w;
  w.String(room.appVersion);
  w.U8(static_cast<std::uint8_t>(room.maxPlayers));
  w.U8(static_cast<std::uint8_t>(room.players));
  const auto created = static_cast<std::uint64_t>(room.createdMs);
  w.U32(static_cast<std::uint32_t>(created));
  w.U32(static_cast<std::uint32_t>(created >> 32));
  w.Tab(room.lobby);
  return w.Take();
}

std::optional<ListedRoom> DecodeListedRoom(std::string name, std::span<const std::uint8_t> bytes) {
  WireReader r(bytes);
  ListedRoom room;
  room.name = std::move(name);
  room.appVersion = r.String();
  room.maxPlayers = r.U8();
  room.players = r.U8();
  std::uint64_t low = r.U32();
  std::uint64_t high = r.U32();
  room.createdMs = static_cast<std::int64_t>(low | high << 32);
  room.lobby = r.Tab();
  if (!r.Finish() || room.name.size() > limits::kMaxStringBytes) return std::nullopt;
  return room;
}

bool Matches(const ListedRoom& room, const std::string& appVersion, const Table& expected,
             int expectedMaxPlayers) {
  if (room.appVersion != appVersion || room.players >= room.maxPlayers) return false;
  if (expectedMaxPlayers != 0 && room.maxPlayers != expectedMaxPlayers) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Value* v = room.lobby.Find(expected.KeyAt(i));
    if (!v || !(*v == expected.ValueAt(i))) return false;
  }
  return true;
}

std::vector<std::string> ServersForJoin(const std::vector<ServerEntry>& servers,
                                        const std::string& appVersion, const Table& expected,
                                        int expectedMaxPlayers) {
  // Each server's oldest match decides its place.
  std::map<std::string, std::int64_t> oldest;
  for (const ServerEntry& s : servers)
    for (const ListedRoom& room : s.open)
      if (Matches(room, appVersion, expected, expectedMaxPlayers)) {
        auto [it, fresh] = oldest.emplace(s.address, room.createdMs);
        if (!fresh) it->second = std::min(it->second, room.createdMs);
      }
  std::vector<std::pair<std::int64_t, std::string>> order;
  for (const auto& [address, created] : oldest) order.push_back({created, address});
  std::sort(order.begin(), order.end());
  std::vector<std::string> out;
  for (auto& [created, address] : order) out.push_back(std::move(address));
  return out;
}

std::vector<std::string> ServersByLoad(const std::vector<ServerEntry>& servers) {
  std::vector<const ServerEntry*> order;
  for (const ServerEntry& s : servers)
    if (s.maxPeers == 0 || s.peers < s.maxPeers) order.push_back(&s);
  std::sort(order.begin(), order.end(), [](const ServerEntry* a, const ServerEntry* b) {
    return std::tie(a->peers, a->rooms, a->address) < std::tie(b->peers, b->rooms, b->address);
  });
  std::vector<std::string> out;
  for (const ServerEntry* s : order) out.push_back(s->address);
  return out;
}

}  // namespace platform::rooms
