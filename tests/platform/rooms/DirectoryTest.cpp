// Rooms spread over several roomserver processes through the directory on a real redis-server:
// matchmaking across servers, creation on the least-loaded one, a killed server, a stale entry and
// Redis going away and coming back.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/rooms/Directory.h"
#include "platform/rooms/DirectoryLink.h"
#include "platform/rooms/EnetLink.h"
#include "tests/platform/rooms/DirectoryFixture.h"
#include "tests/platform/rooms/RoomsFixture.h"

namespace rooms_test {
namespace {

ListedRoom Listed(std::string name, int players, std::int64_t created, Table lobby,
                  int max = 4, std::string version = "1.0") {
  return ListedRoom{std::move(name), std::move(version), max, players, created, std::move(lobby)};
}

Table Kind(Value et) {
  Table t;
  t.Set("ET", std::move(et));
  return t;
}

TEST(DirectoryChoices, JoinGoesToTheOldestMatchAndCreateToTheLeastLoaded) {
  std::vector<ServerEntry> servers{
      {"a:1", 5, 2, 0, {Listed("A1", 1, 300, Kind(Value(1))), Listed("A2", 4, 100, Kind(Value(1)))}},
      {"b:1", 2, 1, 0, {Listed("B1", 2, 200, Kind(Value(1)))}},
      {"c:1", 2, 0, 0, {Listed("C1", 1, 50, Kind(Value(1.0f)))}},
      {"d:1", 9, 9, 9, {Listed("D1", 1, 10, Kind(Value(1)), 4, "2.0")}},
  };
  struct Case {
    Table expected;
    int max;
    std::vector<std::string> servers;
  };
  // A2 is full, C1's 1 is a float and D1 is of another version: b's room is the oldest match.
  const std::vector<Case> cases{
      {Kind(Value(1)), 4, {"b:1", "a:1"}},
      {Kind(Value(1)), 0, {"b:1", "a:1"}},
      {Kind(Value(1)), 2, {}},
      {Kind(Value(1.0f)), 0, {"c:1"}},
      {Kind(Value(std::string("1"))), 0, {}},
      {{}, 0, {"c:1", "b:1", "a:1"}},
  };
  // A server's place comes from its oldest matching room: B1 from 200 precedes A1 from 300, giving
  // b then a. A size of 0 accepts rooms of any size, while 2 finds none because each room here
  // holds 4. An empty table asks for no property, so C1 from 50 comes first.
  for (const Case& c : cases)
    EXPECT_EQ(ServersForJoin(servers, "1.0", c.expected, c.max), c.servers) << c.servers.size();
  // Fewest peers first, then fewest rooms; a full server never.
  EXPECT_EQ(ServersByLoad(servers), (std::vector<std::string>{"c:1", "b:1", "a:1"}));
}

TEST(DirectoryChoices, ListedRoomsKeepTheirTypesAndBadBytesAreRefused) {
  Table lobby = Kind(Value(3));
  lobby.Set("EL", Value(2.5f));
  // The first creation time needs more than 32 bits, so a narrowed field would show in the
  // comparison below.
  std::vector<ListedRoom> rooms{Listed("ROOM", 2, 1'790'000'000'123, lobby),
                                Listed("SOLO", 0, 5, {}, 1, "2.0")};
  Bytes bytes = EncodeListedRooms(rooms);
  std::optional<std::vector<ListedRoom>> back = DecodeListedRooms(bytes, 16);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].name, "ROOM");
  EXPECT_EQ((*back)[0].createdMs, rooms[0].createdMs);
  EXPECT_EQ((*back)[0].players, 2);
  // Matching against the original table shows that the int and the float each came back with its
  // type.
  EXPECT_TRUE(Matches((*back)[0], "1.0", lobby, 4));
  EXPECT_EQ((*back)[1].appVersion, "2.0");
  // A listing longer than a frame still reads; more rooms than a reader takes, a trailing byte
  // or a cut value do not.
  std::vector<ListedRoom> many(600, rooms[0]);
  std::optional<std::vector<ListedRoom>> manyBack = DecodeListedRooms(EncodeListedRooms(many), 1024);
  ASSERT_TRUE(manyBack);
  EXPECT_EQ(manyBack->size(), 600u);
  EXPECT_FALSE(DecodeListedRooms(bytes, 1));
  bytes.push_back(0);
  EXPECT_FALSE(DecodeListedRooms(bytes, 16));
  // Takes off the added zero and the last three real bytes, which leaves the final room cut short.
  bytes.resize(bytes.size() - 4);
  EXPECT_FALSE(DecodeListedRooms(bytes, 16));
}

class DirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves out the test body, but TearDown still runs, with no peers or servers to
    // clear.
    if (RedisServerProgram().empty()) GTEST_SKIP() << "redis-server is not installed";
    platform::Log::SetEcho(false);
    // The log is shared by the tests in this program, and some look for a line in it, so lines of
    // an earlier test must not be left.
    platform::Log::Clear();
    redisPort = FreeTcpPort();
    redis = StartRedis(redisPort);
    ASSERT_TRUE(redis) << "redis-server did not start";
    directory = "127.0.0.1:" + std::to_string(redisPort);
  }
  void TearDown() override {
    // Clients go before the servers they talk to, and each server's process is ended before its
    // log file is removed.
    peers.clear();
    for (RoomServerProcess& s : servers) {
      s.process.reset();
      std::filesystem::remove(s.log);
    }
  }

  void StartServers(int n) {
    for (int i = 0; i < n; ++i) {
      servers.push_back(StartRoomServer(directory, "roomserver" + std::to_string(i)));
      ASSERT_FALSE(servers.back().address.empty()) << "roomserver did not start";
    }
  }

  Peer& NewPeer(RoomClient::LinkFactory link) {
    Peer& p = peers.emplace_back();
    p.client = std::make_unique<RoomClient>(std::move(link));
    p.log = std::make_unique<Recorder>();
    // The recorder is added before Connect so that it hears the first connected call, and the
    // version is set before it too, to match the 1.0 of the other peers.
    p.client->AddCallbacks(p.log.get());
    p.client->SetAppVersion("1.0");
    EXPECT_TRUE(p.client->Connect());
    EXPECT_TRUE(Pump([&] { return p->IsConnected(); }));
    return p;
  }
  Peer& Direct(const std::string& address) {
    return NewPeer([address] { return ConnectEnet(address); });
  }
  Peer& Routed(const std::string& fallback = "") {
    return NewPeer([this, fallback] { return ConnectThroughDirectory(directory, fallback); });
  }
  Peer& Host(const std::string& address, const std::string& name, int et) {
    Peer& p = Direct(address);
    RoomOptions o;
    o.properties = Kind(Value(et));
    o.lobbyKeys = {"ET"};
    EXPECT_TRUE(p->CreateRoom(name, o));
    EXPECT_TRUE(Pump([&] { return p->InRoom(); }));
    return p;
  }

  // Services every client until `done` holds, for at most `ms`.
  bool Pump(const std::function<bool()>& done, int ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
      // Every peer is serviced on each pass because a condition on one may wait for another, as
      // when a host must see its joiner.
      for (Peer& p : peers) p->Service();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::vector<ServerEntry> Read() {
    Directory d("127.0.0.1", redisPort);
    // An unreadable directory looks the same as an empty one, so callers can keep polling while
    // Redis is away.
    return d.Read().value_or(std::vector<ServerEntry>{});
  }
  // Waits until the directory lists `count` servers with `rooms` open rooms in all.
  bool Lists(std::size_t count, std::size_t rooms, int ms = 5000) {
    return Pump(
        [&] {
          std::vector<ServerEntry> now = Read();
          std::size_t open = 0;
          for (const ServerEntry& s : now) open += s.open.size();
          return now.size() == count && open == rooms;
        },
        ms);
  }
  const ServerEntry* Entry(const std::string& address) {
    // The pointer returned points into listed, which the next call replaces; use it before calling
    // Entry again.
    listed = Read();
    for (const ServerEntry& s : listed)
      if (s.address == address) return &s;
    return nullptr;
  }
  static int LogCount(const std::filesystem::path& log, const std::string& fragment) {
    std::ifstream in(log);
    int n = 0;
    // Counts lines, not occurrences: a line with the fragment twice adds 1. A log that cannot be
    // opened gives 0.
    for (std::string line; std::getline(in, line);) n += line.find(fragment) != std::string::npos;
    return n;
  }

  std::uint16_t redisPort = 0;
  std::unique_ptr<Process> redis;
  std::string directory;
  std::vector<RoomServerProcess> servers;
  // A deque, because tests hold Peer references while more peers are added at the end, which could
  // leave references into a vector dangling.
  std::deque<Peer> peers;
  std::vector<ServerEntry> listed;
};

