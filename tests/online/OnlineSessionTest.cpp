// The room session against the in-process room server: matching, the room it makes, what a
// peer's room may carry, and a cancel from every stage leaving nothing open.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/rooms/RoomService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "services/AnalyticsManager.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

using namespace platform::rooms;

// One simulated step, so Frames(10) moves the clock on by about 0.167 seconds.
constexpr float kFrame = 1.0f / 60;

// The client and the scene name are static, so what one StartGame leaves behind is still there for
// the next. Tests that loop over cases therefore cancel the session and clear sceneNameToLoad at
// the end of each pass.
class OnlineSessionTest : public GameTest {
 protected:
  // The scene is set to the garage because a cancel there keeps the session object, while a cancel
  // elsewhere removes it. The looping tests start the same session again and depend on this. One
  // frame passes before the test body runs.
  void SetUp() override {
    GameTest::SetUp();
    analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    session = GameObject::Create("Session")->AddComponent<OnlineSessionManager>();
    TheManager::currentScene = "MainGarage";
    Runtime::Step(kFrame);
  }
  static RoomClient& Client() { return RoomService::Client(); }
  static void Frames(int n) {
    for (int k = 0; k < n; ++k) Runtime::Step(kFrame);
  }
  // A bare client of the same server, standing for another player's game.
  static std::unique_ptr<RoomClient> Peer() {
    // Connecting through RoomService::Local puts the peer on the server whose rooms the tests
    // count. The tests pump it by hand with Service after each request, apart from the frames that
    // drive the game's own client.
    auto peer = std::make_unique<RoomClient>([] { return RoomService::Local().Connect(); });
    peer->SetAppVersion(Client().appVersion());
    return peer;
  }
  // Counts one service's records, so an event that is also journalled under another service is not
  // counted twice.
  int Events(const std::string& name) const {
    int count = 0;
    for (const auto& record : analytics->services().journal->Records())
      if (record.event == name && record.service == platform::AnalyticsServiceKind::EventLogger)
        ++count;
    return count;
  }
  Ref<AnalyticsManager> analytics;
  Ref<OnlineSessionManager> session;
};

TEST_F(OnlineSessionTest, EachKindMakesItsOwnOneSeatRoomAndAsksForTheCity) {
  struct Case {
    EventTypeOnline kind;
    int level, variant;
  } cases[] = {{EventTypeOnline::FreeRoam, 0, 0},
               {EventTypeOnline::Race, 2, 1},
               {EventTypeOnline::DragRace, 3, 2},
               {EventTypeOnline::Drift, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)));
    Saved::Set(keys::OnlineLevel(c.kind), c.level);
    Saved::Set(keys::OnlineLevelInherit(c.kind), c.variant);
    // The journal keeps growing over the cases, so each pass compares with the count taken just
    // before its own start: 0 to 1 in the first, 3 to 4 in the last.
    const int failed = Events("JoinRoomFailed");
    session->StartGame(c.kind);
    EXPECT_EQ(session->maxWaitTime, 5);
    Frames(10);
    ASSERT_TRUE(Client().InRoom());
    const RoomInfo& room = *Client().room();
    EXPECT_EQ(room.maxPlayers, 1) << "one human per room";
    EXPECT_EQ(room.name.size(), 10u);
    EXPECT_EQ(room.lobbyKeys, (std::vector<std::string>{"ET", "EL", "EI"}));
    // The comparison is between typed values: the kind, level and variant have to be stored as
    // 32-bit integers.
    EXPECT_EQ(*room.properties.Find("ET"), Value(std::int32_t(c.kind)));
    EXPECT_EQ(*room.properties.Find("EL"), Value(std::int32_t(c.level)));
    EXPECT_EQ(*room.properties.Find("EI"), Value(std::int32_t(c.variant)));
    EXPECT_EQ(Events("JoinRoomFailed"), failed + 1) << "a one-seat room never matches";
    EXPECT_TRUE(TheManager::onlineMode);
    EXPECT_EQ(SceneLoaderManager::sceneNameToLoad, "Freeroam");
    EXPECT_TRUE(session->connectedServer);
    session->CancelMultiplayer();
    EXPECT_FALSE(Client().IsConnected());
    // Without this the next pass would find "Freeroam" already set, and its check would hold even
    // if no room had been joined.
    SceneLoaderManager::sceneNameToLoad.clear();
    Frames(2);
  }
  // The total over the whole loop, one successful join for each of the four kinds.
  EXPECT_EQ(Events("JoinedRoom"), 4);
}

