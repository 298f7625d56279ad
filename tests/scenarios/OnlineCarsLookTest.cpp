// Two clients in one room on the in-process room service: each sees the other's car with the look
// its owner stored, a late joiner included, and a peer's bad table entry does not stop the build.
#include <gtest/gtest.h>

#include <memory>

#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/CarPropertyTable.h"
#include "online/OnlineCarManager.h"
#include "online/TheManagerOnline.h"
#include "platform/render/Material.h"
#include "platform/rooms/LocalHub.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/RoomClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/core/CarFixture.h"

namespace game::tests {
namespace {

namespace rooms = platform::rooms;
using rooms::Table;
using rooms::Value;

// The other client's side: the tables that reach it.
struct TableCatcher : rooms::RoomCallbacks {
  std::vector<Table> tables;
  void OnRpc(const rooms::RpcCall& call) override {
    if (call.name == "RPCProperties" && !call.args.empty() && call.args[0].AsTable())
      tables.push_back(*call.args[0].AsTable());
  }
};

class OnlineCarsLookTest : public CarFixture {
 protected:
  void SetUp() override {
    CarFixture::SetUp();
    game = std::make_unique<rooms::RoomClient>([this] { return hub.Connect(); });
    other = std::make_unique<rooms::RoomClient>([this] { return hub.Connect(); });
    other->AddCallbacks(&otherSees);
    rooms::NetworkObjects::Bind(*game);
    TheManager::onlineMode = true;
    GameObject::Create("Cloud")->AddComponent<CloudSaving>()->username = "Me";
    cars = GameObject::Create("Cars")->AddComponent<OnlineCarManager>();
  }
  void TearDown() override {
    rooms::NetworkObjects::Unbind(*game);
    CarFixture::TearDown();
  }
  void Pump() {
    for (int i = 0; i < 3; ++i) {
      game->Service();
      other->Service();
      platform::Runtime::Step(1.0f / 60);
    }
  }
  static Color BodyColorOf(const TheManagerOnline& car) {
    return car._carMainMaterials.empty() ? Color::clear : car._carMainMaterials[0]->color();
  }

  rooms::LocalHub hub;
  std::unique_ptr<rooms::RoomClient> game, other;
  TableCatcher otherSees;
  Ref<OnlineCarManager> cars;
};

TEST_F(OnlineCarsLookTest, EachClientSeesTheOtherCarsLook) {
  // The other player is in the room first, with a blue 050 on rims "040" and a glowing underside.
  other->Connect();
  Pump();
  rooms::RoomOptions options;
  options.publishUserId = true;
  ASSERT_TRUE(other->CreateRoom("ROOM", options));
  Pump();
  const std::int32_t theirs =
      other->CreateObject("CarPrefabs/050_Car", {6, 0, 0}, Quaternion::identity);
  ASSERT_NE(theirs, 0);
  CarPropertyFields look;
  look._carID = "050";
  look._userName = "Rival";
  look._currentRimID = "040";
  look._currentTireSizeID = "030";
  look._currentTireType = "Standard";
  look._currentNitroLevel = 15;
  look._carLedEnabled = 1;
  look._currentBodyColor = CarPropertyTable::ColorField({0, 0, 1, 1});
  look._currentCarLedColor = CarPropertyTable::ColorField({1, 0, 1, 1});
  Table table = CarPropertyTable::Write(look);
  table.Set("CurrentTurboLevel", Value("lots"));  // a bad entry: mended, the build goes on
  ASSERT_TRUE(
      other->Call(theirs, "RPCProperties", rooms::CallTarget::BufferedOthers, {Value(table)}));
  Pump();

  // This player joins later, and receives the buffered table after the car's copy.
  Saved::Set(keys::car::CurrentBodyColor.For("010"), Color{1, 0.5f, 0, 1});
  Saved::Set(keys::car::CurrentRimID.For("010"), std::string("060"));
  Saved::Set(keys::car::CurrentEngineLevel.For("010"), 7);
  TheManager::currentCarID = "010";
  game->Connect();
  Pump();
  ASSERT_TRUE(game->JoinRandomRoom({}, 0));
  Pump();

  const Ref<rooms::NetworkView> view = rooms::NetworkObjects::Find(theirs);
  ASSERT_TRUE(view);
  const Ref<TheManagerOnline> copy = view->GetComponent<TheManagerOnline>();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->built);
  EXPECT_EQ(copy->_userName, "Rival");
  EXPECT_EQ(copy->_currentTurboLevel, 0);
  EXPECT_EQ(BodyColorOf(*copy), (Color{0, 0, 1, 1}));
  ASSERT_TRUE(copy->rims[0]);
  EXPECT_NE(copy->rims[0]->name().find("040"), std::string::npos);
  EXPECT_FLOAT_EQ(copy->maxNosTank, 300);
  // Registered with the room's car list under its owner's id.
  ASSERT_EQ(cars->_carList.size(), 1u);
  EXPECT_EQ(cars->_carList[0].userId, other->userId());
  EXPECT_EQ(copy->gameObject().name(), "Car-0");

  // This player's car goes to the other client as its stored look.
  const Ref<GameObject> mine =
      rooms::NetworkObjects::Create("CarPrefabs/010_Car", {0, 0, 0}, Quaternion::identity);
  ASSERT_TRUE(mine);
  const Ref<TheManagerOnline> own = mine->GetComponent<TheManagerOnline>();
  own->SendProperties(own->GetPlayerProperties());
  Pump();
  ASSERT_EQ(otherSees.tables.size(), 1u);
  CarPropertyFields seen;
  EXPECT_EQ(CarPropertyTable::Read(otherSees.tables[0], seen), 0);
  EXPECT_EQ(seen, CarPropertyTable::FromStoredRecord("010", "Me"));
  EXPECT_EQ(seen._currentBodyColor, "#FF8000FF");
  EXPECT_EQ(seen._currentRimID, "060");
  EXPECT_EQ(seen._currentEngineLevel, 7);
  // The owner's own copy never reads its table.
  EXPECT_FALSE(own->built);
}

}  // namespace
}  // namespace game::tests