TEST_F(DirectoryTest, RoomsMadeOnEachServerAreFoundFromAnother) {
  StartServers(3);
  // Room R0 has ET 0, R1 has 1 and R2 has 2, and the hosts are peers 0 to 2, so i picks out the
  // room, its server and its host below.
  for (int i = 0; i < 3; ++i) Host(servers[i].address, "R" + std::to_string(i), i);
  ASSERT_TRUE(Lists(3, 3));

  for (int i = 0; i < 3; ++i) {
    Peer& joiner = Routed();
    ASSERT_TRUE(joiner->JoinRandomRoom(Kind(Value(i)), 4));
    ASSERT_TRUE(Pump([&] { return joiner->InRoom() && peers[i]->PlayerCount() == 2; })) << i;
    EXPECT_EQ(joiner->room()->name, "R" + std::to_string(i));
    // The user id is the one the room's server gave.
    const RoomPlayer* self = joiner->Player(joiner->LocalPlayer().actor);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->userId, joiner->userId());
    // The game hears of one connection even if the join had to move to another server.
    EXPECT_EQ(joiner.log->Starting("connected").size(), 1u);
  }
  // An int 1 never matches a float 1, on any server.
  Peer& typed = Routed();
  ASSERT_TRUE(typed->JoinRandomRoom(Kind(Value(1.0f)), 4));
  ASSERT_TRUE(Pump([&] { return typed.log->Saw("random failed"); }));
  EXPECT_FALSE(typed->InRoom());
  EXPECT_TRUE(typed->IsConnected());
}

TEST_F(DirectoryTest, NewRoomsGoToTheLeastLoadedServer) {
  StartServers(2);
  Direct(servers[1].address);
  Direct(servers[1].address);
  ASSERT_TRUE(Pump([&] {
    const ServerEntry* e = Entry(servers[1].address);
    // Order matters: the second Entry call replaces the list that e points into, so the peer count
    // is read first.
    return e && e->peers == 2 && Entry(servers[0].address);
  }));
  Peer& maker = Routed();
  // With the maker these make 4 peers on server 0 against 2 on server 1, so the new room has to
  // leave the server the maker is connected to.
  for (int i = 0; i < 3; ++i) Direct(servers[0].address);
  // The choice rests on what the directory says, so the test waits until the new count has been
  // published.
  ASSERT_TRUE(Pump([&] {
    const ServerEntry* e = Entry(servers[0].address);
    return e && e->peers == 4;
  }));
  RoomOptions o;
  o.properties = Kind(Value(5));
  o.lobbyKeys = {"ET"};
  ASSERT_TRUE(maker->CreateRoom("MADE", o));
  ASSERT_TRUE(Pump([&] { return maker->InRoom(); }));
  ASSERT_TRUE(Pump([&] {
    const ServerEntry* e = Entry(servers[1].address);
    return e && e->open.size() == 1 && e->open[0].name == "MADE";
  }));
  EXPECT_EQ(Entry(servers[0].address)->open.size(), 0u);
}

