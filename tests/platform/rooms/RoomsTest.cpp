// Room semantics, on the in-process server and over ENet on 127.0.0.1.
#include "tests/platform/rooms/RoomsFixture.h"

namespace rooms_test {
namespace {

using platform::Quaternion;
using platform::Vector3;

Table EventProperties(std::int32_t kind, std::int32_t level) {
  Table t;
  t.Set("ET", Value(kind));
  t.Set("EL", Value(level));
  t.Set("EI", Value(std::int32_t{0}));
  t.Set("READY", Value(false));
  return t;
}
const std::vector<std::string> kLobbyKeys = {"ET", "EL", "EI"};

TEST_P(RoomsTest, ARoomOfOneNeverMatches) {
  Host("SOLO", 1, EventProperties(0, 1), kLobbyKeys);
  Peer& b = Connected();
  Table expected;
  expected.Set("ET", Value(std::int32_t{0}));
  ASSERT_TRUE(b->JoinRandomRoom(expected, 1));
  ASSERT_TRUE(PumpUntil([&] { return b.log->Saw("random failed"); }));
  EXPECT_FALSE(b->InRoom());
}

TEST_P(RoomsTest, LobbyPropertiesMatchOnTypeAndValue) {
  Host("EVENT", 4, EventProperties(1, 2), {"ET", "EL"});
  struct Case {
    const char* name;
    Table expected;
    int maxPlayers;
    bool match;
  };
  auto table = [](std::initializer_list<std::pair<const char*, Value>> entries) {
    Table t;
    for (const auto& [k, v] : entries) t.Set(k, v);
    return t;
  };
  const Case cases[] = {
      {"nothing expected", {}, 0, true},
      {"kind", table({{"ET", Value(std::int32_t{1})}}), 4, true},
      {"kind and level", table({{"ET", Value(std::int32_t{1})}, {"EL", Value(std::int32_t{2})}}), 4,
       true},
      {"other level", table({{"ET", Value(std::int32_t{1})}, {"EL", Value(std::int32_t{3})}}), 4,
       false},
      {"float for an int", table({{"ET", Value(1.0f)}}), 4, false},
      {"string for an int", table({{"ET", Value("1")}}), 4, false},
      {"key not shown in the lobby", table({{"EI", Value(std::int32_t{0})}}), 4, false},
      {"key the room lacks", table({{"XX", Value(std::int32_t{1})}}), 4, false},
      {"other maximum", table({{"ET", Value(std::int32_t{1})}}), 2, false},
  };
  for (const Case& c : cases) {
    Peer& p = Connected();
    ASSERT_TRUE(p->JoinRandomRoom(c.expected, c.maxPlayers));
    ASSERT_TRUE(PumpUntil([&] { return p->InRoom() || p.log->Saw("random failed"); })) << c.name;
    EXPECT_EQ(p->InRoom(), c.match) << c.name;
    if (p->InRoom()) {
      ASSERT_TRUE(p->LeaveRoom());
      ASSERT_TRUE(PumpUntil([&] { return !p->InRoom(); }));
    }
  }
}

TEST_P(RoomsTest, ClosedHiddenAndOtherVersionRoomsDoNotMatch) {
  Peer& host = Host("CLOSING", 4);
  Peer& other = Connected("2.0");
  ASSERT_TRUE(other->JoinRandomRoom({}, 0));
  ASSERT_TRUE(PumpUntil([&] { return other.log->Saw("random failed"); }));

  ASSERT_TRUE(host->SetRoomOpen(false));
  // The echo of a later change shows the server has closed the room.
  Table marker;
  marker.Set("closed", Value(true));
  ASSERT_TRUE(host->SetRoomProperties(marker));
  ASSERT_TRUE(PumpUntil([&] { return host.log->Saw("room props"); }));
  Peer& late = Connected();
  ASSERT_TRUE(late->JoinRandomRoom({}, 0));
  ASSERT_TRUE(PumpUntil([&] { return late.log->Saw("random failed"); }));
}

TEST_P(RoomsTest, RoomOptionsAreChecked) {
  Peer& a = Host("TAKEN", 2);
  Peer& b = Connected();
  RoomOptions o;
  ASSERT_TRUE(b->CreateRoom("TAKEN", o));
  o.maxPlayers = 5;
  ASSERT_TRUE(b->CreateRoom("FIVE", o));
  o.maxPlayers = 0;
  ASSERT_TRUE(b->CreateRoom("NONE", o));
  o.maxPlayers = 2;
  ASSERT_TRUE(b->CreateRoom("bad\nname", o));
  ASSERT_TRUE(PumpUntil([&] { return b.log->Starting("create failed").size() == 4; }));
  EXPECT_FALSE(b->InRoom());
  EXPECT_TRUE(a->InRoom());
}

TEST_P(RoomsTest, PropertiesReachEveryoneAndKeepTheirTypes) {
  Peer& a = Host("PROPS");
  Peer& b = Joiner();
  Table ready;
  ready.Set("ready", Value(true));
  ready.Set("count", Value(std::int32_t{1}));
  ready.Set("height", Value(1.0f));
  ASSERT_TRUE(b->SetLocalPlayerProperties(ready));
  std::string expect = "player props " + std::to_string(b->LocalPlayer().actor);
  ASSERT_TRUE(PumpUntil([&] { return a.log->Saw(expect) && b.log->Saw(expect); }));
  const RoomPlayer* seen = a->Player(b->LocalPlayer().actor);
  ASSERT_NE(seen, nullptr);
  EXPECT_NE(seen->properties.Find("count")->AsInt(), nullptr);
  EXPECT_NE(seen->properties.Find("height")->AsFloat(), nullptr);
  EXPECT_TRUE(*seen->properties.Find("ready") == Value(true));

  Table room;
  room.Set("READY", Value(true));
  EXPECT_FALSE(b->SetRoomProperties(room));  // only the master
  ASSERT_TRUE(a->SetRoomProperties(room));
  ASSERT_TRUE(PumpUntil([&] { return a.log->Saw("room props") && b.log->Saw("room props"); }));
  EXPECT_TRUE(*b->room()->properties.Find("READY") == Value(true));
}

TEST_P(RoomsTest, PropertiesSetBeforeJoiningTravelIntoEachRoom) {
  Peer& a = Host("EARLY");
  Peer& b = NewPeer();
  Table ready;
  ready.Set("ready", Value(true));
  ASSERT_TRUE(b->SetLocalPlayerProperties(ready));
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(b->Connect());
    ASSERT_TRUE(PumpUntil([&] { return b->IsConnected(); }));
    ASSERT_TRUE(b->JoinRandomRoom({}, 0));
    ASSERT_TRUE(PumpUntil([&] { return b->InRoom() && a->PlayerCount() == 2; })) << visit;
    const RoomPlayer* seen = a->Player(b->LocalPlayer().actor);
    ASSERT_NE(seen, nullptr);
    ASSERT_NE(seen->properties.Find("ready"), nullptr) << visit;
    EXPECT_TRUE(*seen->properties.Find("ready") == Value(true));
    b->Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return a->PlayerCount() == 1; }));
  }
}

