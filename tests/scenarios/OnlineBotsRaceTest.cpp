// An online race in the shipped city on the in-process room: the master seats three computer cars,
// they wake, drive the race course's path, finish in the order their carrots reach its end and are
// stopped; a second client in the room gets each bot's table, sees the bots move through their
// streams and hears every finish once, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "challenges/CheckpointCourse.h"
#include "core/CarKeeper.h"
#include "core/LensFlaresArray.h"
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "online/AIController.h"
#include "online/OnlineSessionManager.h"
#include "online/TheManagerOnline.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomService.h"
#include "platform/spline/SplineCart.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {
namespace {

namespace RoomService = rooms::RoomService;

// What the other client of the room hears.
struct Watcher : rooms::RoomCallbacks {
  std::vector<std::string> calls;  // "<name> <view>"
  std::vector<std::int32_t> finished;
  std::map<std::int32_t, std::vector<Vector3>> positions;  // per view, from its stream
  void OnRpc(const rooms::RpcCall& call) override {
    calls.push_back(call.name + " " + std::to_string(call.viewId));
    if (call.name == "RPCComplate") finished.push_back(call.viewId);
  }
  void OnStream(std::int32_t viewId, const rooms::Array& values) override {
    if (values.size() == 9 && values[6].AsVector())
      positions[viewId].push_back(*values[6].AsVector());
  }
  int Saw(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
  }
};

class OnlineBotsRaceTest : public CityWorld {
 protected:
  // The race runs north along the airport's runway, as the online event shows every map area.
  static constexpr float kStartZ = 220, kEndZ = 340, kLane = 0;

  void SetUp() override {
    CityWorld::SetUp();
    // The garage's race button: the session makes a room of up to four and loads the city. This
    // test seats the bots itself, so the session's own seat check stays out of it.
    GoOnline();
    OnlineSessionManager& session = *OnlineSessionManager::Instance;
    session.onlyBot = false;
    session.gameStarted = true;
    TheManager::eventTypeOnline = EventTypeOnline::Race;
    session.StartGame(EventTypeOnline::Race);
    for (int k = 0; k < 600 && !(GamePlayManager::Instance && MenuController::Instance); ++k)
      Step(1);
    ASSERT_TRUE(GamePlayManager::Instance) << Errors();
    Step(2);
    ASSERT_TRUE(RoomService::Client().IsMaster());
    // A second client joins the room late.
    other_ = std::make_unique<rooms::RoomClient>([] { return RoomService::Local().Connect(); });
    other_->AddCallbacks(&watcher_);
    other_->Connect();
    Pump(4);
    ASSERT_TRUE(other_->JoinRandomRoom({}, 0));
    Pump(4);
    ASSERT_TRUE(other_->InRoom());
    MenuController::Instance->EnableAirport();
    BuildCourse();
  }
  void TearDown() override {
    if (other_) other_->RemoveCallbacks(&watcher_);
    CityWorld::TearDown();
  }

  void Pump(int frames) {
    for (int k = 0; k < frames; ++k) {
      other_->Service();
      Step(1);
    }
  }

  // The race course the event would load: its keeper and the path with the cart bots copy.
  void BuildCourse() {
    const Ref<GameObject> course = GameObject::Create("TimeTrialCourse");
    const Ref<CheckPointKeeper> keeper = course->AddComponent<CheckPointKeeper>();
    const Ref<GameObject> path = GameObject::Create("Path", course->transform());
    const Ref<SplinePath> spline = path->AddComponent<SplinePath>();
    spline->set_waypoints(
        {SplineWaypoint({kLane, 0.3f, kStartZ}), SplineWaypoint({kLane, 0.3f, kEndZ})});
    GameObject::Create("Cart", path->transform())->AddComponent<SplineCart>()->path = spline;
    path->SetActive(false);  // as shipped: each bot drives its own active copy
    keeper->_path = spline;
    MenuController::Instance->timeTrialParent = course;
  }

  // Seats the three bots side by side and a little staggered, facing along the course.
  void SeatBots() {
    const Vector3 seats[] = {{kLane - 4, 0.3f, kStartZ - 5},
                             {kLane + 4, 0.3f, kStartZ - 5},
                             {kLane, 0.3f, kStartZ - 12}};
    int model = 1;
    for (const Vector3& at : seats) {
      const Ref<GameObject> seat = GameObject::Create("Seat");
      seat->transform().set_position(at);
      const Ref<GameObject> bot =
          OnlineSessionManager::InstantiateAIPrefab(seat->transform(), model++);
      ASSERT_TRUE(bot);
      bots_.push_back(bot->GetComponent<AIController>());
    }
  }

  std::int32_t ViewOf(const Ref<AIController>& bot) const {
    return bot->GetComponent<rooms::NetworkView>()->viewId;
  }

