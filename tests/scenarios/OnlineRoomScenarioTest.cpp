// Online play end to end on the in-process room server: the garage's online button, the room,
// the city, the master's computer cars, the event on every client, and the way back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineSessionManager.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Paths.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/WidgetPress.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TextMesh.h"
#include "platform/rooms/RoomService.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/OnlineCityWorld.h"

namespace game::tests {
namespace {

using namespace platform::rooms;

constexpr const char* kOnlinePanel =
    "UI Root/ScreenRatioPivot/MainMenu/OnlineModeParent/OnlineModesPivot/";

// Another player's game, as the room server sees it: a bare client that records what it hears.
struct Peer : RoomCallbacks {
  RoomClient client{[] { return RoomService::Local().Connect(); }};
  std::vector<std::string> calls;
  std::vector<std::string> objects;
  std::set<std::string> left;
  Peer() { client.AddCallbacks(this); }
  void OnRpc(const RpcCall& call) override { calls.push_back(call.name); }
  void OnObjectCreated(const NetworkObject& o) override { objects.push_back(o.prefab); }
  void OnPlayerLeft(const RoomPlayer& p) override { left.insert(p.userId); }
  int Calls(const std::string& name) const {
    return int(std::count(calls.begin(), calls.end(), name));
  }
};

class OnlineRoomScenarioTest : public OnlineCityWorld {
 protected:
  // Steps (servicing the peer too) until `done` or the seconds run out.
  template <class F>
  static bool StepUntil(F&& done, float seconds, Peer* peer = nullptr) {
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      Runtime::Step(kStep);
      if (peer) peer->client.Service();
    }
    return done();
  }
  static bool InCity() {
    return Active() == "Freeroam" && GamePlayManager::Instance && MenuController::Instance;
  }
  static std::vector<std::string> CarNames() {
    std::vector<std::string> names;
    for (const Cars& car : OnlineCarManager::Instance->_carList)
      names.push_back(car.carTransform ? car.carTransform->gameObject().name() : "-");
    return names;
  }
};

TEST_F(OnlineRoomScenarioTest, ARaceRoomOfTwoPlayersFillsUpWithComputerCarsAndStartsForBoth) {
  OpenOnlinePanel();
  ASSERT_TRUE(OnlineSessionManager::Instance);
  OnlineSessionManager& session = *OnlineSessionManager::Instance;
  session.onlyBot = false;  // rooms for up to four players
  ASSERT_TRUE(
      WidgetPress::Send(std::string(kOnlinePanel) + "OnlineRaceButton", WidgetAction::Click));
  ASSERT_TRUE(StepUntil([] { return Game().InRoom(); }, 2)) << Errors();
  EXPECT_EQ(Game().room()->maxPlayers, 4);
  EXPECT_GE(session.maxWaitTime, 13);

  Peer peer;
  peer.client.SetAppVersion(Game().appVersion());
  Table ready;
  ready.Set("ready", true);
  peer.client.SetLocalPlayerProperties(ready);
  ASSERT_TRUE(peer.client.Connect());
  peer.client.Service();
  Table race;
  race.Set("ET", std::int32_t(1));
  race.Set("EL", std::int32_t(0));
  ASSERT_TRUE(peer.client.JoinRandomRoom(race, 4));
  ASSERT_TRUE(StepUntil([] { return InCity(); }, 4, &peer)) << Errors();
  Step(2, kStep);  // past the city's first frame
  ASSERT_TRUE(peer.client.InRoom());
  EXPECT_EQ(Game().PlayerCount(), 2);
  // The peer's car, as its game makes it once its city is up.
  ASSERT_NE(peer.client.CreateObject("CarPrefabs/010_Car", {30, 0.5f, -90}, {}), 0);

  // The master waits its time, closes the room and selects the race for both.
  ASSERT_TRUE(StepUntil([&] { return peer.Calls("RPCEventSelect") == 1; }, 16, &peer)) << Errors();
  EXPECT_FALSE(Game().room()->open);
  EXPECT_TRUE(session.gameStarted);
  MenuController& menu = *MenuController::Instance;
  ASSERT_TRUE(StepUntil([&] { return menu.currentDashboardTitleLabel->text == "TIME TRIAL"; }, 0.5f,
                        &peer));

  // Two seats are left for computer cars; then the cars start on every client.
  ASSERT_TRUE(StepUntil([&] { return peer.Calls("RPCStartGame") == 1; }, 5, &peer)) << Errors();
  EXPECT_EQ(peer.objects.size(), 3u) << "the master's car and its two computer cars";
  ASSERT_EQ(OnlineCarManager::Instance->GetCarCount(), 4);
  int bots = 0;
  for (const Cars& car : OnlineCarManager::Instance->_carList) bots += car.isBot;
  EXPECT_EQ(bots, 2);
  EXPECT_EQ(CarNames()[0], "Car-0");
  EXPECT_TRUE(menu.timeTrialParent) << "the online course is up";
  const Ref<Transform> grid = GamePlayManager::Instance->carStartPositionOnline;
  ASSERT_TRUE(grid);
  EXPECT_NEAR(
      (TheManager::carObject->transform().position() - grid->GetChild(0)->position()).magnitude(),
      0, 1.5f)
      << "the player's car stands on the first slot";

  // The countdown's end releases every car.
  const auto held = [](const Cars& car) {
    return car.carTransform->gameObject().GetComponent<RigidBody>()->isKinematic;
  };
  ASSERT_TRUE(StepUntil([] { return TheManager::vehicleController->canControl; }, 8, &peer));
  ASSERT_TRUE(StepUntil([&] { return !held(OnlineCarManager::Instance->_carList[0]); }, 2, &peer));
  for (const Cars& car : OnlineCarManager::Instance->_carList) EXPECT_FALSE(held(car));
  EXPECT_EQ(peer.Calls("RPCEventSelect"), 1) << "selected once";

  // Leaving the event leaves the room and brings the player back to the garage.
  const std::string me = Game().userId();
  menu.LeaveButton();
  EXPECT_FALSE(TheManager::onlineMode);
  ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 4, &peer)) << Errors();
  EXPECT_FALSE(Game().IsConnected());
  Step(2, kStep);
  for (const Ref<VehicleController>& car : FindObjectsOfType<VehicleController>(true))
    EXPECT_FALSE(car->gameObject().name().starts_with("Car-")) << "a car of the room stayed";
  EXPECT_TRUE(peer.left.count(me));
  EXPECT_TRUE(peer.client.IsMaster()) << "the peer's room goes on";
  ASSERT_TRUE(StepUntil([] { return bool(OnlineSessionManager::Instance); }, 1));
  EXPECT_FALSE(OnlineSessionManager::Instance->connectServer) << "a fresh session";
}

