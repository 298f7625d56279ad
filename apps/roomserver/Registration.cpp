/*
 * Publishes the server's address and load to the directory through a registrar, at a pace set by
 * the caller's clock.
 */
#include "apps/roomserver/Registration.h"

#include "platform/rooms/Directory.h"
#include "platform/rooms/EnetLink.h"

namespace roomserver {

using namespace platform::rooms;

std::unique_ptr<Registration> Registration::Start(const std::string& directory,
                                                  std::string address, int maxPeers) {
  std::optional<EnetAddress> redis = ParseAddress(directory);
  // An address that does not parse also gives null, so the caller sees no error.
  if (!redis) return nullptr;
  return std::unique_ptr<Registration>(
      new Registration(redis->host, redis->port, std::move(address), maxPeers));
}

Registration::Registration(const std::string& host, std::uint16_t port, std::string address,
                           int maxPeers)
    : registrar_(host, port), address_(std::move(address)), maxPeers_(maxPeers) {}

void Registration::Tick(const RoomServer& server, double now) {
  if (now < next_) return;
  // Counted from now, so a late call publishes once without catching up: 50.0 sets 51.0, and a
  // call at 53.2 sets 54.2.
  next_ = now + 1.0;
  registrar_.Publish(ServerEntry{address_, server.PeerCount(), server.RoomCount(), maxPeers_,
                                 server.ListOpenRooms(kMaxListedRooms)});
}

}  // namespace roomserver