TEST_F(OnlineSessionTest, APeersRoomIsJoinedOnlyWhenItsEventIsOneTheGameHas) {
  // Rooms of four are matched by kind and level; the variant comes from the room's creator.
  struct Case {
    Value variant;
    bool joins;
  } cases[] = {{Value(std::int32_t(2)), true},
               {Value(std::int32_t(7)), false},
               {Value(std::int32_t(-1)), false},
               {Value("2"), false}};
  // The variants tried are one that is accepted, one too high, one below zero, and the right digit
  // as a string, which is refused for its type.
  for (const Case& c : cases) {
    auto peer = Peer();
    ASSERT_TRUE(peer->Connect());
    // The answer to Connect is handled here, before the room is asked for.
    peer->Service();
    RoomOptions options;
    // A room of four still has seats after its creator enters, unlike the one-seat rooms above, so
    // matching can find it.
    options.maxPlayers = 4;
    options.publishUserId = true;
    // ET and EL have to equal the kind and level the session asks for below, Race and 0. Otherwise
    // the room would not be matched and its variant would never be examined.
    options.properties.Set("ET", std::int32_t(1));
    options.properties.Set("EL", std::int32_t(0));
    options.properties.Set("EI", c.variant);
    options.lobbyKeys = {"ET", "EL", "EI"};
    ASSERT_TRUE(peer->CreateRoom("PEERROOM01", options));
    peer->Service();
    ASSERT_TRUE(peer->InRoom());

    session->onlyBot = false;
    session->StartGame(EventTypeOnline::Race);
    Frames(10);
    EXPECT_EQ(SceneLoaderManager::sceneNameToLoad == "Freeroam", c.joins);
    EXPECT_EQ(TheManager::onlineMode, c.joins);
    if (c.joins) {
      // The test stores no variant for Race, so the 2 can only be the one the peer put in its
      // room.
      EXPECT_EQ(session->eventInherit, 2);
      EXPECT_EQ(Client().room()->name, "PEERROOM01");
    } else {
      EXPECT_FALSE(Client().IsConnected()) << "a refused room leaves nothing open";
      EXPECT_FALSE(session->connectServer);
    }
    session->CancelMultiplayer();
    SceneLoaderManager::sceneNameToLoad.clear();
    // The next pass makes a room of the same name with another variant, so this one has to be gone
    // first. The game's client has already left through the cancel.
    peer->Disconnect();
    Frames(2);
  }
}

TEST_F(OnlineSessionTest, ACancelAtAnyStageClosesTheConnectionAndLaterAnswersChangeNothing) {
  // The cancel comes after this many frames of matching: before the greeting is answered, in
  // the lobby, while the room is being made, in the room.
  for (int frames : {0, 1, 3, 5, 12}) {
    SCOPED_TRACE(frames);
    session->StartGame(EventTypeOnline::Race);
    Frames(frames);
    session->CancelMultiplayer();
    // Checked with no frame in between: the cancel itself has to close the connection, not some
    // later update.
    EXPECT_EQ(Client().state(), ClientState::Disconnected);
    // These frames give answers still on their way a chance to arrive, and the checks below show
    // that none of them reopens or starts anything.
    Frames(10);
    EXPECT_EQ(Client().state(), ClientState::Disconnected);
    EXPECT_FALSE(TheManager::onlineMode);
    EXPECT_FALSE(session->gameStarted);
    EXPECT_TRUE(session) << "a cancel in the garage keeps the session";
    EXPECT_EQ(RoomService::Local().server().RoomCount(), 0);
    SceneLoaderManager::sceneNameToLoad.clear();
  }
}

TEST_F(OnlineSessionTest, ACancelInTheCityReturnsToTheGarageAndRemovesTheSession) {
  session->StartGame(EventTypeOnline::DragRace);
  Frames(10);
  ASSERT_TRUE(Client().InRoom());
  // Only the name is changed and no city scene is loaded; the name alone makes the cancel take its
  // path for outside the garage.
  TheManager::currentScene = "Gameplay";
  auto cars = GameObject::Create("Cars")->AddComponent<OnlineCarManager>();
  cars->_carList.push_back({});
  session->CancelMultiplayer();
  EXPECT_TRUE(SceneLoaderManager::TransitPendingTo("MainGarage"));
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_TRUE(cars->_carList.empty());
  EXPECT_FALSE(Client().IsConnected());
  // The checks above hold in the same frame as the cancel. The session object is looked at only
  // after frames have run, and the static Instance must be empty by then too.
  Frames(2);
  EXPECT_FALSE(session);
  EXPECT_FALSE(OnlineSessionManager::Instance);
}

