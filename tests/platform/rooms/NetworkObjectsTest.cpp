// Networked objects as scene objects: a room's objects get copies here, calls reach the handlers
// their components registered, and the copies go when their owner does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/rooms/LocalHub.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/platform/rooms/RoomsFixture.h"
#include "tests/support/EngineTest.h"

namespace rooms_test {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Resources;

// A car's component: it answers "RPCProperties" from its Awake, as the game's components will.
class PropertyCatcher : public platform::Behaviour {
  COMPONENT(PropertyCatcher)

 public:
  int calls = 0;
  std::string nickname;

 protected:
  void Awake() override {
    GetComponent<NetworkView>()->OnCall("RPCProperties", [this](const RpcCall& call) {
      ++calls;
      nickname = *call.args[0].AsTable()->Find("nickname")->AsString();
    });
  }
};

class NetworkObjectsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRoomComponents();
    REGISTER_COMPONENT(PropertyCatcher);
    dir = fs::temp_directory_path() / ("citydrive-rooms-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Resources/CarPrefabs");
    std::ofstream(dir / "Resources/CarPrefabs/010_Car.json")
        << R"({"kind": "template", "root": {"components": [{"type": "NetworkView"},
               {"type": "PropertyCatcher"}]}})";
    Resources::SetAssetsDirectory(dir);
    game = std::make_unique<RoomClient>([this] { return hub.Connect(); });
    other = std::make_unique<RoomClient>([this] { return hub.Connect(); });
    other->AddCallbacks(&otherLog);
    NetworkObjects::Bind(*game);
  }
  void TearDown() override {
    NetworkObjects::Unbind(*game);
    EngineTest::TearDown();
    fs::remove_all(dir);
  }
  void Pump() {
    for (int i = 0; i < 3; ++i) {
      game->Service();
      other->Service();
      platform::Runtime::Step(1.0f / 60);
    }
  }
  Ref<PropertyCatcher> CopyOf(std::int32_t viewId) {
    Ref<NetworkView> view = NetworkObjects::Find(viewId);
    return view ? view->GetComponent<PropertyCatcher>() : Ref<PropertyCatcher>();
  }

  fs::path dir;
  LocalHub hub;
  std::unique_ptr<RoomClient> game, other;
  Recorder otherLog;
};

TEST_F(NetworkObjectsTest, CopiesFollowTheRoom) {
  other->Connect();
  game->Connect();
  Pump();
  RoomOptions o;
  ASSERT_TRUE(other->CreateRoom("ROOM", o));
  Pump();
  std::int32_t theirs = other->CreateObject("CarPrefabs/010_Car", {1, 0, 0}, Quaternion::identity);
  Table t;
  t.Set("nickname", Value("Rival"));
  ASSERT_TRUE(other->Call(theirs, "RPCProperties", CallTarget::BufferedOthers, {Value(t)}));

  // Joining late: the copy exists before its buffered call reaches its handler.
  ASSERT_TRUE(game->JoinRandomRoom({}, 0));
  Pump();
  Ref<PropertyCatcher> copy = CopyOf(theirs);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->calls, 1);
  EXPECT_EQ(copy->nickname, "Rival");
  EXPECT_EQ(copy->transform().position(), (platform::Vector3{1, 0, 0}));
  EXPECT_FALSE(NetworkObjects::Find(theirs)->ownedHere());

  // Our own object: a view id from our range, announced to the others.
  Ref<GameObject> mine =
      NetworkObjects::Create("CarPrefabs/010_Car", {0, 0, 5}, Quaternion::identity);
  ASSERT_TRUE(mine);
  Ref<NetworkView> view = mine->GetComponent<NetworkView>();
  EXPECT_EQ(ViewActor(view->viewId), game->LocalPlayer().actor);
  EXPECT_TRUE(view->ownedHere());
  Pump();
  EXPECT_TRUE(otherLog.Saw("instantiate " + std::to_string(view->viewId)));

  // Destroying it here destroys it for the room.
  std::int32_t mineId = view->viewId;
  platform::World::Destroy(mine.get());
  Pump();
  EXPECT_TRUE(otherLog.Saw("destroy " + std::to_string(mineId)));

  // The owner leaving takes its copy away.
  other->Disconnect();
  Pump();
  EXPECT_FALSE(CopyOf(theirs));
  EXPECT_FALSE(NetworkObjects::Find(theirs));
}

TEST_F(NetworkObjectsTest, NothingIsMadeOutsideARoomOrForAMissingTemplate) {
  EXPECT_FALSE(NetworkObjects::Create("CarPrefabs/010_Car", {}, Quaternion::identity));
  game->Connect();
  Pump();
  RoomOptions o;
  ASSERT_TRUE(game->CreateRoom("ALONE", o));
  Pump();
  EXPECT_FALSE(NetworkObjects::Create("CarPrefabs/999_Car", {}, Quaternion::identity));
  EXPECT_EQ(game->Object(game->LocalPlayer().actor * kViewRange + 1), nullptr);
}

}  // namespace
}  // namespace rooms_test
