// Joining random rooms, timed from the request to OnRoomJoined: 1,000 clients, 20 at a time, into
// 400 rooms of four (four kinds of event, each client asking for one), on one roomserver reached
// directly, and on three roomservers found through the directory on a real redis-server (each
// join then reads the directory and may move to another server). Needs redis-server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/app/Log.h"
#include "platform/rooms/Directory.h"
#include "platform/rooms/DirectoryLink.h"
#include "platform/rooms/EnetLink.h"
#include "platform/rooms/RoomClient.h"
#include "tests/platform/rooms/DirectoryFixture.h"

namespace {

using namespace platform::rooms;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 400, kJoiners = 1000, kWave = 20, kKinds = 4;

struct Joined : RoomCallbacks {
  Clock::time_point asked, joined;
  bool failed = false;
  void OnRoomJoined() override { joined = Clock::now(); }
  void OnRandomJoinFailed(ErrorCode, const std::string&) override { failed = true; }
};

struct Client {
  std::unique_ptr<RoomClient> room;
  Joined timing;
};

Table Kind(int k) {
  Table t;
  t.Set("ET", Value(static_cast<std::int32_t>(k)));
  return t;
}

class JoinLoad {
 public:
  explicit JoinLoad(int servers) {
    platform::Log::SetEcho(false);
    if (rooms_test::RedisServerProgram().empty()) {
      error = "redis-server is not installed";
      return;
    }
    redisPort_ = rooms_test::FreeTcpPort();
    redis_ = rooms_test::StartRedis(redisPort_);
    directory = "127.0.0.1:" + std::to_string(redisPort_);
    for (int i = 0; i < servers && redis_; ++i)
      // Every client of the benchmark comes from 127.0.0.1.
      servers_.push_back(rooms_test::StartRoomServer(directory, "bench" + std::to_string(i),
                                                     {"--max-per-address", "4000"}));
    for (const auto& s : servers_)
      if (s.address.empty()) error = "a roomserver did not start";
    if (!redis_) error = "redis-server did not start";
  }
  ~JoinLoad() {
    clients.clear();
    for (auto& s : servers_) std::filesystem::remove(s.log);
  }

  Client& Add(RoomClient::LinkFactory link) {
    auto& c = clients.emplace_back(std::make_unique<Client>());
    c->room = std::make_unique<RoomClient>(std::move(link));
    c->room->AddCallbacks(&c->timing);
    c->room->SetAppVersion("1.0");
    return *c;
  }
  Client& Direct(std::size_t server) {
    std::string to = servers_[server % servers_.size()].address;
    return Add([to] { return ConnectEnet(to); });
  }
  bool Pump(const std::function<bool()>& done, double seconds = 30) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      for (auto& c : clients) c->room->Service();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  bool Lists(std::size_t rooms) {
    Directory d("127.0.0.1", redisPort_);
    return Pump([&] {
      std::size_t open = 0;
      for (const ServerEntry& s : d.Read().value_or(std::vector<ServerEntry>{})) open += s.open.size();
      return open == rooms;
    });
  }

  std::string error, directory;
  std::vector<std::unique_ptr<Client>> clients;

 private:
  std::uint16_t redisPort_ = 0;
  std::unique_ptr<rooms_test::Process> redis_;
  std::vector<rooms_test::RoomServerProcess> servers_;
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void RunJoins(benchmark::State& state, int servers, bool throughDirectory) {
  for (auto _ : state) {
    JoinLoad load(servers);
    if (!load.error.empty()) return state.SkipWithError(load.error.c_str());
    // The rooms' hosts sit on their servers in turn.
    for (int r = 0; r < kRooms; ++r) load.Direct(static_cast<std::size_t>(r));
    for (auto& c : load.clients) c->room->Connect();
    if (!load.Pump([&] { return std::all_of(load.clients.begin(), load.clients.end(),
                                            [](auto& c) { return c->room->IsConnected(); }); }))
      return state.SkipWithError("hosts did not connect");
    for (int r = 0; r < kRooms; ++r) {
      RoomOptions o;
      o.properties = Kind(r % kKinds);
      o.lobbyKeys = {"ET"};
      load.clients[r]->room->CreateRoom("H" + std::to_string(r), o);
    }
    if (!load.Pump([&] { return std::all_of(load.clients.begin(), load.clients.end(),
                                            [](auto& c) { return c->room->InRoom(); }); }) ||
        !load.Lists(kRooms))
      return state.SkipWithError("rooms were not all made and listed");

    std::string directory = load.directory;
    for (int j = 0; j < kJoiners; ++j) {
      if (throughDirectory)
        load.Add([directory] { return ConnectThroughDirectory(directory, ""); });
      else
        load.Direct(0);
    }
    for (int j = 0; j < kJoiners; ++j) load.clients[kRooms + j]->room->Connect();
    if (!load.Pump([&] { return std::all_of(load.clients.begin(), load.clients.end(),
                                            [](auto& c) { return c->room->IsConnected(); }); }))
      return state.SkipWithError("joiners did not connect");

    std::vector<double> ms;
    int failed = 0;
    for (int first = 0; first < kJoiners; first += kWave) {
      std::vector<Client*> wave;
      for (int j = first; j < std::min(kJoiners, first + kWave); ++j) {
        Client& c = *load.clients[kRooms + j];
        c.timing.asked = Clock::now();
        c.room->JoinRandomRoom(Kind(j % kKinds), 4);
        wave.push_back(&c);
      }
      // The wave is serviced back to back; everyone else now and then, to keep them connected.
      auto until = Clock::now() + std::chrono::seconds(20);
      auto nextAll = Clock::now();
      auto pending = [&] {
        return std::any_of(wave.begin(), wave.end(),
                           [](Client* c) { return !c->room->InRoom() && !c->timing.failed; });
      };
      while (pending() && Clock::now() < until) {
        for (Client* c : wave) c->room->Service();
        if (Clock::now() >= nextAll) {
          for (auto& c : load.clients) c->room->Service();
          nextAll = Clock::now() + std::chrono::milliseconds(20);
        }
      }
      for (Client* c : wave) {
        if (c->room->InRoom())
          ms.push_back(std::chrono::duration<double, std::milli>(c->timing.joined - c->timing.asked)
                           .count());
        else
          ++failed;
      }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["joined"] = static_cast<double>(ms.size());
    state.counters["failed"] = failed;
  }
}

void BM_JoinRandomOneServer(benchmark::State& state) { RunJoins(state, 1, false); }
void BM_JoinRandomThreeServersThroughTheDirectory(benchmark::State& state) {
  RunJoins(state, 3, true);
}
BENCHMARK(BM_JoinRandomOneServer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JoinRandomThreeServersThroughTheDirectory)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
