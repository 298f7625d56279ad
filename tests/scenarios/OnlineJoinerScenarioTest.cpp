// A player who joins another player's room: the garage's online button finds the room, and
// everything the room already holds (cars, their tables, a finish, the event's start) reaches the
// game while it is still in the garage or the transit scene, and is there once the city is.
#include <gtest/gtest.h>

#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/CarPropertyTable.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineSessionManager.h"
#include "online/TheManagerOnline.h"
#include "platform/input/WidgetPress.h"
#include "platform/render/TextMesh.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/RoomService.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/OnlineCityWorld.h"

namespace game::tests {
namespace {

using namespace platform::rooms;

// The other player's game as the room sees it: a race room it made, its own car, a computer car
// that already finished and one still driving, and the event selected and started.
struct HostGame : RoomCallbacks {
  RoomClient client{[] { return RoomService::Local().Connect(); }};
  std::vector<std::int32_t> cars;  // its own car first, then its computer cars
  std::vector<NetworkObject> joined;
  HostGame() { client.AddCallbacks(this); }
  void OnObjectCreated(const NetworkObject& o) override { joined.push_back(o); }

  std::int32_t Car(const std::string& id, Vector3 at, const std::string& nickname) {
    const std::int32_t view = client.CreateObject("CarPrefabs/" + id + "_Car", at, {});
    CarPropertyFields look;
    look._carID = id;
    look._userName = nickname;
    look._currentRimID = "040";
    look._currentTireSizeID = "030";
    look._currentTireType = "Standard";
    client.Call(view, "RPCProperties", CallTarget::BufferedOthers,
                {Value(CarPropertyTable::Write(look))});
    cars.push_back(view);
    return view;
  }
};

class OnlineJoinerScenarioTest : public OnlineCityWorld {
 protected:
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      Runtime::Step(kStep);
      host.client.Service();
    }
    return done();
  }
  void OpenRoom() {
    host.client.SetAppVersion(Game().appVersion());
    ASSERT_TRUE(host.client.Connect());
    host.client.Service();
    RoomOptions options;
    options.maxPlayers = 4;
    options.publishUserId = true;
    options.properties.Set("ET", std::int32_t(EventTypeOnline::Race));
    options.properties.Set("EL", std::int32_t(0));
    options.properties.Set("EI", std::int32_t(0));
    options.lobbyKeys = {"ET", "EL", "EI"};
    ASSERT_TRUE(host.client.CreateRoom("HOSTROOM", options));
    host.client.Service();
    ASSERT_TRUE(host.client.InRoom());
    host.Car("050", {40, 0.5f, -60}, "Host");
    const std::int32_t quick = host.Car("040", {44, 0.5f, -60}, "Quick");
    host.Car("090", {48, 0.5f, -60}, "Slow");
    host.client.Call(quick, "RPCComplate", CallTarget::BufferedOthers);
    host.client.Call(OnlineSessionManager::kViewId, "RPCEventSelect", CallTarget::BufferedAll);
    host.client.Call(OnlineSessionManager::kViewId, "RPCStartGame", CallTarget::BufferedAll);
    host.client.Service();
  }

  HostGame host;
};