TEST_P(RoomsTest, ALateJoinerGetsTheObjectBeforeItsBufferedCall) {
  Peer& a = Host("LATE");
  std::int32_t car = a->CreateObject("CarPrefabs/010_Car", {1, 0, 2}, Quaternion::identity);
  ASSERT_NE(car, 0);
  EXPECT_EQ(a->OwnerOf(car), a->LocalPlayer().actor);
  Table props;
  props.Set("carID", Value("010"));
  props.Set("CurrentEngineLevel", Value(std::int32_t{3}));
  ASSERT_TRUE(a->Call(car, "RPCProperties", CallTarget::BufferedOthers, {Value(props)}));
  ASSERT_TRUE(a->Call(1, "RPCEventSelect", CallTarget::BufferedAll));
  ASSERT_TRUE(a->Call(car, "RPCComplate", CallTarget::Others));  // not buffered
  ASSERT_TRUE(PumpUntil([&] { return a.log->Saw("rpc RPCEventSelect 1 from 1"); }));

  Peer& b = Joiner();
  ASSERT_TRUE(PumpUntil([&] { return b.log->calls.size() == 2; }));
  Settle();
  std::vector<std::string> expected = {"joined", "instantiate " + std::to_string(car),
                                       "rpc RPCProperties " + std::to_string(car) + " from 1",
                                       "rpc RPCEventSelect 1 from 1"};
  std::vector<std::string> seen(b.log->events.begin() + 1, b.log->events.end());
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(b.log->objects.size(), 1u);
  EXPECT_EQ(b.log->objects[0].prefab, "CarPrefabs/010_Car");
  EXPECT_EQ(b.log->objects[0].position, (Vector3{1, 0, 2}));
  const Table* got = b.log->calls[0].args[0].AsTable();
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(*got == props);
}

