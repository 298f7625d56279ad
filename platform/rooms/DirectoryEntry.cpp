/*
 * Packs a server's open rooms into one byte string and back, and ranks servers for a client. The
 * string is a 16-bit room count, then each room behind its 16-bit length; the decoder accepts it
 * whole or not at all. Matches is the filter for one room, and ServersForJoin uses it to order
 * servers by their oldest fitting room. ServersByLoad ignores rooms that fit and orders by load
 * alone.
 */
#include "platform/rooms/DirectoryEntry.h"

#include <algorithm>
#include <map>

namespace platform::rooms {

namespace {

// One room as a record of its own: a listing of many rooms is longer than the bounded reader's
// frame, so each room is read on its own, behind its length.
Bytes EncodeRoom(const ListedRoom& room) {
  WireWriter w;
  w.String(room.name);
  w.String(room.appVersion);
  w.U8(static_cast<std::uint8_t>(room.maxPlayers));
  w.U8(static_cast<std::uint8_t>(room.players));
  // The 64-bit time goes out as two 32-bit halves, low first: 2^32 + 5 is written as 5, then 1.
  // DecodeRoom joins them in the same order.
  const auto created = static_cast<std::uint64_t>(room.createdMs);
  w.U32(static_cast<std::uint32_t>(created));
  w.U32(static_cast<std::uint32_t>(created >> 32));
  w.Tab(room.lobby);
  return w.Take();
}

std::optional<ListedRoom> DecodeRoom(std::span<const std::uint8_t> bytes) {
  WireReader r(bytes);
  ListedRoom room;
  // The reads must mirror the order of writes in EncodeRoom. Their outcome is checked once, by
  // Finish, before the room is returned.
  room.name = r.String();
  room.appVersion = r.String();
  room.maxPlayers = r.U8();
  room.players = r.U8();
  std::uint64_t low = r.U32();
  std::uint64_t high = r.U32();
  room.createdMs = static_cast<std::int64_t>(low | high << 32);
  room.lobby = r.Tab();
  if (!r.Finish()) return std::nullopt;
  return room;
}

// Low byte first, as WriteU16 writes it: 300 is stored as 44, 1 and read as 44 + 256. The caller
// must have checked that two bytes are there.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void WriteU16(Bytes& out, std::size_t n) {
  out.push_back(static_cast<std::uint8_t>(n));
  out.push_back(static_cast<std::uint8_t>(n >> 8));
}

}  // namespace

Bytes EncodeListedRooms(std::span<const ListedRoom> rooms) {
  Bytes out;
  // The count is written in 16 bits, so at most 65535 rooms are encoded.
  const std::size_t count = std::min<std::size_t>(rooms.size(), 0xffff);
  WriteU16(out, count);
  for (std::size_t i = 0; i < count; ++i) {
    Bytes room = EncodeRoom(rooms[i]);
    WriteU16(out, room.size());
    out.insert(out.end(), room.begin(), room.end());
  }
  return out;
}

std::optional<std::vector<ListedRoom>> DecodeListedRooms(std::span<const std::uint8_t> bytes,
                                                         std::size_t maxRooms) {
  if (bytes.size() < 2) return std::nullopt;
  const std::size_t count = ReadU16(bytes, 0);
  // Checked before reserve, so a count from the data cannot ask for more memory than maxRooms
  // allows.
  if (count > maxRooms) return std::nullopt;
  std::vector<ListedRoom> rooms;
  rooms.reserve(count);
  std::size_t at = 2;
  for (std::size_t i = 0; i < count; ++i) {
    // The position never passes the end, so this subtraction cannot wrap; each length is checked
    // before the position moves over it.
    if (bytes.size() - at < 2) return std::nullopt;
    const std::size_t length = ReadU16(bytes, at);
    at += 2;
    if (bytes.size() - at < length) return std::nullopt;
    std::optional<ListedRoom> room = DecodeRoom(bytes.subspan(at, length));
    if (!room) return std::nullopt;
    rooms.push_back(std::move(*room));
    at += length;
  }
  // Bytes left after the last room make the whole listing invalid.
  if (at != bytes.size()) return std::nullopt;
  return rooms;
}

bool Matches(const ListedRoom& room, const std::string& appVersion, const Table& expected,
             int expectedMaxPlayers) {
  if (room.appVersion != appVersion || room.players >= room.maxPlayers) return false;
  if (expectedMaxPlayers != 0 && room.maxPlayers != expectedMaxPlayers) return false;
  // Each expected property must be present and equal. Extra properties of the room do not matter,
  // and an empty table accepts any lobby.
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
        // A server with matches created at 500 and 300 is placed by 300: emplace keeps the first
        // value, and the next line lowers it.
        auto [it, fresh] = oldest.emplace(s.address, room.createdMs);
        if (!fresh) it->second = std::min(it->second, room.createdMs);
      }
  std::vector<std::pair<std::int64_t, std::string>> order;
  // With the time first in the pair, sorting goes by age and equal times fall back to the address.
  for (const auto& [address, created] : oldest) order.push_back({created, address});
  std::sort(order.begin(), order.end());
  std::vector<std::string> out;
  for (auto& [created, address] : order) out.push_back(std::move(address));
  return out;
}

std::vector<std::string> ServersByLoad(const std::vector<ServerEntry>& servers) {
  std::vector<const ServerEntry*> order;
  // A maxPeers of 0 means no limit, so such a server is always kept.
  for (const ServerEntry& s : servers)
    if (s.maxPeers == 0 || s.peers < s.maxPeers) order.push_back(&s);
  std::sort(order.begin(), order.end(), [](const ServerEntry* a, const ServerEntry* b) {
    // The address settles equal loads, so the same input gives the same order.
    return std::tie(a->peers, a->rooms, a->address) < std::tie(b->peers, b->rooms, b->address);
  });
  std::vector<std::string> out;
  for (const ServerEntry* s : order) out.push_back(s->address);
  return out;
}

}  // namespace platform::rooms
