// Rooms are independent: two servers on two ports hold rooms of the same name, and matchmaking on
// one never sees the other's rooms. This is what lets a lobby directory spread rooms over servers.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/rooms/EnetLink.h"
#include "platform/rooms/EnetServer.h"
#include "tests/platform/rooms/RoomsFixture.h"

namespace rooms_test {
namespace {

struct ServerThread {
  ServerThread() : server(EnetServer::Listen("127.0.0.1", 0)) {
    thread = std::thread([this] {
      while (!stop) server->Service(1);
    });
  }
  ~ServerThread() {
    stop = true;
    thread.join();
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(server->port()); }
  std::unique_ptr<EnetServer> server;
  std::atomic<bool> stop{false};
  std::thread thread;
};

TEST(TwoServers, KeepTheirRoomsApart) {
  ServerThread one, two;
  ASSERT_NE(one.server->port(), two.server->port());
  auto client = [](const std::string& address) {
    auto c = std::make_unique<RoomClient>([address] { return ConnectEnet(address); });
    c->SetAppVersion("1.0");
    return c;
  };
  std::vector<std::unique_ptr<RoomClient>> clients;
  clients.push_back(client(one.address()));
  clients.push_back(client(two.address()));
  clients.push_back(client(two.address()));
  Recorder log;
  clients[2]->AddCallbacks(&log);
  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      for (auto& c : clients) c->Service();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  for (auto& c : clients) ASSERT_TRUE(c->Connect());
  ASSERT_TRUE(pump([&] {
    return clients[0]->IsConnected() && clients[1]->IsConnected() && clients[2]->IsConnected();
  }));
  RoomOptions o;
  ASSERT_TRUE(clients[0]->CreateRoom("SAME", o));
  ASSERT_TRUE(clients[1]->CreateRoom("SAME", o));
  ASSERT_TRUE(pump([&] { return clients[0]->InRoom() && clients[1]->InRoom(); }));

  // The third client, on the second server, finds that server's room only.
  ASSERT_TRUE(clients[2]->JoinRandomRoom({}, 0));
  ASSERT_TRUE(pump([&] { return clients[2]->InRoom() && clients[1]->PlayerCount() == 2; }));
  EXPECT_EQ(clients[2]->PlayerCount(), 2);
  EXPECT_EQ(clients[1]->PlayerCount(), 2);
  EXPECT_EQ(clients[0]->PlayerCount(), 1);
}

}  // namespace
}  // namespace rooms_test