TEST_P(RoomsTest, TheMasterLeavingSwitchesTheMasterAndTakesItsObjectsAndBuffer) {
  Peer& a = Host("SWITCH");
  Peer& b = Joiner();
  std::int32_t carA = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  std::int32_t bot = a->CreateObject("CarPrefabs/040_Car", {}, Quaternion::identity);
  std::int32_t carB = b->CreateObject("CarPrefabs/050_Car", {}, Quaternion::identity);
  ASSERT_TRUE(carA && bot && carB);
  ASSERT_TRUE(a->Call(carA, "RPCProperties", CallTarget::BufferedOthers, {Value(Table{})}));
  ASSERT_TRUE(a->Call(1, "RPCEventSelect", CallTarget::BufferedAll));
  ASSERT_TRUE(b->Call(carB, "RPCProperties", CallTarget::BufferedOthers, {Value(Table{})}));
  ASSERT_TRUE(PumpUntil([&] { return b.log->calls.size() == 2 && a.log->calls.size() == 2; }));
  EXPECT_TRUE(a->IsMaster());

  a->Disconnect();
  std::string switched = "master " + std::to_string(b->LocalPlayer().actor);
  ASSERT_TRUE(PumpUntil([&] { return b.log->Saw(switched); }));
  EXPECT_TRUE(b->IsMaster());
  EXPECT_EQ(b->PlayerCount(), 1);
  EXPECT_EQ(b->Object(carA), nullptr);
  EXPECT_EQ(b->Object(bot), nullptr);
  EXPECT_TRUE(b.log->Saw("destroy " + std::to_string(carA)));
  EXPECT_TRUE(b.log->Saw("player left 1"));
  // Scene views now answer to the new master.
  EXPECT_EQ(b->OwnerOf(1), b->LocalPlayer().actor);

  Peer& c = Joiner();
  ASSERT_TRUE(PumpUntil([&] { return c.log->calls.size() == 1; }));
  Settle();
  EXPECT_EQ(c.log->Starting("instantiate"),
            (std::vector<std::string>{"instantiate " + std::to_string(carB)}));
  EXPECT_EQ(c.log->Starting("rpc"),
            (std::vector<std::string>{"rpc RPCProperties " + std::to_string(carB) + " from " +
                                      std::to_string(b->LocalPlayer().actor)}));
}

