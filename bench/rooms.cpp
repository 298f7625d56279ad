// The room server under the game's load: rooms of four cars, each car streamed by its owner at
// 15 Hz. BM_RoomsStreaming runs the server core on one thread over an in-memory transport with a
// simulated clock: its room_seconds rate is how many such rooms one core serves in real time.
// BM_LoopbackCallRoundTrip times one remote call there and back over ENet on 127.0.0.1 while
// other rooms stream through the same server process.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rooms/EnetLink.h"
#include "platform/rooms/EnetServer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"

namespace {

using namespace platform::rooms;
using platform::Quaternion;
using platform::Vector3;

Array CarRecord(float x) {
  return {Value(0.8f),
          Value(true),
          Value(false),
          Value(false),
          Value(false),
          Value(-0.1f),
          Value(Vector3{x, 0, 5}),
          Value(Quaternion::identity),
          Value(Vector3{0, 0, 25})};
}

struct CountingOutput : ServerOutput {
  std::uint64_t frames = 0, bytes = 0;
  void Send(PeerId, Channel, const Bytes& frame) override {
    ++frames;
    bytes += frame.size();
  }
  void Drop(PeerId, DisconnectCause) override {}
};

void Feed(RoomServer& server, PeerId peer, const ClientMessage& m) {
  server.OnReceive(peer, Channel::Reliable, Encode(m));
}

void BM_RoomsStreaming(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  CountingOutput out;
  double now = 0;
  ServerConfig config;
  config.clock = [&now] { return now; };
  config.limits.maxRooms = rooms;
  config.limits.maxPeers = rooms * 4;
  RoomServer server(out, config);

  // Each peer's stream frame; the sequence number sits after the type byte and the view id.
  std::vector<std::pair<PeerId, Bytes>> streams;
  PeerId next = 1;
  for (int r = 0; r < rooms; ++r) {
    for (int seat = 1; seat <= 4; ++seat) {
      PeerId p = next++;
      server.OnConnect(p);
      Feed(server, p, cmsg::Hello{kProtocolVersion, "1.0", "Driver"});
      if (seat == 1)
        Feed(server, p, cmsg::CreateRoom{"R" + std::to_string(r), 4, true, true, true, {}, {}});
      else
        Feed(server, p, cmsg::JoinRandom{});
      std::int32_t view = seat * kViewRange + 1;
      Feed(server, p,
           cmsg::Instantiate{
               {ObjectRecord{view, seat, "CarPrefabs/010_Car", {}, Quaternion::identity, 0, {}}}});
      streams.push_back({p, Encode(ClientMessage{cmsg::Stream{view, 0, CarRecord(float(seat))}})});
    }
  }
  if (server.RoomCount() != rooms) state.SkipWithError("rooms were not all made");

  std::uint32_t sequence = 0;
  std::uint64_t framesBefore = out.frames;
  for (auto _ : state) {
    // One second of traffic.
    for (int tick = 0; tick < 15; ++tick) {
      now += 1.0 / 15;
      ++sequence;
      for (auto& [peer, frame] : streams) {
        std::memcpy(frame.data() + 5, &sequence, sizeof sequence);
        server.OnReceive(peer, Channel::Stream, frame);
      }
    }
  }
  if (server.stats().streamsDropped != 0) state.SkipWithError("streams were dropped");
  state.counters["room_seconds"] =
      benchmark::Counter(rooms, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["frames_out_per_s"] = benchmark::Counter(
      static_cast<double>(out.frames - framesBefore), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoomsStreaming)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A server thread and clients driven by a load thread.
struct LoopbackLoad {
  explicit LoopbackLoad(int rooms) : server(EnetServer::Listen("127.0.0.1", 0, Config(), 4095)) {
    if (!server) return;
    serverThread = std::thread([this] {
      while (!stop) server->Service(1);
    });
    address = "127.0.0.1:" + std::to_string(server->port());
    for (int i = 0; i < rooms * 2; ++i) clients.push_back(NewClient());
    for (auto& c : clients) c->Connect();
    Pump([&] {
      for (auto& c : clients)
        if (!c->IsConnected()) return false;
      return true;
    });
    RoomOptions two;
    two.maxPlayers = 2;
    for (int i = 0; i < rooms; ++i) clients[2 * i]->CreateRoom("L" + std::to_string(i), two);
    Pump([&] {
      for (int i = 0; i < rooms; ++i)
        if (!clients[2 * i]->InRoom()) return false;
      return true;
    });
    for (int i = 0; i < rooms; ++i) clients[2 * i + 1]->JoinRandomRoom({}, 2);
    Pump([&] {
      for (auto& c : clients)
        if (!c->InRoom()) return false;
      return true;
    });
    // The master drives its own car and two bots; the guest its car: four cars a room.
    for (std::size_t i = 0; i < clients.size(); ++i) {
      int cars = i % 2 == 0 ? 3 : 1;
      for (int k = 0; k < cars; ++k) {
        std::int32_t view =
            clients[i]->CreateObject("CarPrefabs/010_Car", {float(k), 0, 0}, Quaternion::identity);
        clients[i]->SetStreamWriter(view, [k] { return CarRecord(float(k)); });
      }
    }
    loadThread = std::thread([this] {
      while (!stop) {
        for (auto& c : clients) c->Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  // The probe calls back to back, far past the flood limit a game client lives under.
  static ServerConfig Config() {
    ServerConfig c;
    c.limits.messagesPerSecond = 1e9;
    c.limits.messageBurst = 1e9;
    return c;
  }
  ~LoopbackLoad() {
    stop = true;
    if (loadThread.joinable()) loadThread.join();
    clients.clear();
    if (serverThread.joinable()) serverThread.join();
  }
  std::unique_ptr<RoomClient> NewClient() {
    std::string to = address;
    auto c = std::make_unique<RoomClient>([to] { return ConnectEnet(to); });
    c->SetAppVersion("1.0");
    return c;
  }
  void Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      for (auto& c : clients) c->Service();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  std::unique_ptr<EnetServer> server;
  std::string address;
  std::vector<std::unique_ptr<RoomClient>> clients;
  std::atomic<bool> stop{false};
  std::thread serverThread, loadThread;
};

struct CallCounter : RoomCallbacks {
  int calls = 0;
  void OnRpc(const RpcCall&) override { ++calls; }
};

void BM_LoopbackCallRoundTrip(benchmark::State& state) {
  LoopbackLoad load(static_cast<int>(state.range(0)));
  if (!load.server) {
    state.SkipWithError("no loopback server");
    return;
  }
  auto probe = load.NewClient();
  CallCounter counter;
  probe->AddCallbacks(&counter);
  probe->Connect();
  RoomOptions solo;
  solo.maxPlayers = 1;
  auto wait = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 2000000 && !done(); ++i) probe->Service();
    return done();
  };
  wait([&] { return probe->IsConnected(); });
  probe->CreateRoom("PROBE", solo);
  if (!wait([&] { return probe->InRoom(); })) {
    state.SkipWithError("probe did not get a room");
    return;
  }
  std::int32_t car = probe->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  std::uint64_t framesBefore = load.server->framesInSoFar();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    int before = counter.calls;
    probe->Call(car, "RPCComplate", CallTarget::All);
    probe->Service();  // puts it on the wire
    if (!wait([&] { return counter.calls > before; })) {
      state.SkipWithError("call lost");
      break;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["load_rooms"] = static_cast<double>(state.range(0));
  // What the server took in meanwhile: the load's streams (4 cars a room at 15 Hz) and the calls.
  state.counters["server_frames_in_per_s"] =
      static_cast<double>(load.server->framesInSoFar() - framesBefore) / seconds;
}
BENCHMARK(BM_LoopbackCallRoundTrip)
    ->Arg(0)
    ->Arg(250)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
