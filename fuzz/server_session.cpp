// The room server fed frames from three peers: the first two are greeted and share a room, the
// third only connected; then the input's frames arrive as any of them, now and then after a long
// silence. The server must neither crash nor break its own bookkeeping.
#include <cstdlib>

#include "fuzz/FuzzFrames.h"
#include "online/RoomCatalogue.h"
#include "platform/rooms/RoomServer.h"

namespace {

using namespace platform::rooms;

struct NullOutput : ServerOutput {
  void Send(PeerId, Channel, const Bytes&) override {}
  void Drop(PeerId, DisconnectCause) override {}
};

void Feed(RoomServer& server, PeerId peer, const ClientMessage& m) {
  Bytes frame = Encode(m);
  server.OnReceive(peer, Channel::Reliable, frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (game::RegisterRoomCatalogue(), true);
  (void)registered;
  NullOutput out;
  double now = 0;
  ServerConfig config;
  config.clock = [&now] { return now; };
  RoomServer server(out, config);
  for (PeerId p = 1; p <= 3; ++p) server.OnConnect(p);
  Feed(server, 1, cmsg::Hello{kProtocolVersion, "1.0", "one"});
  Feed(server, 2, cmsg::Hello{kProtocolVersion, "1.0", "two"});
  Feed(server, 1, cmsg::CreateRoom{"FUZZ", 4, true, true, true, {}, {}});
  Feed(server, 2, cmsg::JoinRandom{});
  for (const fuzz::FuzzFrame& f : fuzz::SplitFrames(data, size)) {
    PeerId peer = 1 + f.peer % 4;  // 4 is a peer that never connected
    if (f.peer & 0x80) {
      server.OnDisconnect(peer);
      server.OnConnect(peer);
      continue;
    }
    // Some frames come after a long silence, so the greeting deadline is reached too.
    now += (f.peer & 0x20) ? 3 : 0.01;
    server.Tick();
    server.OnReceive(peer, (f.peer & 0x40) ? Channel::Stream : Channel::Reliable, f.bytes);
  }
  if (server.PeerCount() > 4 || server.RoomCount() > server.PeerCount()) std::abort();
  return 0;
}
