// The refusal allowance: a burst of refused requests drops a peer, the same refusals spread over a
// long session do not.
#include <gtest/gtest.h>

#include "platform/rooms/RoomServer.h"

namespace {

using namespace platform::rooms;

struct Output : ServerOutput {
  int refused = 0;
  DisconnectCause dropped = DisconnectCause::None;
  void Send(PeerId, Channel, const Bytes& frame) override {
    auto m = DecodeServer(frame);
    refused += m && std::holds_alternative<smsg::Refused>(*m);
  }
  void Drop(PeerId, DisconnectCause cause) override { dropped = cause; }
};

TEST(Refusals, ABurstDropsThePeerButSpreadOutTheyAreForgiven) {
  Output out;
  double now = 0;
  ServerConfig config;
  config.clock = [&now] { return now; };
  RoomServer server(out, config);
  server.OnConnect(1);
  auto send = [&](const ClientMessage& m) { server.OnReceive(1, Channel::Reliable, Encode(m)); };
  send(cmsg::Hello{kProtocolVersion, "1.0", "p"});
  const ClientMessage refused = cmsg::LeaveRoom{};  // not in a room

  for (int i = 0; i < 100; ++i) {
    send(refused);
    now += 5;  // slower than one is forgiven
  }
  EXPECT_EQ(out.refused, 100);
  EXPECT_EQ(out.dropped, DisconnectCause::None);

  for (int i = 0; i <= config.limits.maxRefusals; ++i) send(refused);
  EXPECT_EQ(out.dropped, DisconnectCause::Misbehaving);
  EXPECT_EQ(server.PeerCount(), 0);
}

}  // namespace