TEST_F(OnlineJoinerScenarioTest, AJoinerFromTheGarageSeesTheRoomAsItsHostDoes) {
  OpenOnlinePanel(/*touch=*/true);
  ASSERT_TRUE(OnlineSessionManager::Instance);
  OpenRoom();
  OnlineSessionManager::Instance->onlyBot = false;  // rooms of other players may be joined
  ASSERT_TRUE(WidgetPress::Send(
      "UI Root/ScreenRatioPivot/MainMenu/OnlineModeParent/OnlineModesPivot/OnlineRaceButton",
      WidgetAction::Click))
      << WidgetPress::lastFailure();

  // In the garage or the transit scene the room's three cars are already listed.
  ASSERT_TRUE(StepUntil([] { return Game().InRoom(); }, 3)) << Errors();
  EXPECT_EQ(Game().room()->name, "HOSTROOM");
  ASSERT_TRUE(StepUntil([] { return Active() != "MainGarage"; }, 2)) << Errors();
  ASSERT_TRUE(OnlineCarManager::Instance);
  EXPECT_EQ(OnlineCarManager::Instance->GetCarCount(), 3) << "before the city";
  ASSERT_TRUE(StepUntil([] { return Active() == "Freeroam" && MenuController::Instance; }, 5))
      << Errors();
  MenuController& menu = *MenuController::Instance;
  ASSERT_TRUE(StepUntil([&] { return bool(menu.timeTrialParent); }, 3)) << Errors();
  ASSERT_TRUE(StepUntil([] { return TheManager::vehicleController->canControl; }, 10))
      << Errors();

  // The host's game has its cars on the first three slots of the same course and streams them.
  const Ref<Transform> grid = GamePlayManager::Instance->carStartPositionOnline;
  ASSERT_TRUE(grid && grid->childCount() >= 4);
  for (int k = 0; k < 3; ++k) {
    const Vector3 at = grid->GetChild(k)->position();
    const Quaternion facing = grid->GetChild(k)->rotation();
    host.client.SetStreamWriter(host.cars[k], [at, facing] {
      return Array{Value(0.0f), Value(false), Value(false), Value(false), Value(false),
                   Value(0.0f), Value(at),    Value(facing), Value(Vector3{})};
    });
  }
  StepUntil([] { return false; }, 1);

  // The car list: the host's car, its two computer cars, then this player's car.
  OnlineCarManager& cars = *OnlineCarManager::Instance;
  ASSERT_EQ(cars.GetCarCount(), 4);
  const std::string hostId = host.client.userId();
  const char* names[] = {"Car-0", "Car-1-BOT", "Car-2-BOT", "Car-3"};
  const char* nicknames[] = {"Host", "Quick", "Slow"};
  for (int k = 0; k < 4; ++k) {
    const Cars& car = cars._carList[k];
    ASSERT_TRUE(car.carTransform) << k;
    EXPECT_EQ(car.carTransform->gameObject().name(), names[k]);
    EXPECT_EQ(car.userId, k < 3 ? hostId : Game().userId()) << k;
    const auto view = car.carTransform->gameObject().GetComponent<NetworkView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->viewId, k < 3 ? host.cars[k] : host.joined.at(0).viewId) << k;
    // Each under its name label.
    const auto online = car.carTransform->gameObject().GetComponent<TheManagerOnline>();
    ASSERT_TRUE(online && online->nicknameText) << names[k] << " has no name label";
    EXPECT_TRUE(online->nicknameText->gameObject().activeInHierarchy());
    if (k == 3) continue;
    EXPECT_EQ(online->nicknameText->text, nicknames[k]);
  }
  EXPECT_EQ(TheManager::carObject.get(), &cars._carList[3].carTransform->gameObject());

  // The grid: the host's cars on slots 0 to 2, this player's on slot 3, never two on one slot.
  for (int k = 0; k < 4; ++k)
    EXPECT_LT((cars._carList[k].carTransform->position() - grid->GetChild(k)->position()).magnitude(),
              1.5f)
        << names[k];

  // The results: the computer car that finished before this player joined is ahead of it.
  EXPECT_EQ(GamePlayManager::Instance->CompleteList, std::vector<std::string>{"Quick"});
  const int cash = Saved::Get(keys::Cash);
  const int reward = menu.eventPropertiesOnline->cashReward;
  while (menu.runOutcome == MenuController::RunOutcome::Running &&
         menu.currentCheckpointNumber < int(menu.checkpoints.size()))
    menu.MoveCheckpointCollider();
  ASSERT_EQ(menu.runOutcome, MenuController::RunOutcome::Won);
  // Every gate played the online marker's pulse.
  EXPECT_FALSE(Log::Contains("has no AlphaTween") || Log::Contains("has no ScaleTween"));
  EXPECT_EQ(Saved::Get(keys::Cash) - cash, reward / 2) << "second place";
  ASSERT_TRUE(StepUntil([&] { return menu.namesTxt[1] && menu.namesTxt[1]->text == "YOU :"; }, 5))
      << Errors();
  EXPECT_EQ(menu.namesTxt[0]->text, "Quick");

  menu.FinishedContinue();
  ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 4)) << Errors();
  EXPECT_TRUE(host.client.IsMaster()) << "the host's room goes on";
}

}  // namespace
}  // namespace game::tests