TEST_F(OnlineSessionTest, ARemoteCallAfterTheCancelStartsNothing) {
  session->StartGame(EventTypeOnline::Race);
  Frames(10);
  session->CancelMultiplayer();
  // Both handlers are called directly, as if a peer's message had arrived late. The log is
  // searched as well as the flag, because a handler could do part of its work and still leave
  // gameStarted false.
  session->RPCEventSelect();
  session->RPCStartGame();
  EXPECT_FALSE(session->gameStarted);
  EXPECT_FALSE(Log::Contains("RPCStartGame"));
}

TEST_F(OnlineSessionTest, TheServiceDroppingTheConnectionEndsOnlinePlayButOurOwnCloseDoesNot) {
  struct Case {
    DisconnectCause cause;
    bool ends;
  } cases[] = {{DisconnectCause::ClientRequest, false},
               {DisconnectCause::ConnectionLost, true},
               {DisconnectCause::ServerShutdown, true},
               {DisconnectCause::Flood, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(DisconnectCauseName(c.cause)));
    session->StartGame(EventTypeOnline::Race);
    Frames(10);
    ASSERT_TRUE(TheManager::onlineMode);
    // The callback is called by hand while the client is still in its room, so the cause passed in
    // is the only thing that differs between the cases.
    session->OnDisconnected(c.cause);
    EXPECT_EQ(session->connectServer, !c.ends);
    EXPECT_EQ(TheManager::onlineMode, !c.ends);
    // Needed in every case, since the callback was given to a session whose client never really
    // lost its connection.
    session->CancelMultiplayer();
    SceneLoaderManager::sceneNameToLoad.clear();
    Frames(2);
  }
}

TEST_F(OnlineSessionTest, ARoomThatCannotBeMadeIsTriedAFewTimesThenOnlinePlayEnds) {
  session->StartGame(EventTypeOnline::Drift);
  // A whole round of joining and cancelling comes first, so the failures below are counted in a
  // session that has already been used.
  Frames(10);
  session->CancelMultiplayer();
  Frames(2);
  session->StartGame(EventTypeOnline::Drift);
  // Failures 1 to 4 leave the session wanting a connection and the fifth, after the loop, ends it.
  // No frame runs between them, so no room can be made in the meantime.
  for (int k = 1; k < 5; ++k) {
    session->OnRoomCreationFailed(ErrorCode::None, "taken");
    EXPECT_TRUE(session->connectServer) << k;
  }
  session->OnRoomCreationFailed(ErrorCode::None, "taken");
  EXPECT_FALSE(session->connectServer);
  EXPECT_EQ(Client().state(), ClientState::Disconnected);
}

TEST_F(OnlineSessionTest, AStoredLevelOrVariantWithoutACourseReadsAsTheFirst) {
  struct Case {
    // A valid pair such as 3 and 2 is kept. Level 4 and level -1 both read as 0, the latter with
    // its variant 3 read as 0 too. A bad variant alone, 99 at level 1, leaves the level as it was.
    int level, variant, roomLevel, roomVariant;
  } cases[] = {{3, 2, 3, 2}, {4, 0, 0, 0}, {-1, 3, 0, 0}, {1, 99, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Saved::Set(keys::OnlineLevel(EventTypeOnline::Race), c.level);
    Saved::Set(keys::OnlineLevelInherit(EventTypeOnline::Race), c.variant);
    session->StartGame(EventTypeOnline::Race);
    Frames(10);
    ASSERT_TRUE(Client().InRoom()) << "its own room is one it can play";
    EXPECT_EQ(session->eventLevel, c.roomLevel);
    EXPECT_EQ(session->eventInherit, c.roomVariant);
    session->CancelMultiplayer();
    SceneLoaderManager::sceneNameToLoad.clear();
    Frames(2);
  }
}

TEST_F(OnlineSessionTest, RoomNamesAreTenOfTheLettersAndDigits) {
  const std::string a = OnlineSessionManager::RandomRoomName(10);
  EXPECT_EQ(a.size(), 10u);
  EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  // Ten places of 36 characters allow 36 to the power of 10 names, about 3.7e15, so two even draws
  // practically never coincide.
  EXPECT_NE(a, OnlineSessionManager::RandomRoomName(10));
}

TEST_F(OnlineSessionTest, ComputerCarIndexesNameSixModelsAndTheStarter) {
  // Indexes 1 to 6 give six different models, while 0, 7 and 8 give "010". The list does not wrap
  // round: counting modulo 7 would make 8 "040" and 19 "095".
  const char* expected[] = {"010", "040", "050", "080", "090", "095", "100", "010", "010"};
  for (int index = 0; index < 9; ++index)
    EXPECT_EQ(OnlineSessionManager::BotCarID(index), expected[index]) << index;
  EXPECT_EQ(OnlineSessionManager::BotCarID(19), "010");
}

}  // namespace
}  // namespace game::tests