  std::unique_ptr<rooms::RoomClient> other_;
  Watcher watcher_;
  std::vector<Ref<AIController>> bots_;
};

TEST_F(OnlineBotsRaceTest, BotsDriveTheCourseFinishInOrderAndTheOtherClientSeesThem) {
  SeatBots();
  ASSERT_EQ(bots_.size(), 3u);
  for (const auto& bot : bots_) {
    EXPECT_EQ(bot->_GameEvents, GameEvents::TimeTrial);
    EXPECT_GE(bot->AI_LEVEL, 70);
    EXPECT_LE(bot->AI_LEVEL, 99);
    EXPECT_FALSE(bot->GetComponent<VehicleController>()->canControl) << "held until released";
  }
  Pump(30);  // the bots' tables are built here and sent
  // The player's own car sent its table once when it started; bots send theirs from the dresser.
  ASSERT_TRUE(TheManager::carObject);
  const auto playerView = TheManager::carObject->GetComponent<rooms::NetworkView>();
  ASSERT_TRUE(playerView);
  EXPECT_EQ(watcher_.Saw("RPCProperties " + std::to_string(playerView->viewId)), 1);
  for (const auto& bot : bots_) {
    EXPECT_FALSE(bot->GetComponent<TheManagerOnline>()->_userName.empty());
    EXPECT_EQ(watcher_.Saw("RPCProperties " + std::to_string(ViewOf(bot))), 1);
  }
  // The countdown ends: the cars are released.
  for (const auto& bot : bots_) bot->GetComponent<VehicleController>()->canControl = true;

  // Drive until every bot has been listed, noting the order their carrots reach the end.
  std::vector<std::string> reachedEnd;
  for (int k = 0; k < 60 * 60 && GamePlayManager::Instance->CompleteList.size() < 3; ++k) {
    Pump(1);
    for (const auto& bot : bots_) {
      const std::string& name = bot->GetComponent<TheManagerOnline>()->_userName;
      if (bot->complete &&
          std::find(reachedEnd.begin(), reachedEnd.end(), name) == reachedEnd.end())
        reachedEnd.push_back(name);
    }
  }
  ASSERT_EQ(reachedEnd.size(), 3u) << Errors();
  EXPECT_EQ(GamePlayManager::Instance->CompleteList, reachedEnd) << "listed 2 s after, in order";
  for (const auto& bot : bots_)
    EXPECT_GT(bot->transform().position().z, kEndZ - AIController::kCartLead)
        << "drove up to the end of the course";

  Pump(10);
  ASSERT_EQ(watcher_.finished.size(), 3u) << "every finish heard once by the other client";
  for (std::size_t i = 0; i < 3; ++i) {
    const auto bot = std::find_if(bots_.begin(), bots_.end(), [&](const Ref<AIController>& b) {
      return b->GetComponent<TheManagerOnline>()->_userName == reachedEnd[i];
    });
    EXPECT_EQ(watcher_.finished[i], ViewOf(*bot));
  }
  // Through their streams the other client saw each bot cover the course.
  for (const auto& bot : bots_) {
    const std::vector<Vector3>& seen = watcher_.positions[ViewOf(bot)];
    ASSERT_GE(seen.size(), 10u);
    EXPECT_GT(seen.back().z - seen.front().z, 60);
  }

  // Nine seconds after its finish each bot is frozen and its stop announced.
  Pump(9 * 60);
  for (const auto& bot : bots_) {
    EXPECT_TRUE(bot->GetComponent<RigidBody>()->isKinematic);
    EXPECT_FALSE(bot->GetComponent<VehicleController>()->canControl);
    EXPECT_EQ(watcher_.Saw("RPCStopAI " + std::to_string(ViewOf(bot))), 1);
  }
}

// A computer car is registered with its tail lights alone on and the player car's top engine
// pitch (the player's table at the player's engine level) when the player's keeper asks for it;
// the hub's light groups stay the player car's.
TEST_F(OnlineBotsRaceTest, ComputerCarTakesTailLightsAndThePlayersEnginePitch) {
  ASSERT_TRUE(TheManager::carKeeper && TheManager::headLensFlares);
  const Ref<GameObject> playerHead = TheManager::headLensFlares;
  CarKeeper& player = *TheManager::carKeeper;
  player.enginePitch.assign(21, 0);
  for (int i = 0; i < 21; ++i) player.enginePitch[std::size_t(i)] = 3 + 0.01f * float(i);
  TheManager::currentEngineLevel = 7;
  for (const bool update : {true, false}) {
    SCOPED_TRACE(update ? "pitch copied" : "pitch kept");
    player.updateEnginePitch = update;
    const Ref<GameObject> seat = GameObject::Create("Seat");
    seat->transform().set_position({kLane, 0.3f, kStartZ});
    const Ref<GameObject> bot = OnlineSessionManager::InstantiateAIPrefab(seat->transform(), 3);
    ASSERT_TRUE(bot);
    const Ref<LensFlaresArray> lights = bot->GetComponent<LensFlaresArray>();
    ASSERT_TRUE(lights);
    EXPECT_TRUE(lights->backlights->activeSelf());
    for (const Ref<GameObject>& off :
         {lights->brakelights, lights->reverselights, lights->indicators, lights->headlights})
      EXPECT_FALSE(off->activeSelf()) << off->name();
    const float own = Resources::Load<GameObject>("CarPrefabs/080_Car")
                          ->GetComponent<VehicleController>()
                          ->effects.maxEngineSoundPitch;
    EXPECT_FLOAT_EQ(bot->GetComponent<VehicleController>()->effects.maxEngineSoundPitch,
                    update ? 3.07f : own)
        << "the template's own pitch stays when the keeper does not ask";
    EXPECT_EQ(TheManager::headLensFlares, playerHead);
  }
}

}  // namespace
}  // namespace game::tests
