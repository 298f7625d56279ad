// Joining random rooms, timed from the request to OnRoomJoined: 1,000 clients, one or ten at a time, into
// 400 rooms of four (four kinds of event, each client asking for one), on one roomserver reached
// directly, and on three roomservers found through the directory on a real redis-server (each
// join then reads the directory and may move to another server). Needs redis-server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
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

constexpr int kRooms = 400, kJoiners = 1000, kKinds = 4;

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

  std::uint16_t redisPort() const { return redisPort_; }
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
  const int kThreads = static_cast<int>(state.range(0));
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
      std::string name = "H";
      name += std::to_string(r);  // "H" + to_string trips a false -Wrestrict in GCC 12
      load.clients[r]->room->CreateRoom(name, o);
    }
    if (!load.Pump([&] { return std::all_of(load.clients.begin(), load.clients.end(),
                                            [](auto& c) { return c->room->InRoom(); }); }) ||
        !load.Lists(kRooms))
      return state.SkipWithError("rooms were not all made and listed");

    std::string directory = load.directory;
    if (throughDirectory) {
      // What each join spends reading the directory, on a connection of its own as a client does.
      std::vector<double> reads;
      for (int i = 0; i < 50; ++i) {
        auto t0 = Clock::now();
        Directory d("127.0.0.1", load.redisPort());
        d.Read();
        reads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      }
      state.counters["read_ms"] = Percentile(reads, 0.5);
    }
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

    // Each thread joins its share of the clients one after another, so `kThreads` joins run at
    // once and no client waits on another's directory read; the hosts are serviced meanwhile.
    std::vector<std::vector<double>> ms(kThreads), moved(kThreads), calls(kThreads);
    std::atomic<int> failed{0}, running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        auto serviceShare = [&] {
          for (int j = t; j < kJoiners; j += kThreads) load.clients[kRooms + j]->room->Service();
        };
        for (int j = t; j < kJoiners; j += kThreads) {
          Client& c = *load.clients[kRooms + j];
          const std::string userBefore = c.room->userId();
          c.timing.asked = Clock::now();
          c.room->JoinRandomRoom(Kind(j % kKinds), 4);
          // Through the directory the call itself reads it.
          calls[t].push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - c.timing.asked).count());
          auto until = Clock::now() + std::chrono::seconds(20);
          auto nextShare = Clock::now() + std::chrono::milliseconds(20);
          while (!c.room->InRoom() && !c.timing.failed && Clock::now() < until) {
            c.room->Service();
            // Spinning threads would starve the servers they wait on.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            if (Clock::now() >= nextShare) {
              serviceShare();
              nextShare = Clock::now() + std::chrono::milliseconds(20);
            }
          }
          if (c.room->InRoom()) {
            double took =
                std::chrono::duration<double, std::milli>(c.timing.joined - c.timing.asked).count();
            ms[t].push_back(took);
            // A join that moved to another server greeted it first and took its user id.
            if (c.room->userId() != userBefore) moved[t].push_back(took);
          } else
            ++failed;
        }
        --running;
      });
    while (running > 0) {
      for (int r = 0; r < kRooms; ++r) load.clients[r]->room->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (std::thread& t : threads) t.join();
    std::vector<double> all, allMoved;
    for (const auto& m : ms) all.insert(all.end(), m.begin(), m.end());
    for (const auto& m : moved) allMoved.insert(allMoved.end(), m.begin(), m.end());
    std::vector<double> allCalls;
    for (const auto& m : calls) allCalls.insert(allCalls.end(), m.begin(), m.end());
    if (throughDirectory) {
      state.counters["call_ms"] = Percentile(allCalls, 0.5);
      state.counters["moved"] = static_cast<double>(allMoved.size());
      state.counters["moved_median_ms"] = Percentile(allMoved, 0.5);
    }
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["joined"] = static_cast<double>(all.size());
    state.counters["failed"] = failed.load();
  }
}

void BM_JoinRandomOneServer(benchmark::State& state) { RunJoins(state, 1, false); }
void BM_JoinRandomThreeServersThroughTheDirectory(benchmark::State& state) {
  RunJoins(state, 3, true);
}
// The argument: joins at once (one after another, or ten at a time).
BENCHMARK(BM_JoinRandomOneServer)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_JoinRandomThreeServersThroughTheDirectory)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
