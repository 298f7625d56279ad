#include "tests/platform/rooms/RoomsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/rooms/EnetLink.h"
#include "platform/rooms/EnetServer.h"
#include "platform/rooms/LocalHub.h"

namespace rooms_test {

namespace {

class LocalNetwork : public Network {
 public:
  explicit LocalNetwork(ServerConfig config) : hub_(std::move(config)) {}
  std::unique_ptr<ClientLink> Link() override { return hub_.Connect(); }

 private:
  LocalHub hub_;
};

// A server on 127.0.0.1 with a free port, served by its own thread until the test ends.
class EnetNetwork : public Network {
 public:
  explicit EnetNetwork(ServerConfig config) {
    server_ = EnetServer::Listen("127.0.0.1", 0, std::move(config));
    if (!server_) return;
    port_ = server_->port();
    thread_ = std::thread([this] {
      while (!stop_) server_->Service(1);
    });
  }
  ~EnetNetwork() override {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  std::unique_ptr<ClientLink> Link() override {
    return ConnectEnet("127.0.0.1:" + std::to_string(port_));
  }
  bool remote() const override { return true; }

 private:
  std::unique_ptr<EnetServer> server_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

std::unique_ptr<Network> MakeNetwork(const std::string& kind, ServerConfig config) {
  if (kind == "enet") return std::make_unique<EnetNetwork>(std::move(config));
  return std::make_unique<LocalNetwork>(std::move(config));
}

bool RoomsTest::PumpUntil(const std::function<bool()>& done, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    for (Peer& p : peers) p.client->Service();
    if (done()) return true;
    if (net->remote()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void RoomsTest::Settle(int rounds) {
  int n = net->remote() ? rounds * 5 : rounds;
  PumpUntil([] { return false; }, n);
}

Peer& RoomsTest::Connected(const std::string& appVersion) {
  Peer& p = NewPeer(appVersion);
  EXPECT_TRUE(p->Connect());
  EXPECT_TRUE(PumpUntil([&] { return p->IsConnected(); }));
  return p;
}

Peer& RoomsTest::Host(const std::string& name, int maxPlayers, Table properties,
                      std::vector<std::string> lobbyKeys) {
  Peer& p = Connected();
  RoomOptions o;
  o.maxPlayers = maxPlayers;
  o.publishUserId = true;
  o.properties = std::move(properties);
  o.lobbyKeys = std::move(lobbyKeys);
  EXPECT_TRUE(p->CreateRoom(name, o));
  EXPECT_TRUE(PumpUntil([&] { return p->InRoom(); }));
  return p;
}

Peer& RoomsTest::Joiner(const Table& expected, int maxPlayers) {
  Peer& p = Connected();
  EXPECT_TRUE(p->JoinRandomRoom(expected, maxPlayers));
  EXPECT_TRUE(PumpUntil([&] { return p->InRoom(); }));
  return p;
}

std::unique_ptr<ClientLink> RoomsTest::RawJoiner(std::vector<Incoming>& got,
                                                 const std::function<bool()>& joined) {
  auto raw = net->Link();
  raw->Send(Channel::Reliable, Encode(ClientMessage{cmsg::Hello{kProtocolVersion, "1.0", "raw"}}));
  raw->Send(Channel::Reliable, Encode(ClientMessage{cmsg::JoinRandom{}}));
  bool ok = PumpUntil([&] {
    raw->Poll(got);
    return joined();
  });
  return ok ? std::move(raw) : nullptr;
}

Array CarRecord(platform::Vector3 position, float throttle) {
  return Array{Value(throttle),
               Value(true),
               Value(false),
               Value(false),
               Value(false),
               Value(0.25f),
               Value(position),
               Value(platform::Quaternion::identity),
               Value(platform::Vector3{0, 0, 10})};
}

}  // namespace rooms_test
