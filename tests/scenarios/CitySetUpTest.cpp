// The city's set-up in its order: the online notice, the advert gate, the car build, the starters
// by stored level, the free-money markers, the pickups, the graphics level, traffic, and then the
// controller's AwakeCall and StartCall.
#include <gtest/gtest.h>

#include <set>

#include "core/CarKeeper.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/Traffic.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {
namespace {

// Starts the city from chosen stored values and checks what its set-up leaves in the managers, the
// scene and the log. Each test first writes Saved entries or TheManager's static fields and only
// then calls EnterCity, since set-up reads them as it runs. Tests with a table of cases reset the
// runtime and enter the city anew for each row. Results are read through the live GamePlayManager
// and MenuController, through records gathered under the events parent, and by counting log lines.
int LogLinesWith(const std::string& text) {
  int n = 0;
  for (const LogLine& line : Log::Lines()) n += line.text.find(text) != std::string::npos;
  return n;
}

// Searches under the live GamePlayManager's eventsParent, so EnterCity has to come first. The
// search order is kept, which the marker check relies on when it takes records in threes; no match
// gives an empty vector.
std::vector<Ref<EventProperties>> Records(const std::string& type) {
  std::vector<Ref<EventProperties>> found;
  for (const Ref<EventProperties>& r :
       GamePlayManager::Instance->eventsParent->GetComponentsInChildren<EventProperties>(true))
    if (r->eventType == type) found.push_back(r);
  return found;
}

}  // namespace

TEST_F(CityWorld, SetUpRunsInItsOrderAndHandsOverToTheController) {
  Saved::Set(keys::ChallengeLevel("JumpX", "2"), 1);      // level 1 has a starter
  Saved::Set(keys::ChallengeLevel("TimeTrial", "0"), 7);  // past the last level: none
  Saved::Set(keys::car::TotalDrive.For("010"), 3.5f);
  Saved::Set(keys::CurrentGraphicsLevel, 1);
  // Just past the gate's twenty seconds, so that this entry asks for an advert.
  TheManager::noAdTime = 21;
  TheManager::trafficMode = true;
  EnterCity();
  const GamePlayManager& gpm = *GamePlayManager::Instance;
  const MenuController& menu = *MenuController::Instance;

  // The advert gate asked for an interstitial and restarted the clock (the frames since add a bit).
  EXPECT_EQ(LogLinesWith("InterstitialRequest where:gamePlayManager"), 1);
  EXPECT_LT(TheManager::noAdTime, 0.2f);
  EXPECT_EQ(TheManager::currentScene, "Gameplay");

  // The car, then the starters by stored level: 38 slots, one of them past its last level.
  ASSERT_TRUE(TheManager::carObject);
  EXPECT_EQ(gpm.vehicleController, TheManager::vehicleController);
  EXPECT_EQ(TheManager::currentEventParent, gpm.eventsParent);
  EXPECT_EQ(LogLinesWith("no challenge starter at Events/EventStarters/7/TimeTrial/0"), 1);
  const auto jumps = Records("JumpX");
  ASSERT_EQ(jumps.size(), 7u);
  for (const Ref<EventProperties>& r : jumps)
    if (r->eventNo == "2") {
      EXPECT_EQ(r->cashReward, 1000) << "the level-1 starter";
    }
  // Six, because slot 0 has level 7 stored and gets no starter.
  EXPECT_EQ(Records("TimeTrial").size(), 6u);

  // Twelve free-money markers, three distinct points per group, numbered 0, 1 and 0 or 1.
  const auto markers = Records("FreeMoney");
  ASSERT_EQ(markers.size(), 12u);
  // A set drops equal x and z pairs, so a size of 12 at the end means that no two markers share a
  // spot, across groups as well as within one.
  std::set<std::tuple<float, float>> spots;
  for (std::size_t k = 0; k < markers.size(); ++k) {
    const Vector3 at = markers[k]->transform().position();
    spots.insert({at.x, at.z});
    // The place in the group of three decides the number: marker 4 gives 4 % 3 = 1 and must be
    // "1", while marker 5 gives 2 and may be either.
    if (k % 3 < 2)
      EXPECT_EQ(markers[k]->eventNo, std::to_string(k % 3));
    else
      EXPECT_TRUE(markers[k]->eventNo == "0" || markers[k]->eventNo == "1");
  }
  EXPECT_EQ(spots.size(), 12u);

  // Pickups, graphics level, the controller's links, traffic on the car.
  EXPECT_TRUE(gpm.cashParent);
  EXPECT_TRUE(gpm.diamondParent);
  ASSERT_TRUE(TheManager::mainGamePlayCam);
  EXPECT_EQ(TheManager::mainGamePlayCam->farClipPlane, 350);
  EXPECT_EQ(menu.defaultCameraFar, 350);
  EXPECT_EQ(gpm.directionalLight->shadows, LightShadows::Soft);
  EXPECT_EQ(TheManager::menuController.get(), &menu);
  EXPECT_EQ(menu.gpm.get(), &gpm);
  ASSERT_TRUE(gpm.trafficSpawnerObject);
  EXPECT_EQ(gpm.trafficSpawnerObject->transform().parent().get(),
            &TheManager::carObject->transform());
  EXPECT_EQ(gpm.trafficSpawnerObject->transform().localPosition(), Vector3::zero);
  EXPECT_TRUE(gpm.trafficManager);

  // AwakeCall ran after the car existed; StartCall in the first frame.
  EXPECT_FLOAT_EQ(menu.startedCarDriveKM, 3.5f);
  EXPECT_EQ(menu.vehicleController, TheManager::vehicleController);
  EXPECT_EQ(TheManager::carCollision->menuController.get(), &menu);
  EXPECT_TRUE(menu.gameplayRenderTexture);
  // Ten frames at 60 a second are about 0.17 s, enough to pass the 0.1 s.
  Step(10);
  EXPECT_FALSE(menu.renderTexturePanel->activeSelf()) << "the still picture goes after 0.1 s";
}

