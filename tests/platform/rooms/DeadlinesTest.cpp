// What the service does about silence: a connection that never greets, a frame the transport
// cannot take, and a server that never answers a client.
#include "tests/platform/rooms/RoomsFixture.h"

#include <chrono>
#include <map>
#include <thread>

namespace rooms_test {
namespace {

using platform::Quaternion;

// Stands in for the transport: it decodes and records what the server sends to each peer and whom
// it drops, and can play a transport that fails for one peer.
struct Output : ServerOutput {
  RoomServer* server = nullptr;
  // Zero fails for nobody, as the tests number their peers from 1.
  PeerId failFor = 0;  // frames to this peer cannot be sent
  std::map<PeerId, std::vector<ServerMessage>> sent;
  std::map<PeerId, DisconnectCause> dropped;
  void Send(PeerId peer, Channel, const Bytes& frame) override {
    // Calls back into the server from inside its own Send, so the server must cope with losing a
    // peer in the middle of sending.
    if (peer == failFor) return server->OnSendFailed(peer);
    if (auto m = DecodeServer(frame)) sent[peer].push_back(*m);
  }
  void Drop(PeerId peer, DisconnectCause cause) override { dropped[peer] = cause; }
  template <class T>
  int Count(PeerId peer) const {
    auto it = sent.find(peer);
    if (it == sent.end()) return 0;
    int n = 0;
    for (const ServerMessage& m : it->second) n += std::holds_alternative<T>(m);
    return n;
  }
};

// Runs a server on a clock that moves only when a test sets now. The clock function keeps a
// pointer to this object, so the object must stay where it was built.
struct ServerAt {
  // Declared before the server so that it is destroyed after it.
  Output out;
  double now = 0;
  std::unique_ptr<RoomServer> server;
  ServerAt() {
    ServerConfig config;
    config.clock = [this] { return now; };
    server = std::make_unique<RoomServer>(out, config);
    out.server = server.get();
  }
  void Send(PeerId peer, const ClientMessage& m) {
    server->OnReceive(peer, Channel::Reliable, Encode(m));
  }
  void Greet(PeerId peer) { Send(peer, cmsg::Hello{kProtocolVersion, "1.0", "p"}); }
};

TEST(ServerDeadlines, AConnectionThatNeverGreetsIsDroppedAtTheDeadline) {
  ServerAt s;
  double deadline = s.server->limits().greetingSeconds;
  ASSERT_LE(deadline, 10);
  s.server->OnConnect(1);
  s.server->OnConnect(2);
  // Peer 2 greets one second before the deadline, and peer 1 stays silent.
  s.now = deadline - 1;
  s.Greet(2);
  s.server->Tick();
  EXPECT_TRUE(s.out.dropped.empty());
  s.now = deadline + 0.6;
  s.server->Tick();
  EXPECT_EQ(s.out.dropped[1], DisconnectCause::GreetingTimeout);
  // Uses count because reading with [] would add an entry for peer 2.
  EXPECT_EQ(s.out.dropped.count(2), 0u);  // greeted in time, kept however long it stays
  s.now += 3600;
  s.server->Tick();
  EXPECT_EQ(s.server->PeerCount(), 1);
}

// Peer 2 has entered the room when its own frame fails, so the server must undo the join and tell
// peer 1.
TEST(ServerDeadlines, APeerAFrameCannotReachIsDroppedAndItsRoomHearsItLeave) {
  ServerAt s;
  for (PeerId p : {1u, 2u}) {
    s.server->OnConnect(p);
    s.Greet(p);
  }
  s.Send(1, cmsg::CreateRoom{"R", 4, true, true, false, {}, {}});
  // Set after both greetings, so that only frames from the join onwards fail.
  s.out.failFor = 2;  // its RoomJoined is the frame that cannot go
  s.Send(2, cmsg::JoinRandom{});
  EXPECT_EQ(s.out.dropped[2], DisconnectCause::SendFailed);
  EXPECT_EQ(s.out.Count<smsg::PlayerEntered>(1), 1);
  EXPECT_EQ(s.out.Count<smsg::PlayerLeft>(1), 1);
  EXPECT_EQ(s.server->PeerCount(), 1);
  EXPECT_EQ(s.server->RoomCount(), 1);
}

// A link to a server that welcomes (or not) and then says nothing.
struct QuietLink : ClientLink {
  explicit QuietLink(bool welcomes) : welcomes(welcomes) {}
  void Send(Channel, const Bytes& frame) override {
    auto m = DecodeClient(frame);
    // The welcome waits in the inbox until the next Poll and is not delivered from within Send.
    if (welcomes && m && std::holds_alternative<cmsg::Hello>(*m))
      inbox.push_back({Channel::Reliable, Encode(ServerMessage{smsg::Welcome{"u", 1}})});
  }
  void Poll(std::vector<Incoming>& out) override {
    for (Incoming& in : inbox) out.push_back(std::move(in));
    inbox.clear();
  }
  LinkState state() const override { return closed ? LinkState::Closed : LinkState::Open; }
  // A fixed cause, so the AnswerTimeout seen by the test must come from the client itself.
  DisconnectCause cause() const override { return DisconnectCause::ClientRequest; }
  void Close() override { closed = true; }
  bool welcomes;
  bool closed = false;
  std::vector<Incoming> inbox;
};

// The first pass leaves the greeting unanswered, the second welcomes the client and leaves its
// join unanswered. Both must still be waiting after 9 seconds and have given up by 10.5.
TEST(ClientDeadlines, AGreetingOrJoinLeftUnansweredEndsWithItsCause) {
  for (bool join : {false, true}) {
    double now = 0;
    RoomClient client([join] { return std::make_unique<QuietLink>(join); });
    client.SetClock([&now] { return now; });
    Recorder log;
    client.AddCallbacks(&log);
    ASSERT_TRUE(client.Connect());
    client.Service();
    if (join) {
      ASSERT_TRUE(client.IsConnected());
      // If the wait were counted from connecting, the join would already be overdue when it is
      // made.
      now = 30;  // time spent connected is no join
      client.Service();
      ASSERT_TRUE(client.JoinRandomRoom({}, 0));
    }
    double asked = now;
    now = asked + 9;
    client.Service();
    EXPECT_EQ(log.cause, DisconnectCause::None) << join;
    now = asked + 10.5;
    client.Service();
    EXPECT_EQ(log.cause, DisconnectCause::AnswerTimeout) << join;
    EXPECT_FALSE(client.IsConnected());
  }
}

// A tight greeting deadline and a small cap per address, so the test runs in real time.
class SilentPeersTest : public RoomsTest {
 protected:
  ServerConfig Config() const override {
    ServerConfig c;
    c.limits.greetingSeconds = 0.5;
    c.limits.maxPeersPerAddress = 12;
    return c;
  }
  using Clock = std::chrono::steady_clock;
  static double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
  }
};

// Checks that silent links are closed in time and that serving them does not starve a pair already
// streaming.
TEST_P(SilentPeersTest, SilentConnectionsAreDroppedWhileHonestClientsKeepStreaming) {
  Peer& a = Host("HONEST");
  Peer& b = Joiner();
  std::int32_t car = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  a->SetStreamWriter(car, [] { return CarRecord({1, 0, 2}); });
  ASSERT_TRUE(PumpUntil([&] { return !b.log->streams.empty(); }));

  // Connections that say nothing, filling the address's allowance.
  std::vector<std::unique_ptr<ClientLink>> silent;
  // Ten silent links and the two honest clients make twelve, exactly the cap set above, so none is
  // refused for its address.
  for (int i = 0; i < 10; ++i) silent.push_back(net->Link());
  std::size_t streamsBefore = b.log->streams.size();
  auto start = Clock::now();
  auto allClosed = [&] {
    bool all = true;
    for (auto& s : silent) {
      std::vector<Incoming> ignored;
      // Every link is polled on each pass, even after one has been found open.
      s->Poll(ignored);
      all = all && s->state() == LinkState::Closed;
    }
    return all;
  };
  while (!allClosed() && Since(start) < 5) {
    for (Peer& p : peers) p.client->Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  double took = Since(start);
  for (auto& s : silent) EXPECT_EQ(s->cause(), DisconnectCause::GreetingTimeout);
  EXPECT_LT(took, 3.0);
  // The honest pair streamed on throughout, at about the send rate (15 a second).
  double expected = 15 * took;
  // Half the rate leaves room for a slow machine: over 0.6 s about 9 records are expected and more
  // than 4.5 required.
  EXPECT_GT(static_cast<double>(b.log->streams.size() - streamsBefore), expected * 0.5)
      << "over " << took << " s";
  EXPECT_TRUE(a->InRoom());
  EXPECT_TRUE(b->InRoom());
}

// With one honest client connected, 13 more make 14 against a cap of 12, so 11 stay open and 2 are
// refused.
TEST_P(SilentPeersTest, OneAddressHoldsOnlyItsShareOfConnections) {
  if (!net->remote()) GTEST_SKIP() << "in-process links have no address";
  Connected();  // one honest client holds a slot
  std::vector<std::unique_ptr<ClientLink>> extra;
  for (int i = 0; i < 13; ++i) {
    extra.push_back(net->Link());
    // Each link greets at once, so none of them is closed for silence instead.
    extra.back()->Send(Channel::Reliable,
                       Encode(ClientMessage{cmsg::Hello{kProtocolVersion, "1.0", "more"}}));
  }
  auto settled = [&] {
    int open = 0, refused = 0;
    for (auto& l : extra) {
      std::vector<Incoming> ignored;
      l->Poll(ignored);
      open += l->state() == LinkState::Open;
      refused += l->state() == LinkState::Closed && l->cause() == DisconnectCause::AddressLimit;
    }
    return open == 11 && refused == 2;
  };
  EXPECT_TRUE(PumpUntil(settled));
}

// Runs each SilentPeersTest once per transport and uses the transport's name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Transports, SilentPeersTest, ::testing::Values("local", "enet"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rooms_test
