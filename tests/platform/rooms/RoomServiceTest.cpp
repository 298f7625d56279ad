// The game's client: in-process by default, serviced by the frame, callbacks on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/app/Settings.h"
#include "platform/rooms/EnetLink.h"
#include "platform/rooms/EnetServer.h"
#include "platform/rooms/RoomService.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/rooms/DirectoryFixture.h"
#include "tests/platform/rooms/RoomsFixture.h"
#include "tests/support/EngineTest.h"

namespace rooms_test {
namespace {

class RoomServiceTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    platform::Settings::Reset();
    EngineTest::TearDown();
  }

  // Runs `body` while a server on a free loopback port is served by a thread of its own.
  static void WhileServing(const std::function<void(const std::string& address)>& body) {
    auto server = EnetServer::Listen("127.0.0.1", 0);
    ASSERT_TRUE(server);
    std::atomic<bool> stop{false};
    std::thread serving([&] {
      while (!stop) server->Service(1);
    });
    body("127.0.0.1:" + std::to_string(server->port()));
    RoomService::Reset();
    stop = true;
    serving.join();
  }
  // The game's client, connected through whatever the settings name, the frame running meanwhile.
  static RoomClient& ConnectedClient() {
    RoomClient& client = RoomService::Client();
    client.SetAppVersion("1.0");
    EXPECT_TRUE(client.Connect());
    for (int i = 0; i < 3000 && !client.IsConnected(); ++i) {
      platform::Runtime::Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return client;
  }
};

TEST_F(RoomServiceTest, TheFrameDeliversEventsInOrder) {
  RoomClient& client = RoomService::Client();
  Recorder log;
  client.AddCallbacks(&log);
  client.SetAppVersion("1.0");
  ASSERT_TRUE(client.Connect());
  EXPECT_TRUE(log.events.empty());  // nothing before a frame runs
  platform::Runtime::RunFrames(3);
  ASSERT_TRUE(client.IsConnected());
  ASSERT_TRUE(client.JoinLobby());
  platform::Runtime::RunFrames(3);
  RoomOptions o;
  o.maxPlayers = 1;
  ASSERT_TRUE(client.CreateRoom("ABCDEFGHIJ", o));
  platform::Runtime::RunFrames(3);
  EXPECT_EQ(log.events, (std::vector<std::string>{"connected", "lobby", "joined"}));
  EXPECT_TRUE(client.IsMaster());
  client.RemoveCallbacks(&log);
}

TEST_F(RoomServiceTest, TheGameReachesTheServerTheSettingNames) {
  WhileServing([](const std::string& address) {
    platform::Settings::Set(platform::SettingKey::RoomServer, address);
    RoomClient& client = ConnectedClient();
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(client.PlayersOnService(), 1);
  });
}

TEST_F(RoomServiceTest, TheDirectorySettingComesFirstAndFallsBackToTheServerSetting) {
  // Nothing listens on this port: the directory cannot be read.
  platform::Settings::Set(platform::SettingKey::RoomDirectory,
                          "127.0.0.1:" + std::to_string(FreeTcpPort()));
  EXPECT_FALSE(RoomService::Client().Connect());
  EXPECT_TRUE(platform::Log::Contains("the room directory cannot be read"));
  RoomService::Reset();

  WhileServing([](const std::string& address) {
    platform::Settings::Set(platform::SettingKey::RoomServer, address);
    EXPECT_TRUE(ConnectedClient().IsConnected());
    EXPECT_TRUE(platform::Log::Contains("connecting to the room server of the settings instead"));
  });
}

TEST_F(RoomServiceTest, ASettingNamesARemoteServer) {
  platform::Settings::Set(platform::SettingKey::RoomServer, "not an address");
  EXPECT_FALSE(RoomService::Client().Connect());
  EXPECT_TRUE(platform::Log::Contains("not host:port"));

  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"127.0.0.1:7350", true}, {"rooms.example:1", true}, {":7350", false},    {"host:", false},
      {"host:0", false},        {"host:70000", false},     {"host:12x", false}, {"host", false}};
  for (const Case& c : cases) EXPECT_EQ(ParseAddress(c.text).has_value(), c.ok) << c.text;
}

}  // namespace
}  // namespace rooms_test
