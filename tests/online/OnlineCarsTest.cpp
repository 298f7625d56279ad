// The room's car list: registration, names and computer cars, leavers, the start's hold and
// release, and the input relay's target.
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/rooms/RoomService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

using platform::rooms::RoomPlayer;
using platform::rooms::Table;

class OnlineCarsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TheManager::onlineMode = true;  // the stream record stays on its car only online
    cars = GameObject::Create("Cars")->AddComponent<OnlineCarManager>();
  }
  // A car as the room makes it: a body held still and a controller without control.
  static Ref<GameObject> Car(const char* name) {
    auto car = GameObject::Create(name);
    car->AddComponent<RigidBody>()->isKinematic = true;
    car->AddComponent<VehicleController>()->canControl = false;
    car->AddComponent<PlayerSerializer>();
    return car;
  }
  void Add(const std::string& user, const Ref<GameObject>& car, Table table = {}) {
    cars->AddCar(user, car->transform(), table);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Cars& c : cars->_carList)
      names.push_back(c.carTransform ? c.carTransform->gameObject().name() : "-");
    return names;
  }
  Ref<OnlineCarManager> cars;
};

TEST_F(OnlineCarsTest, CarsAreNamedByPlaceAndALaterCarOfTheSameOwnerIsAComputerCar) {
  // Offline the local user id is empty, so "" stands for this player here.
  const std::string me = platform::rooms::RoomService::Client().userId();
  auto mine = Car("Mine"), bot1 = Car("Bot1"), other = Car("Other"), bot2 = Car("Bot2");
  bot1->AddComponent<AIController>();
  bot2->AddComponent<AIController>();
  Add(me, mine);
  Add(me, bot1);
  Add("peer", other);
  Add(me, bot2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Car-0", "Car-1-BOT", "Car-2", "Car-3-BOT"}));
  EXPECT_FALSE(cars->_carList[0].isBot);
  EXPECT_TRUE(cars->_carList[3].isBot);
  EXPECT_EQ(cars->mySerializer, mine->GetComponent<PlayerSerializer>())
      << "a computer car of the local user never takes the relay";
  EXPECT_FALSE(cars->_carList[2].isBot) << "the first car of another player";

  // The same car again keeps its place and takes the newer table; a fifth car is removed.
  Table table;
  table.Set("nickname", "Racer");
  Add(me, bot2, table);
  EXPECT_EQ(cars->GetCarCount(), 4);
  auto fifth = Car("Fifth");
  Add("late", fifth);
  EXPECT_EQ(cars->GetCarCount(), 4);
  Runtime::RunFrames(1);
  EXPECT_FALSE(fifth);
  EXPECT_EQ(cars->GetUserName(0), "Racer");

  // A leaving player takes every car of its id with it, wherever they stand.
  RoomPlayer leaver;
  leaver.userId = me;
  cars->RemoveCar(leaver);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Car-2"}));
  Destroy(other);
  Runtime::RunFrames(1);
  EXPECT_EQ(cars->GetUserName(0), "User Left");
  cars->ResetAllCars();
  EXPECT_TRUE(cars->_carList.empty());
}

TEST_F(OnlineCarsTest, AnEventStartDropsTheCarsOntoTheGridThenHoldsThemUntilTheRelease) {
  auto session = GameObject::Create("Session")->AddComponent<OnlineSessionManager>();
  session->eventTypeOnline = EventTypeOnline::Race;
  auto a = Car("A"), b = Car("B");
  Add("x", a);
  Add("x", b);
  auto simulated = [&] { return !a->GetComponent<RigidBody>()->isKinematic; };
  cars->StartGame();
  Runtime::RunSeconds(0.01f, 0.01f);
  EXPECT_FALSE(simulated());
  Runtime::RunSeconds(0.03f, 0.01f);
  EXPECT_TRUE(simulated()) << "falling onto the grid";
  Runtime::RunSeconds(0.13f, 0.01f);
  EXPECT_FALSE(simulated()) << "held through the countdown";
  EXPECT_FALSE(b->GetComponent<VehicleController>()->canControl);
  cars->RigidIskinematicFinal();
  EXPECT_TRUE(simulated());
  EXPECT_TRUE(b->GetComponent<VehicleController>()->canControl);

  // Free roam releases them at once.
  session->eventTypeOnline = EventTypeOnline::FreeRoam;
  cars->RigidIskinematicon();
  cars->StartGame();
  EXPECT_TRUE(simulated());
}

TEST_F(OnlineCarsTest, TheLocalCarsRecordIsForgottenOnceTheCarIsGone) {
  auto mine = Car("Mine");
  Add(platform::rooms::RoomService::Client().userId(), mine);
  ASSERT_EQ(cars->mySerializer, mine->GetComponent<PlayerSerializer>());
  Destroy(mine);
  Runtime::RunFrames(1);
  EXPECT_FALSE(cars->mySerializer);
}

TEST_F(OnlineCarsTest, TheOwnCarStartsAfterEveryListedCarAndEveryEarlierPlayer) {
  namespace rooms = platform::rooms;
  rooms::RoomClient& game = rooms::RoomService::Client();
  rooms::RoomClient host([] { return rooms::RoomService::Local().Connect(); });
  rooms::RoomClient first([] { return rooms::RoomService::Local().Connect(); });
  auto pump = [&] {
    for (int i = 0; i < 3; ++i)
      for (rooms::RoomClient* c : {&host, &first, &game}) c->Service();
  };
  for (rooms::RoomClient* c : {&host, &first, &game}) ASSERT_TRUE(c->Connect());
  pump();
  rooms::RoomOptions options;
  options.publishUserId = true;
  ASSERT_TRUE(host.CreateRoom("GRID", options));
  pump();
  ASSERT_TRUE(first.JoinRandomRoom({}, 0));
  pump();
  EXPECT_EQ(cars->NextStartSlot(), 0) << "outside a room";
  ASSERT_TRUE(game.JoinRandomRoom({}, 0));
  pump();
  ASSERT_EQ(game.LocalPlayer().actor, 3);

  // The host's car is here, the first joiner's not yet: its slot stays free for it.
  Add(host.userId(), Car("Host"));
  EXPECT_EQ(cars->NextStartSlot(), 2);
  Add(host.userId(), Car("HostBot"));
  Add(first.userId(), Car("First"));
  EXPECT_EQ(cars->NextStartSlot(), 3);
}

}  // namespace
}  // namespace game::tests
