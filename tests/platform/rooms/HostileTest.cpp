// Hostile peers: each breaks the rules in its own room and is dropped, while another room goes on.
#include "tests/platform/rooms/RoomsFixture.h"

namespace rooms_test {
namespace {

using platform::Quaternion;

Bytes Frame(const ClientMessage& m) { return Encode(m); }

// An RPC frame whose name is longer than the string cap.
Bytes OversizedName() {
  WireWriter w;
  // A frame opens with the message's place in the ClientMessage variant plus one, taken here from
  // a default value so that it follows a change in their order.
  w.U8(static_cast<std::uint8_t>(ClientMessage{cmsg::Rpc{}}.index() + 1));
  w.I32(101);
  w.String(std::string(limits::kMaxStringBytes + 40, 'R'));
  w.U8(0);
  w.U8(0);
  return w.Take();
}

// Player properties nested past the depth limit.
Bytes DeepTable() {
  WireWriter w;
  w.U8(static_cast<std::uint8_t>(ClientMessage{cmsg::SetPlayerProperties{}}.index() + 1));
  // Each pass opens a table with one entry, k, whose value is another table; the final zero closes
  // the innermost as empty. Only the depth, two past the limit, is out of bounds.
  for (int i = 0; i < limits::kMaxDepth + 2; ++i) {
    w.U8(1);
    w.String("k");
    w.U8(static_cast<std::uint8_t>(ValueType::Table));
  }
  w.U8(0);
  return w.Take();
}

struct Case {
  const char* name;
  // Receives the id of the hostile peer's own car, so that a call can name an object that exists.
  std::function<std::vector<Bytes>(std::int32_t car)> frames;
  DisconnectCause cause;
};

std::vector<Case> Cases() {
  return {
      {"malformed frame",
       [](std::int32_t) {
         return std::vector<Bytes>{Bytes{0x0C, 0xFF}};
       },
       DisconnectCause::MalformedFrame},
      {"oversized string", [](std::int32_t) { return std::vector<Bytes>{OversizedName()}; },
       DisconnectCause::MalformedFrame},
      {"deep table", [](std::int32_t) { return std::vector<Bytes>{DeepTable()}; },
       DisconnectCause::MalformedFrame},
      {"flood of calls",
       [](std::int32_t car) {
         // RPCComplate is a call the calm room makes too, so it is the number sent in one burst
         // that ends this link, not the name.
         return std::vector<Bytes>(400,
                                   Frame(cmsg::Rpc{car, "RPCComplate", CallTarget::Others, {}}));
       },
       DisconnectCause::Flood},
      {"calls outside the table",
       [](std::int32_t car) {
         return std::vector<Bytes>(40, Frame(cmsg::Rpc{car, "RPCGiveCash", CallTarget::All, {}}));
       },
       DisconnectCause::Misbehaving},
      {"buffer past its cap",
       [](std::int32_t car) {
         // Buffered calls are kept for peers who join later, so each one adds to what the room
         // holds.
         return std::vector<Bytes>(
             60, Frame(cmsg::Rpc{1, "RPCEventSelect", CallTarget::BufferedAll, {}}));
       },
       DisconnectCause::Misbehaving},
  };
}

TEST_P(RoomsTest, HostilePeersAreDroppedWhileOtherRoomsGoOn) {
  Peer& a = Host("CALM");
  Peer& b = Joiner();
  std::int32_t car = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  ASSERT_TRUE(PumpUntil([&] { return b->Object(car) != nullptr; }));

  int round = 0;
  for (const Case& c : Cases()) {
    ++round;
    auto raw = net->Link();
    std::vector<Incoming> got;
    // A bare link takes the place of a client, so frames go out without passing through
    // RoomClient. Hello has to go first, as another opening message gets the link closed.
    raw->Send(Channel::Reliable, Frame(cmsg::Hello{kProtocolVersion, "1.0", "h"}));
    raw->Send(Channel::Reliable,
              Frame(cmsg::CreateRoom{"H" + std::to_string(round), 4, true, true, false, {}, {}}));
    std::int32_t hostileCar = 1 * kViewRange + 1;  // the creator of a room is its actor 1
    raw->Send(
        Channel::Reliable,
        Frame(cmsg::Instantiate{ObjectRecord{hostileCar, 1, "CarPrefabs/010_Car", {}, {}, 0, {}}}));
    // The bad frames wait until the link is open and two frames have come back, so that the close
    // seen later is not a failed setup.
    ASSERT_TRUE(PumpUntil([&] {
      raw->Poll(got);
      return raw->state() == LinkState::Open && got.size() >= 2;
    })) << c.name;
    for (const Bytes& f : c.frames(hostileCar)) raw->Send(Channel::Reliable, f);
    ASSERT_TRUE(PumpUntil([&] {
      raw->Poll(got);
      return raw->state() == LinkState::Closed;
    })) << c.name;
    EXPECT_EQ(raw->cause(), c.cause) << c.name << ": " << DisconnectCauseName(raw->cause());

    // Taken before the call, so that one more entry at b shows the calm room still delivers after
    // this drop.
    std::size_t before = b.log->calls.size();
    ASSERT_TRUE(a->Call(car, "RPCComplate", CallTarget::Others));
    ASSERT_TRUE(PumpUntil([&] { return b.log->calls.size() == before + 1; })) << c.name;
  }
  EXPECT_TRUE(a->InRoom());
  EXPECT_TRUE(b->InRoom());
}

TEST_P(RoomsTest, AGreetingMustComeFirstAndSpeakThisProtocol) {
  struct Greeting {
    const char* name;
    ClientMessage first;
    DisconnectCause cause;
  };
  // Each case sends a single frame: a Hello with a protocol number one too high, then a join with
  // no Hello before it.
  const Greeting cases[] = {
      {"other protocol", cmsg::Hello{kProtocolVersion + 1, "1.0", "old"},
       DisconnectCause::VersionMismatch},
      {"no greeting", cmsg::JoinRandom{}, DisconnectCause::Misbehaving},
  };
  for (const Greeting& c : cases) {
    auto raw = net->Link();
    raw->Send(Channel::Reliable, Frame(c.first));
    raw->Flush();
    std::vector<Incoming> got;
    ASSERT_TRUE(PumpUntil([&] {
      raw->Poll(got);
      return raw->state() == LinkState::Closed;
    })) << c.name;
    EXPECT_EQ(raw->cause(), c.cause) << c.name;
  }
}

TEST(RoomClient, DropsAServerThatSendsGarbage) {
  // A server is a peer too: a frame the client cannot read ends the connection, it never
  // reaches the game.
  struct GarbageLink : ClientLink {
    void Send(Channel, const Bytes&) override {}
    void Poll(std::vector<Incoming>& out) override {
      if (!sent) out.push_back({Channel::Reliable, Bytes{0x10, 0xFF, 0xFF}});
      sent = true;
    }
    LinkState state() const override { return closed ? LinkState::Closed : LinkState::Open; }
    // The link's own cause differs from the expected one, so MalformedFrame in the log can only
    // come from the client's reading of the frame.
    DisconnectCause cause() const override { return DisconnectCause::ClientRequest; }
    void Close() override { closed = true; }
    bool sent = false, closed = false;
  };
  RoomClient client([] { return std::make_unique<GarbageLink>(); });
  Recorder log;
  client.AddCallbacks(&log);
  ASSERT_TRUE(client.Connect());
  client.Service();
  EXPECT_EQ(log.cause, DisconnectCause::MalformedFrame);
  EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace rooms_test
