#pragma once
// What a room server tells the directory about itself: its address, its load and its open rooms
// with their lobby properties and seats, and the choices a client makes from all of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/Wire.h"

namespace platform::rooms {

// A room a client could join: open, visible, with a free seat. `lobby` holds only the
// properties named by the room's lobby keys.
struct ListedRoom {
  std::string name;
  std::string appVersion;
  int maxPlayers = 0;
  int players = 0;
  std::int64_t createdMs = 0;  // Unix milliseconds
  Table lobby;
};

struct ServerEntry {
  std::string address;  // "host:port" clients connect to
  int peers = 0;
  int rooms = 0;
  int maxPeers = 0;
  std::vector<ListedRoom> open;
};

// A server's listed rooms as one value in the directory, and back; nullopt for anything the
// bounded reader refuses, or more than `maxRooms` rooms.
Bytes EncodeListedRooms(std::span<const ListedRoom> rooms);
std::optional<std::vector<ListedRoom>> DecodeListedRooms(std::span<const std::uint8_t> bytes,
                                                         std::size_t maxRooms);

// The matchmaking rule of one server, over a listed room.
bool Matches(const ListedRoom& room, const std::string& appVersion, const Table& expected,
             int expectedMaxPlayers);

// The servers holding a match, the one with the oldest matching room first.
std::vector<std::string> ServersForJoin(const std::vector<ServerEntry>& servers,
                                        const std::string& appVersion, const Table& expected,
                                        int expectedMaxPlayers);
// The servers with a free connection, least loaded first (peers, then rooms).
std::vector<std::string> ServersByLoad(const std::vector<ServerEntry>& servers);

}  // namespace platform::rooms