TEST_F(DirectoryTest, AKilledServerDisconnectsItsPlayersAndLeavesTheDirectory) {
  StartServers(2);
  Peer& host = Host(servers[0].address, "DOOMED", 7);
  Peer& guest = Direct(servers[0].address);
  ASSERT_TRUE(guest->JoinRandomRoom(Kind(Value(7)), 4));
  ASSERT_TRUE(Pump([&] { return guest->InRoom(); }));
  ASSERT_TRUE(Lists(2, 1));

  // SIGKILL gives the server no chance to withdraw its entry, so only its expiry can take it out
  // of the directory.
  servers[0].process->Kill();
  auto killed = std::chrono::steady_clock::now();
  // The dead server is still listed: the join tries it, gives up fast, and asks the live one.
  Peer& late = Routed();
  ASSERT_TRUE(late->JoinRandomRoom(Kind(Value(7)), 4));
  ASSERT_TRUE(Pump([&] { return late.log->Saw("random failed"); }, 4000));
  EXPECT_TRUE(late->IsConnected());
  EXPECT_TRUE(platform::Log::Contains("did not answer; trying the next"));

  ASSERT_TRUE(Lists(1, 0, kDirectoryTtlMs + 2000));
  EXPECT_LT(std::chrono::steady_clock::now() - killed,
            std::chrono::milliseconds(kDirectoryTtlMs + 2000));
  // The dead server's players hear why.
  ASSERT_TRUE(Pump([&] { return host.log->cause != DisconnectCause::None &&
                                guest.log->cause != DisconnectCause::None; },
                   40000));
  EXPECT_EQ(host.log->cause, DisconnectCause::ConnectionLost);
  EXPECT_EQ(guest.log->cause, DisconnectCause::ConnectionLost);
}

TEST_F(DirectoryTest, RedisStoppedAndRestartedLosesNoRoom) {
  StartServers(2);
  Host(servers[0].address, "R0", 1);
  Host(servers[1].address, "R1", 2);
  ASSERT_TRUE(Lists(2, 2));

  // Reaping the old process here also frees its port, which the restart below takes again.
  redis->Kill();
  ASSERT_TRUE(Pump([&] {
    return LogCount(servers[0].log, "cannot be reached") == 1 &&
           LogCount(servers[1].log, "cannot be reached") == 1;
  }));
  // The servers go on: rooms are joined and made locally.
  Host(servers[1].address, "R2", 3);
  // With Redis down no address can be read from it, so the fallback is what connects this peer; ET
  // 1 is the key of R0 on that server.
  Peer& local = Routed(servers[0].address);
  ASSERT_TRUE(local->JoinRandomRoom(Kind(Value(1)), 4));
  ASSERT_TRUE(Pump([&] { return local->InRoom(); }));
  EXPECT_EQ(local->room()->name, "R0");
  EXPECT_TRUE(platform::Log::Contains("matching on the connected server only"));

  // The port must stay the same, as the servers were given it at their start. The new Redis is
  // empty, so the three rooms listed next were written again by their servers.
  redis = StartRedis(redisPort);
  ASSERT_TRUE(redis);
  ASSERT_TRUE(Lists(2, 3));
  // Each server's line follows its first write, which a reader may see first.
  EXPECT_TRUE(Pump([&] {
    return LogCount(servers[0].log, "back in the directory") == 1 &&
           LogCount(servers[1].log, "back in the directory") == 1;
  }));
  // Still one line each: an outage is reported once, however many attempts fail during it.
  for (const RoomServerProcess& s : servers) EXPECT_EQ(LogCount(s.log, "cannot be reached"), 1);
  // Found again from anywhere.
  Peer& joiner = Routed();
  ASSERT_TRUE(joiner->JoinRandomRoom(Kind(Value(3)), 4));
  ASSERT_TRUE(Pump([&] { return joiner->InRoom(); }));
  EXPECT_EQ(joiner->room()->name, "R2");
}

}  // namespace
}  // namespace rooms_test
