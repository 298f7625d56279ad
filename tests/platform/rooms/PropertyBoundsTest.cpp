// Room and player properties are bounded in total when they are set, so that all a joiner is told
// of its room fits one frame: a joiner of the fullest room is seated and told.
#include "tests/platform/rooms/RoomsFixture.h"

#include "platform/rooms/Rules.h"

namespace rooms_test {
namespace {

// One property of about 260 encoded bytes.
Table Piece(int i) {
  Table t;
  t.Set("k" + std::to_string(i), Value(std::string(250, static_cast<char>('a' + i % 26))));
  return t;
}

std::size_t QuotaRefusals(const std::vector<Incoming>& got) {
  std::size_t n = 0;
  for (const smsg::Refused& r : Received<smsg::Refused>(got))
    n += r.code == ErrorCode::QuotaExceeded;
  return n;
}

TEST_P(RoomsTest, PropertiesPastTheirSizeAreRefusedAtTheSetAndNoJoinerWaits) {
  // Three hostile peers grow their room's and their own properties a piece at a time, to more
  // than one frame could carry to a joiner.
  std::vector<std::unique_ptr<ClientLink>> raws;
  std::vector<std::vector<Incoming>> got(3);
  auto joined = [&](int i) { return !Received<smsg::RoomJoined>(got[i]).empty(); };
  raws.push_back(net->Link());
  raws[0]->Send(Channel::Reliable, Encode(ClientMessage{cmsg::Hello{kProtocolVersion, "1.0", "a"}}));
  raws[0]->Send(Channel::Reliable,
                Encode(ClientMessage{cmsg::CreateRoom{"BIG", 4, true, true, true, {}, {}}}));
  raws[0]->Flush();
  ASSERT_TRUE(PumpUntil([&] {
    raws[0]->Poll(got[0]);
    return joined(0);
  }));
  for (int i = 1; i < 3; ++i) {
    raws.push_back(RawJoiner(got[i], [&, i] { return joined(i); }));
    ASSERT_NE(raws.back(), nullptr);
  }
  for (int piece = 0; piece < 12; ++piece)
    raws[0]->Send(Channel::Reliable, Encode(ClientMessage{cmsg::SetRoomProperties{{Piece(piece)}}}));
  for (auto& raw : raws) {
    for (int piece = 0; piece < 8; ++piece)
      raw->Send(Channel::Reliable, Encode(ClientMessage{cmsg::SetPlayerProperties{{Piece(piece)}}}));
    raw->Flush();
  }
  auto pollAll = [&] {
    for (std::size_t i = 0; i < raws.size(); ++i) raws[i]->Poll(got[i]);
  };
  // The master is refused 5 room and 5 player pieces, the others 5 player pieces.
  ASSERT_TRUE(PumpUntil([&] {
    pollAll();
    return QuotaRefusals(got[0]) == 10 && QuotaRefusals(got[1]) == 5 && QuotaRefusals(got[2]) == 5;
  }));

  Peer& j = NewPeer();
  std::string wide;  // the longest nickname in bytes: four-byte characters
  for (int i = 0; i < 30; ++i) wide += "\xF0\x9F\x9A\x97";
  j->SetNickname(wide);
  ASSERT_TRUE(j->Connect());
  ASSERT_TRUE(PumpUntil([&] { return j->IsConnected(); }));
  ASSERT_TRUE(j->JoinRandomRoom({}, 0));
  ASSERT_TRUE(PumpUntil([&] {
    pollAll();
    return j->InRoom();
  })) << "the joiner was seated but never told";
  EXPECT_EQ(j->room()->properties.size(), 7u);
  ASSERT_EQ(j->PlayerCount(), 4);
  for (const RoomPlayer* p : j->Players()) {
    if (p->isLocal) continue;
    EXPECT_EQ(p->properties.size(), 3u) << p->actor;
  }
  Settle();
  pollAll();
  for (const auto& g : got) {
    auto entered = Received<smsg::PlayerEntered>(g);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back().player.actor, 4);
  }

  // The client knows the bound too: the game hears of it at the call.
  Table tooMuch;
  for (int piece = 0; piece < 5; ++piece) tooMuch.Merge(Piece(piece));
  EXPECT_FALSE(j->SetLocalPlayerProperties(tooMuch));
  EXPECT_TRUE(j->SetLocalPlayerProperties(Piece(0)));
}

TEST_P(RoomsTest, ARoomCreatedWithTooMuchIsRefused) {
  auto raw = net->Link();
  std::vector<Incoming> got;
  Table big;
  for (int piece = 0; piece < 9; ++piece) big.Merge(Piece(piece));
  raw->Send(Channel::Reliable, Encode(ClientMessage{cmsg::Hello{kProtocolVersion, "1.0", "a"}}));
  raw->Send(Channel::Reliable,
            Encode(ClientMessage{cmsg::CreateRoom{"HUGE", 4, true, true, false, big, {}}}));
  raw->Flush();
  ASSERT_TRUE(PumpUntil([&] {
    raw->Poll(got);
    return !Received<smsg::CreateRoomFailed>(got).empty();
  }));
  EXPECT_EQ(Received<smsg::CreateRoomFailed>(got)[0].code, ErrorCode::QuotaExceeded);

  Peer& a = Connected();
  RoomOptions o;
  o.properties = big;
  EXPECT_FALSE(a->CreateRoom("HUGE", o));
}

}  // namespace
}  // namespace rooms_test
