/*
 * Checks how the online session, the car list and the angle helper of AIController behave when
 * called directly, without waiting for a room to be joined. Tests set the scene name, the online
 * flag and the list entries by hand, make one call and read the resulting state at once. A frame
 * is run only where an object has to be gone first. The session and the list meet in the cancel,
 * which empties the list although the test never hands it to the session.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/EngineTest.h"

namespace game::tests {
namespace {

class OnlineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Comes before any level is stored, so the tests neither read nor change the preferences kept
    // on the machine.
    Prefs::UseMemory();
    TheManager::ResetForTests();
    session = GameObject::Create("Session")->AddComponent<OnlineSessionManager>();
    cars = GameObject::Create("Cars")->AddComponent<OnlineCarManager>();
  }
  void TearDown() override {
    // onlineMode and currentScene are static and would otherwise carry over into whichever test
    // runs next.
    TheManager::ResetForTests();
    EngineTest::TearDown();
  }
  Ref<OnlineSessionManager> session;
  Ref<OnlineCarManager> cars;
};

TEST_F(OnlineTest, StartGameReadsTheStoredLevelOfTheKind) {
  Saved::Set(keys::OnlineLevel(EventTypeOnline::Drift), 3);
  Saved::Set(keys::OnlineLevelInherit(EventTypeOnline::Drift), 2);
  // A level under another kind's key: if StartGame read the wrong key, eventLevel would not come
  // out as 3.
  Saved::Set(keys::OnlineLevel(EventTypeOnline::Race), 9);
  session->StartGame(EventTypeOnline::Drift);
  EXPECT_EQ(session->eventTypeOnline, EventTypeOnline::Drift);
  EXPECT_EQ(session->eventLevel, 3);
  EXPECT_EQ(session->eventInherit, 2);
  EXPECT_TRUE(session->connectServer);
  EXPECT_EQ(session->maxWaitTime, 5);
}

TEST_F(OnlineTest, CancelInTheCityEndsOnlinePlay) {
  TheManager::currentScene = "Gameplay";
  TheManager::onlineMode = true;
  session->StartGame(EventTypeOnline::Race);
  session->gameStarted = true;
  // An entry with no car behind it is enough, as only the emptying of the list is checked.
  cars->_carList.push_back({});
  session->CancelMultiplayer();
  EXPECT_TRUE(SceneLoaderManager::TransitPendingTo("MainGarage"));  // back to the garage
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(session->gameStarted);
  EXPECT_FALSE(session->connectServer);
  EXPECT_TRUE(cars->_carList.empty());
  // The session object goes by the end of a frame, so it is tested only after one has run.
  Runtime::RunFrames(1);
  EXPECT_FALSE(session);  // outside the garage the session object goes
  EXPECT_FALSE(OnlineSessionManager::Instance);
}

TEST_F(OnlineTest, CancelInTheGarageKeepsTheSessionObject) {
  TheManager::currentScene = "MainGarage";
  session->StartGame(EventTypeOnline::Race);
  session->CancelMultiplayer();
  EXPECT_FALSE(SceneLoaderManager::TransitPendingTo("MainGarage"));  // already there
  Runtime::RunFrames(1);
  EXPECT_TRUE(session);
  EXPECT_FALSE(session->connectServer);
}

TEST_F(OnlineTest, CityLoadedWithoutAWantedConnectionClearsOnlinePlay) {
  TheManager::currentScene = "MainGarage";
  // StartGame is never called here, so no connection is wanted while the online flag is still set.
  // That is the mismatch FreeroamLoaded has to clear.
  TheManager::onlineMode = true;
  session->FreeroamLoaded();
  EXPECT_FALSE(TheManager::onlineMode);
}

TEST_F(OnlineTest, CountdownEndReleasesEveryLiveCar) {
  cars->RigidIskinematicFinal();  // an empty list: nothing to do
  // Makes a car in the state it has during the countdown, with its body kinematic and its
  // controller off, so that a release shows in both flags.
  auto held = [](const char* name) {
    auto car = GameObject::Create(name);
    car->AddComponent<RigidBody>()->isKinematic = true;
    car->AddComponent<VehicleController>()->canControl = false;
    return car;
  };
  auto mine = held("Mine");
  auto gone = held("Gone");
  auto bare = GameObject::Create("NoBody");  // a car without its body or controller is passed over
  for (const auto& car : {mine, gone, bare}) {
    Cars entry;
    entry.carTransform = Ref<Transform>(car->transform());
    cars->_carList.push_back(entry);
  }
  // The car is destroyed after it was listed, so its entry stays in the list with a dead
  // transform. The release has to step over that entry and over the bare car.
  Destroy(gone);
  Runtime::RunFrames(1);
  cars->RigidIskinematicFinal();
  EXPECT_FALSE(mine->GetComponent<RigidBody>()->isKinematic);
  EXPECT_TRUE(mine->GetComponent<VehicleController>()->canControl);
}

TEST_F(OnlineTest, SignedAngleTakesTheSignOfTheTurnAboutTheAxis) {
  const Vector3 forward{0, 0, 1}, right{1, 0, 0}, down{0, -1, 0};
  // Forward cross right is (0, 1, 0). Its dot product with the axis is 1 for up, which gives +90,
  // and -1 for down, which gives -90.
  EXPECT_NEAR(AIController::SignedAngleBetween(forward, right, Vector3{0, 1, 0}), 90, 1e-4);
  EXPECT_NEAR(AIController::SignedAngleBetween(forward, right, down), -90, 1e-4);
  // Equal directions have a zero cross product, so the angle is 0 whichever sign is applied.
  EXPECT_NEAR(AIController::SignedAngleBetween(forward, forward, down), 0, 1e-4);
  // A zero dot product counts as positive.
  EXPECT_NEAR(AIController::SignedAngleBetween(forward, right, forward), 90, 1e-4);
}

}  // namespace
}  // namespace game::tests
