// A finished car is announced to every client of the room, late joiners included, under the name
// its property table gave it.
#include <gtest/gtest.h>

#include <memory>

#include "core/CarComponents.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "driving/GamePlayManager.h"
#include "online/CarPropertyTable.h"
#include "online/TheManagerOnline.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/RoomService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

namespace RoomService = rooms::RoomService;
using rooms::CallTarget;
using rooms::RoomClient;
using rooms::Value;

// Runs two clients in one process: `other` owns the finished car, while the game's own client
// joins later and receives the copy.
class CarFinishTest : public GameTest {
 protected:
  // The registrations let the joining client build the car from its prefab with its components,
  // and `city` holds the finish list that the announcement fills.
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterDrivingComponents();
    TheManager::onlineMode = true;
    city = GameObject::Create("City")->AddComponent<GamePlayManager>();
    other = std::make_unique<RoomClient>([] { return RoomService::Local().Connect(); });
  }
  // `other` belongs to no frame loop, so without the explicit Service call its requests and
  // replies would not move.
  void Pump(int frames = 4) {
    for (int k = 0; k < frames; ++k) {
      other->Service();
      Runtime::Step(1.0f / 60);  // the game's client is serviced by the frame
    }
  }
  Ref<GamePlayManager> city;
  std::unique_ptr<RoomClient> other;
};

TEST_F(CarFinishTest, ALateJoinerListsACarThatFinishedBeforeItCame) {
  other->Connect();
  Pump();
  rooms::RoomOptions options;
  options.publishUserId = true;
  ASSERT_TRUE(other->CreateRoom("ROOM", options));
  Pump();
  const std::int32_t car =
      other->CreateObject("CarPrefabs/010_Car", {0, 0, 0}, Quaternion::identity);
  // Zero means that no object was created; any other id addresses the car in the calls below and
  // finds its copy on the joining side.
  ASSERT_NE(car, 0);
  const rooms::Table table =
      CarPropertyTable::Write(CarPropertyTable::FromStoredRecord("010", "Rival"));
  // Buffered calls are kept for clients that join later and replayed in the order sent. The
  // properties go first so that the name is known when the finish arrives; the other way round,
  // the car would be listed without it.
  ASSERT_TRUE(other->Call(car, "RPCProperties", CallTarget::BufferedOthers, {Value(table)}));
  ASSERT_TRUE(other->Call(car, "RPCComplate", CallTarget::BufferedOthers));

  RoomService::Client().Connect();
  Pump();
  ASSERT_TRUE(RoomService::Client().JoinRandomRoom({}, 0));
  // Leaves more frames than the other steps, since joining, creating the copy and replaying both
  // calls all have to happen here.
  Pump(8);
  const Ref<rooms::NetworkView> copy = rooms::NetworkObjects::Find(car);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<TheManagerOnline>()->_userName, "Rival");
  EXPECT_EQ(city->CompleteList, (std::vector<std::string>{"Rival"}));
}

}  // namespace
}  // namespace game::tests
