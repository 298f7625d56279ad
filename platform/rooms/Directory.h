#pragma once
// The room directory on Redis: every room server's entry, each key expiring unless its server
// refreshes it, so a server that dies leaves within the expiry (key layout in docs/rooms.md).
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/DirectoryEntry.h"
#include "platform/rooms/Redis.h"

namespace platform::rooms {

namespace directory_keys {
// Sorted set of server addresses, scored by the Unix second of their last refresh.
inline constexpr const char* kServers = "rooms:servers";
std::string Server(const std::string& address);     // hash: address, peers, rooms, max
std::string OpenRooms(const std::string& address);  // string: the listed rooms
}  // namespace directory_keys

// A server's entry stays this long after its last refresh.
inline constexpr int kDirectoryTtlMs = 3000;
// Rooms a server lists at most, the oldest first (matchmaking takes the oldest).
inline constexpr std::size_t kMaxListedRooms = 1024;
// Servers a client reads at most.
inline constexpr std::size_t kMaxListedServers = 256;

class Directory {
 public:
  // Redis at host:port; each call waits at most `timeoutMs` for it.
  Directory(const std::string& host, std::uint16_t port, int timeoutMs = 300);

  // Writes the server's whole entry at once; false when Redis cannot be reached.
  bool Register(const ServerEntry& entry, int ttlMs = kDirectoryTtlMs);
  bool Unregister(const std::string& address);
  // Every live server with its open rooms; nullopt when Redis cannot be reached.
  std::optional<std::vector<ServerEntry>> Read();
  const std::string& error() const { return redis_.error(); }
  // Ends the connection to Redis until the next call.
  void Close() { redis_.Close(); }

 private:
  RedisConnection redis_;
};

}  // namespace platform::rooms
