#pragma once
// Clients on a room server, in-process or over ENet on 127.0.0.1, each recording its callbacks as
// short lines ("joined", "rpc RPCProperties 101 from 1", ...) so tests compare event orders.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"

namespace rooms_test {

using namespace platform::rooms;

struct Recorder : RoomCallbacks {
  std::vector<std::string> events;
  std::vector<RpcCall> calls;
  std::vector<Array> streams;
  std::vector<NetworkObject> objects;
  std::vector<Table> playerChanges;
  DisconnectCause cause = DisconnectCause::None;

  void OnConnected() override { events.push_back("connected"); }
  void OnDisconnected(DisconnectCause c) override {
    cause = c;
    events.push_back("disconnected " + std::string(DisconnectCauseName(c)));
  }
  void OnLobbyJoined() override { events.push_back("lobby"); }
  void OnRoomJoined() override { events.push_back("joined"); }
  void OnRoomLeft() override { events.push_back("left room"); }
  void OnRandomJoinFailed(ErrorCode, const std::string&) override {
    events.push_back("random failed");
  }
  void OnRoomCreationFailed(ErrorCode, const std::string&) override {
    events.push_back("create failed");
  }
  void OnPlayerEntered(const RoomPlayer& p) override {
    events.push_back("entered " + std::to_string(p.actor));
  }
  void OnPlayerLeft(const RoomPlayer& p) override {
    events.push_back("player left " + std::to_string(p.actor));
  }
  void OnPlayerPropertiesChanged(const RoomPlayer& p, const Table& changes) override {
    playerChanges.push_back(changes);
    events.push_back("player props " + std::to_string(p.actor));
  }
  void OnRoomPropertiesChanged(const Table&) override { events.push_back("room props"); }
  void OnMasterChanged(const RoomPlayer& p) override {
    events.push_back("master " + std::to_string(p.actor));
  }
  void OnObjectCreated(const NetworkObject& o) override {
    objects.push_back(o);
    events.push_back("instantiate " + std::to_string(o.viewId));
  }
  void OnObjectDestroyed(std::int32_t viewId) override {
    events.push_back("destroy " + std::to_string(viewId));
  }
  void OnRpc(const RpcCall& c) override {
    calls.push_back(c);
    events.push_back("rpc " + c.name + " " + std::to_string(c.viewId) + " from " +
                     std::to_string(c.sender));
  }
  void OnStream(std::int32_t viewId, const Array& values) override {
    streams.push_back(values);
    events.push_back("stream " + std::to_string(viewId));
  }
  void OnRefused(ErrorCode code, const std::string&) override {
    events.push_back("refused " + std::to_string(static_cast<int>(code)));
  }

  bool Saw(const std::string& e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
  }
  // The events that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};

// One server and a way to reach it.
class Network {
 public:
  virtual ~Network() = default;
  virtual std::unique_ptr<ClientLink> Link() = 0;
  // Real sockets need real time between polls.
  virtual bool remote() const { return false; }
};

std::unique_ptr<Network> MakeNetwork(const std::string& kind, ServerConfig config = {});

struct Peer {
  std::unique_ptr<RoomClient> client;
  std::unique_ptr<Recorder> log;
  RoomClient* operator->() { return client.get(); }
};

class RoomsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    net = MakeNetwork(GetParam(), Config());
  }
  // The server's settings; a suite may tighten them.
  virtual ServerConfig Config() const { return {}; }
  void TearDown() override {
    peers.clear();
    net.reset();
  }

  Peer& NewPeer(const std::string& appVersion = "1.0") {
    Peer& p = peers.emplace_back();
    Network* n = net.get();
    p.client = std::make_unique<RoomClient>([n] { return n->Link(); });
    p.log = std::make_unique<Recorder>();
    p.client->AddCallbacks(p.log.get());
    p.client->SetAppVersion(appVersion);
    return p;
  }

  // Services every client until `done` holds; bounded, so a lost message fails the test.
  bool PumpUntil(const std::function<bool()>& done, int rounds = 3000);
  // A few rounds for what should (or should not) have arrived.
  void Settle(int rounds = 20);

  Peer& Connected(const std::string& appVersion = "1.0");
  // A connected client that created room `name`.
  Peer& Host(const std::string& name, int maxPlayers = 4, Table properties = {},
             std::vector<std::string> lobbyKeys = {});
  // A connected client that joined a random room matching `expected`.
  Peer& Joiner(const Table& expected = {}, int maxPlayers = 0);
  // A bare link that greeted the server and joined a random room, for sending frames by hand;
  // null unless `joined` held in time. What it receives collects in `got`.
  std::unique_ptr<ClientLink> RawJoiner(std::vector<Incoming>& got,
                                        const std::function<bool()>& joined);

  std::unique_ptr<Network> net;
  std::deque<Peer> peers;
};

// The server messages of type T among the frames received.
template <class T>
std::vector<T> Received(const std::vector<Incoming>& got) {
  std::vector<T> out;
  for (const Incoming& in : got) {
    std::optional<ServerMessage> m = DecodeServer(in.frame);
    if (m && std::holds_alternative<T>(*m)) out.push_back(std::get<T>(*m));
  }
  return out;
}

// A stream record of the game's car layout at `position`.
Array CarRecord(platform::Vector3 position, float throttle = 0.5f);

}  // namespace rooms_test