TEST_F(OnlineRoomScenarioTest, AFreeRoamRoomSeatsThreeComputerCarsAndGivesControlUpright) {
  OpenOnlinePanel();
  ASSERT_TRUE(
      WidgetPress::Send(std::string(kOnlinePanel) + "OnlineFreeButton", WidgetAction::Click));
  ASSERT_TRUE(StepUntil([] { return InCity(); }, 5)) << Errors();
  Step(2, kStep);  // past the city's first frame
  EXPECT_TRUE(TheManager::onlineMode);
  EXPECT_EQ(Game().room()->maxPlayers, 1);
  MenuController& menu = *MenuController::Instance;
  EXPECT_TRUE(menu.OnlineLoadingPanel->activeSelf());

  // The seat rows show the room as it is: the player alone while the master's wait counts down,
  // then each computer car as it takes its seat once the event is chosen after 5 s.
  const auto& rows = GamePlayManager::Instance->onlineCarsImg;
  ASSERT_EQ(rows.size(), 4u);
  const auto waitText = [] {
    return GamePlayManager::Instance->OnlineWaitValue->GetComponentInChildren<Label>(true)->text;
  };
  const auto titleText = [] {
    return GamePlayManager::Instance->OnlineWaitTitle->GetComponentInChildren<Label>(true)->text;
  };
  ASSERT_TRUE(StepUntil([] { return OnlineCarManager::Instance->UICarVal == 1; }, 1));
  EXPECT_EQ(titleText(), "FINDING PLAYERS");
  EXPECT_TRUE(rows[0].freeOnlineAccepted->gameObject().activeSelf());
  EXPECT_FALSE(rows[1].freeOnlineAccepted->gameObject().activeSelf()) << "a seat nobody took";
  EXPECT_TRUE(rows[1].freeOnlineNotAccepted->gameObject().activeSelf());
  const std::string early = waitText();
  StepUntil([] { return false; }, 2);
  EXPECT_NE(waitText(), early) << "the wait's clock runs";
  EXPECT_EQ(OnlineCarManager::Instance->UICarVal, 1);
  ASSERT_TRUE(StepUntil([] { return OnlineCarManager::Instance->UICarVal == 4; }, 9));
  EXPECT_EQ(waitText(), "Est. Time : 0");
  EXPECT_EQ(titleText(), "ROOM FULL");
  EXPECT_TRUE(menu.OnlineLoadingPanel->activeSelf()) << "the full room is shown before the drive";
  for (const OnlineCars& row : rows) {
    EXPECT_EQ(row.carIMG->GetComponent<Sprite>()->color, Color(0, 1, 0, 1));
    EXPECT_TRUE(row.freeOnlineAccepted->gameObject().activeSelf());
    EXPECT_FALSE(row.carIMG->GetComponentInChildren<Label>(true)->text.empty());
  }
  EXPECT_EQ(rows[0].carIMG->GetComponentInChildren<Label>(true)->text, "YOU");
  ASSERT_TRUE(StepUntil([] { return OnlineSessionManager::Instance->gameStarted; }, 6));
  ASSERT_TRUE(StepUntil([] { return OnlineCarManager::Instance->GetCarCount() == 4; }, 3));
  // Each computer car's row comes to read its driver's own name, which its table brings a
  // moment after it sits in.
  EXPECT_TRUE(StepUntil([&] {
    for (int k = 1; k < 4; ++k)
      if (!OnlineCarManager::Instance->SeatNamed(k) ||
          rows[k].carIMG->GetComponentInChildren<Label>(true)->text !=
              OnlineCarManager::Instance->DriverName(k))
        return false;
    return true;
  }, 2));
  const auto& seats = GamePlayManager::Instance->freeOnlinePosList;
  for (int k = 1; k < 4; ++k) {
    const Cars& bot = OnlineCarManager::Instance->_carList[k];
    EXPECT_TRUE(bot.isBot);
    EXPECT_EQ(bot.carTransform->gameObject().name(), "Car-" + std::to_string(k) + "-BOT");
    EXPECT_LT((bot.carTransform->position() - seats[k]->position()).magnitude(), 2.0f) << k;
  }

  ASSERT_TRUE(StepUntil([&] { return !menu.OnlineLoadingPanel->activeSelf(); }, 6));
  EXPECT_TRUE(TheManager::vehicleController->canControl);
  EXPECT_EQ(TheManager::carObject->transform().rotation(), Quaternion::identity);
  EXPECT_FALSE(menu.starterWaitParent->activeSelf()) << "no countdown in free roam";

  // The computer cars drive off along the city's ring, each under its nickname.
  std::vector<Vector3> seated;
  for (const Cars& car : OnlineCarManager::Instance->_carList)
    seated.push_back(car.carTransform->position());
  StepUntil([] { return false; }, 10);
  for (int k = 1; k < 4; ++k) {
    const Cars& bot = OnlineCarManager::Instance->_carList[k];
    const auto online = bot.carTransform->gameObject().GetComponent<TheManagerOnline>();
    EXPECT_GT((bot.carTransform->position() - seated[k]).magnitude(), 20) << k;
    ASSERT_TRUE(online->nicknameText) << k;
    EXPECT_TRUE(online->nicknameText->gameObject().activeInHierarchy());
    EXPECT_FALSE(online->_userName.empty());
    EXPECT_EQ(online->nicknameText->text, online->_userName);
    // The name reads from any side: it turns as the camera looks, not as the car drives.
    const Quaternion label = online->nicknameText->transform().rotation();
    const Quaternion camera = TheManager::mainGamePlayCam->transform().rotation();
    EXPECT_GT(std::fabs(Quaternion::Dot(label, camera)), 0.999f) << k;
  }

  // The camera key (and the pad's Y) presses the camera button and nothing else: the view
  // changes and the player stays in the room.
  ASSERT_EQ(InputBindings::LoadFile((Paths::AssetsDirectory() / "input" / "bindings.json").string()),
            "");
  const std::string view = menu.currentCameraMode;
  Play(R"({"hold": "v"}, {"after": 0.2, "release": "v"})");
  StepUntil([] { return false; }, 0.5f);
  InputBindings::PadButton("y", true);
  Step(1, kStep);
  InputBindings::PadButton("y", false);
  StepUntil([] { return false; }, 0.5f);
  InputBindings::Clear();
  ASSERT_TRUE(TheManager::onlineMode);
  ASSERT_EQ(Active(), "Freeroam");
  EXPECT_TRUE(Game().InRoom());
  EXPECT_EQ(menu.currentCameraModeNumber, 2) << "two presses, two views on";
  EXPECT_NE(menu.currentCameraMode, view);

  // The cancel key ends it from the city.
  Input::PressKey(KeyCode::C);
  Step(1, kStep);
  Input::ReleaseKey(KeyCode::C);
  EXPECT_FALSE(TheManager::onlineMode);
  ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 4)) << Errors();
  EXPECT_FALSE(Game().IsConnected());
}