TEST_P(RoomsTest, CallsAndStreamsFromANonOwnerAreRejected) {
  Peer& a = Host("OWNER");
  Peer& b = Joiner();
  std::int32_t car = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  ASSERT_TRUE(PumpUntil([&] { return b->Object(car) != nullptr; }));

  // The client refuses to send them itself...
  EXPECT_FALSE(b->Call(car, "RPCComplate", CallTarget::All));
  EXPECT_FALSE(b->Call(1, "RPCStartGame", CallTarget::BufferedAll));
  EXPECT_FALSE(b->Call(car, "RPCNotInTheTable", CallTarget::All));
  EXPECT_FALSE(b->Call(car, "RPCProperties", CallTarget::All, {Value("not a table")}));

  // ...and the server refuses them when a client sends them anyway.
  std::vector<Incoming> got;
  auto raw = RawJoiner(got, [&] { return a->PlayerCount() == 3; });
  ASSERT_TRUE(raw);
  raw->Send(Channel::Reliable,
            Encode(ClientMessage{cmsg::Rpc{car, "RPCComplate", CallTarget::All, {}}}));
  raw->Send(Channel::Reliable,
            Encode(ClientMessage{cmsg::Rpc{1, "RPCStartGame", CallTarget::BufferedAll, {}}}));
  raw->Send(Channel::Stream, Encode(ClientMessage{cmsg::Stream{car, 1, CarRecord({5, 0, 5})}}));
  raw->Flush();
  int refusals = 0;
  PumpUntil([&] {
    std::vector<Incoming> more;
    raw->Poll(more);
    for (const Incoming& in : more) {
      auto m = DecodeServer(in.frame);
      EXPECT_TRUE(m.has_value());
      refusals += m && std::holds_alternative<smsg::Refused>(*m);
    }
    return refusals == 3;
  });
  Settle();
  EXPECT_EQ(refusals, 3);
  EXPECT_TRUE(a.log->Starting("rpc").empty());
  EXPECT_TRUE(b.log->Starting("rpc").empty());
  EXPECT_TRUE(a.log->Starting("stream").empty());
  EXPECT_TRUE(b.log->Starting("stream").empty());
}

TEST_P(RoomsTest, StreamsFlowFromTheOwnerAndStaleOnesAreDropped) {
  Peer& a = Host("STREAM");
  Peer& b = Joiner();
  std::int32_t car = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  ASSERT_TRUE(PumpUntil([&] { return b->Object(car) != nullptr; }));
  Vector3 position{3, 0, 4};
  a->SetStreamWriter(car, [&] { return CarRecord(position); });
  ASSERT_TRUE(PumpUntil([&] { return !b.log->streams.empty(); }));
  EXPECT_TRUE(b.log->streams.back()[6] == Value(position));
  EXPECT_TRUE(a.log->streams.empty());  // the owner does not hear its own stream

  // A raw owner: a stale sequence and a bad record go nowhere.
  a->ClearStreamWriter(car);
  std::vector<Incoming> got;
  auto raw = RawJoiner(got, [&] { return a->PlayerCount() == 3; });
  ASSERT_TRUE(raw);
  std::int32_t rawActor = 3;
  std::int32_t rawCar = rawActor * kViewRange + 1;
  raw->Send(Channel::Reliable, Encode(ClientMessage{cmsg::Instantiate{ObjectRecord{
                                   rawCar, rawActor, "CarPrefabs/010_Car", {}, {}, 0, {}}}}));
  raw->Flush();
  ASSERT_TRUE(PumpUntil([&] {
    raw->Poll(got);
    return b->Object(rawCar) != nullptr;
  }));
  // Sent reliably here, so that their order on the wire is the order written.
  auto stream = [&](std::uint32_t seq, Array values) {
    raw->Send(Channel::Reliable,
              Encode(ClientMessage{cmsg::Stream{rawCar, seq, std::move(values)}}));
    raw->Flush();
  };
  // Records that overtook their object's creation are dropped without counting against the
  // sender: more of them than the refusals it may have leave it connected.
  for (std::uint32_t seq = 1; seq <= 20; ++seq)
    raw->Send(Channel::Stream,
              Encode(ClientMessage{cmsg::Stream{rawCar + 1, seq, CarRecord({0, 0, 0})}}));
  stream(5, CarRecord({1, 0, 0}));
  std::string fromRaw = "stream " + std::to_string(rawCar);
  ASSERT_TRUE(PumpUntil([&] { return b.log->Starting(fromRaw).size() == 1; }));
  stream(4, CarRecord({2, 0, 0}));        // stale
  stream(6, CarRecord({1e9f, 0, 0}));     // outside the world
  stream(7, CarRecord({1, 0, 0}, 7.0f));  // throttle out of range
  stream(8, CarRecord({9, 0, 0}));
  ASSERT_TRUE(PumpUntil([&] { return b.log->Starting(fromRaw).size() == 2; }));
  Settle();
  EXPECT_EQ(b.log->Starting(fromRaw).size(), 2u);
  EXPECT_TRUE(b.log->streams.back()[6] == Value(Vector3{9, 0, 0}));
  raw->Poll(got);
  EXPECT_EQ(raw->state(), LinkState::Open);
}