// The rows take one condition at a time: exactly 20 s stays shut while 20.5 s opens, and at 60 s
// either the removal or the first-visit flag alone is enough to keep it shut.
TEST_F(CityWorld, AdvertGateOpensOnlyPastTwentySecondsWithoutRemovalOrAFirstVisit) {
  struct Case {
    float noAdTime;
    int removeAds, firstVisit;
    bool asked;
  } cases[] = {{20, 0, 0, false}, {20.5f, 0, 0, true}, {60, 1, 0, false}, {60, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noAdTime);
    // The framework calls SetUp once per test, not per row, so after the reset it is called by
    // hand. The row's values go in after it and before EnterCity.
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::RemoveAds, c.removeAds);
    Saved::Set(keys::MainGarageOpenedNew, c.firstVisit);
    TheManager::noAdTime = c.noAdTime;
    EnterCity();
    EXPECT_EQ(LogLinesWith("InterstitialRequest where:gamePlayManager"), c.asked ? 1 : 0);
    // A gate that stayed shut leaves the clock at 20 or more, and one that opened leaves only the
    // frames since, so 1 separates the two.
    EXPECT_EQ(TheManager::noAdTime < 1, c.asked) << "the clock restarts only when asked";
  }
}

TEST_F(CityWorld, GraphicsLevelSetsFarClipShadowsAndTheCarShadow) {
  struct Case {
    int level;
    float farClip;
    LightShadows shadows;
    bool projector;
  } cases[] = {{0, 250, LightShadows::None, false},
               {1, 350, LightShadows::Soft, false},
               {2, 400, LightShadows::Soft, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::CurrentGraphicsLevel, c.level);
    EnterCity();
    EXPECT_EQ(TheManager::mainGamePlayCam->farClipPlane, c.farClip);
    EXPECT_EQ(GamePlayManager::Instance->directionalLight->shadows, c.shadows);
    EXPECT_EQ(TheManager::carKeeper->shadowProjector->activeSelf(), c.projector);
  }
  // Another stored level keeps the camera as the scene made it.
  Runtime::Reset();
  SetUp();
  Saved::Set(keys::CurrentGraphicsLevel, 5);
  EnterCity();
  EXPECT_EQ(MenuController::Instance->defaultCameraFar, TheManager::mainGamePlayCam->farClipPlane);
  // 250 is what level 0 sets, so this shows that an unknown level is not taken for 0.
  EXPECT_NE(TheManager::mainGamePlayCam->farClipPlane, 250);
}

// Type 3 is the unknown value: its row equals that of type 0, with the arrows shown and the NOS
// pivot at height 0, which is how the scene has them.
TEST_F(CityWorld, StoredControlTypeShowsItsSetAndOtherValuesLeaveTheScene) {
  struct Case {
    int type;
    bool arrows, wheel, tilt;
    float nosY;  // 0: where the scene put it
  } cases[] = {{0, true, false, false, 0},
               {1, false, true, false, 40},
               {2, false, false, true, -100},
               {3, true, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::CurrentControllerType, c.type);
    EnterCity();
    const MenuController& menu = *MenuController::Instance;
    EXPECT_EQ(menu.arrowsControllerParent->activeSelf(), c.arrows);
    EXPECT_EQ(menu.steeringControllerParent->activeSelf(), c.wheel);
    EXPECT_EQ(menu.tiltControllerParent->activeSelf(), c.tilt);
    EXPECT_EQ(menu.nosPivot->transform().localPosition().y, c.nosY);
    const Color on = menu.controllerActivatedColor;
    // Both sides are conditions, so for types 0, 2 and 3 the wheel's button must not have the
    // activated colour.
    EXPECT_EQ(menu.steeringactivateButton->defaultColor() == on, c.type == 1);
  }
}

TEST_F(CityWorld, TrafficOffDestroysTheTrafficManagerAndMakesNoSpawner) {
  TheManager::trafficMode = false;
  EnterCity();
  EXPECT_FALSE(GamePlayManager::Instance->trafficManager);
  EXPECT_FALSE(GamePlayManager::Instance->trafficSpawnerObject);
  EXPECT_FALSE(GameObject::Find("TrafficCars"));
}

TEST_F(CityWorld, OnlineCityPlacesPickupsButNoStartersOrMarkersAndCountsNoEntry) {
  GoOnline();
  // A start value of 2 tells an untouched count from one that was raised to 3 or set back to 0.
  Saved::Set(keys::FreeroamOpenedCountForAd, 2);
  EnterCity();
  EXPECT_TRUE(Records("FreeMoney").empty());
  EXPECT_TRUE(Records("TimeTrial").empty());
  EXPECT_TRUE(GamePlayManager::Instance->cashParent);
  EXPECT_EQ(Saved::Get(keys::FreeroamOpenedCountForAd), 2);
  EXPECT_TRUE(TheManager::onlineMode);
  EXPECT_TRUE(MenuController::Instance->OnlineLoadingPanel->activeSelf());
}

}  // namespace game::tests