// Each event kind as a player meets it: the room's course and title, three computer cars that
// drive the course (placed away from the origin, as every shipped course is) and finish, then the
// player through the gates, paid a fourth of the reward for the fourth place, and back home.
TEST_F(OnlineRoomScenarioTest, EachEventKindRunsToItsFinishWithTheComputerCars) {
  struct Case {
    const char* button;
    EventTypeOnline kind;
    Ref<GameObject> MenuController::*course;
    const char* title;
  } cases[] = {
      {"OnlineRaceButton", EventTypeOnline::Race, &MenuController::timeTrialParent, "TIME TRIAL"},
      {"OnlineDriftButton", EventTypeOnline::Drift, &MenuController::driftExtremeParent, "DRIFT-X"},
      {"OnlineDragRaceButton", EventTypeOnline::DragRace, &MenuController::dragParent,
       "DRAG-RACE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenOnlinePanel(/*touch=*/true);
    ASSERT_TRUE(WidgetPress::Send(std::string(kOnlinePanel) + c.button, WidgetAction::Click));
    ASSERT_TRUE(StepUntil([] { return InCity(); }, 5)) << Errors();
    MenuController& menu = *MenuController::Instance;
    // Each online city shows its seats filling, not only the first one of the run: the last
    // one once the computer cars sit in after the wait.
    ASSERT_TRUE(StepUntil(
        [] {
          const OnlineCars& last = GamePlayManager::Instance->onlineCarsImg.back();
          return last.freeOnlineAccepted->gameObject().activeSelf();
        },
        10));
    ASSERT_TRUE(StepUntil([&] { return bool(menu.*c.course); }, 9)) << Errors();
    EXPECT_EQ(menu.currentDashboardTitleLabel->text, c.title);
    // Every seat of the grid stands on the road with room beside a car: a car started against
    // a block is turned off its line at the launch (a drag car then drifts into the next lane).
    const Ref<Transform> grid = GamePlayManager::Instance->carStartPositionOnline;
    ASSERT_TRUE(grid);
    for (int k = 0; k < grid->childCount(); ++k) {
      const Ref<Transform> seat = grid->GetChild(k);
      for (const Vector3 side : {seat->right(), -seat->right()})
        for (const RaycastHit& hit :
             Physics::RaycastAll(seat->position() + Vector3::up * 0.8f, side, 1.5f,
                                 Layers::kDefaultRaycast, QueryTriggers::Ignore))
          EXPECT_TRUE(hit.rigidbody) << "seat " << k << " stands against " << hit.gameObject->name();
    }
    ASSERT_TRUE(StepUntil([] { return OnlineCarManager::Instance->GetCarCount() == 4; }, 4));
    ASSERT_TRUE(StepUntil([] { return TheManager::vehicleController->canControl; }, 10));

    // The computer cars follow their copies of the course's path to its end.
    std::vector<std::string>& finished = GamePlayManager::Instance->CompleteList;
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }, 60))
        << finished.size() << " computer cars finished";
    std::set<std::string> bots;
    for (const Cars& car : OnlineCarManager::Instance->_carList)
      if (car.isBot)
        bots.insert(car.carTransform->gameObject().GetComponent<TheManagerOnline>()->_userName);
    EXPECT_EQ(std::set<std::string>(finished.begin(), finished.end()), bots);

    // The player reaches every gate (with the points a drift asks for) and comes in fourth.
    const int cash = Saved::Get(keys::Cash);
    const int reward = menu.eventPropertiesOnline->cashReward;
    ASSERT_GT(menu.checkpoints.size(), 1u);
    menu.currentDriftPoints = float(menu.requiredPointsToComplete);
    while (menu.runOutcome == MenuController::RunOutcome::Running &&
           menu.currentCheckpointNumber < int(menu.checkpoints.size()))
      menu.MoveCheckpointCollider();
    ASSERT_EQ(menu.runOutcome, MenuController::RunOutcome::Won);
    EXPECT_EQ(Saved::Get(keys::Cash) - cash, reward / 4);

    // Each computer car comes to a stop past the finish, on the ground, and is frozen there.
    const Vector3 finish = menu.checkpoints.back()->transform().position();
    for (const Cars& car : OnlineCarManager::Instance->_carList) {
      if (!car.isBot) continue;
      const auto body = car.carTransform->gameObject().GetComponent<RigidBody>();
      ASSERT_TRUE(StepUntil([&] { return body->isKinematic; }, 10));
      const Vector3 at = car.carTransform->position();
      EXPECT_GT(at.y, -1) << car.carTransform->gameObject().name();
      EXPECT_LT((at - finish).magnitude(), 90) << car.carTransform->gameObject().name();
    }

    menu.FinishedContinue();
    EXPECT_FALSE(TheManager::onlineMode);
    ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 4)) << Errors();
  }
}

}  // namespace
}  // namespace game::tests