TEST_P(RoomsTest, ObjectQuotasAndRegistrationsHoldPerView) {
  Peer& a = Host("QUOTA");
  Peer& b = Joiner();
  std::int32_t carB = b->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  ASSERT_NE(carB, 0);
  EXPECT_EQ(b->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity), 0);  // one each
  std::int32_t carA = a->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  std::int32_t bot1 = a->CreateObject("CarPrefabs/040_Car", {}, Quaternion::identity);
  ASSERT_TRUE(PumpUntil([&] { return a->Object(carB) && b->Object(bot1); }));
  ASSERT_TRUE(carA && bot1);
  // Four per room: the master's third would be the fifth car.
  ASSERT_TRUE(a->CreateObject("CarPrefabs/050_Car", {}, Quaternion::identity));
  EXPECT_EQ(a->CreateObject("CarPrefabs/080_Car", {}, Quaternion::identity), 0);

  ASSERT_TRUE(b->Call(carB, "RPCProperties", CallTarget::BufferedOthers, {Value(Table{})}));
  ASSERT_TRUE(b->Call(carB, "RPCProperties", CallTarget::BufferedOthers, {Value(Table{})}));
  ASSERT_TRUE(PumpUntil([&] { return !b.log->Starting("refused").empty(); }));
  Settle();
  EXPECT_EQ(a.log->Starting("rpc RPCProperties").size(), 1u);
  EXPECT_EQ(b.log->Starting("refused"),
            (std::vector<std::string>{"refused " +
                                      std::to_string(static_cast<int>(ErrorCode::OncePerView))}));
}

TEST_P(RoomsTest, NamesAreCleanedOnTheWay) {
  Peer& a = Host("NAMES");
  Peer& b = NewPeer();
  b->SetNickname("<b>\tSpe\xE2\x80\xAE" "edy</b> the driver of cars");  // U+202E reverses
  ASSERT_TRUE(b->Connect());
  ASSERT_TRUE(PumpUntil([&] { return b->IsConnected(); }));
  ASSERT_TRUE(b->JoinRandomRoom({}, 0));
  ASSERT_TRUE(PumpUntil([&] { return a->PlayerCount() == 2; }));
  EXPECT_EQ(a->Player(b->LocalPlayer().actor)->nickname, "bSpeedy/b the driver of");
  std::int32_t car = b->CreateObject("CarPrefabs/010_Car", {}, Quaternion::identity);
  Table t;
  t.Set("nickname", Value("[00FF00]Green\x1b\xE2\x81\xA7"));  // U+2067
  ASSERT_TRUE(b->Call(car, "RPCProperties", CallTarget::BufferedOthers, {Value(t)}));
  ASSERT_TRUE(PumpUntil([&] { return a.log->calls.size() == 1; }));
  EXPECT_EQ(*a.log->calls[0].args[0].AsTable()->Find("nickname")->AsString(), "00FF00Green");
}

INSTANTIATE_TEST_SUITE_P(Transports, RoomsTest, ::testing::Values("local", "enet"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rooms_test
