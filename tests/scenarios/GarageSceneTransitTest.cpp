// Scene changes through the transit scene: the stored car is read again, then the target loads,
// at once offline and 1.2 s later online; the scene-opener button's four branches.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/SceneOpenerButton.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "customisation/CustomisationComponents.h"
#include "garage/GarageComponents.h"
#include "online/OnlineSessionManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/scenes/SceneManager.h"
#include "services/AnalyticsManager.h"
#include "tests/garage/GarageTest.h"
#include "tests/scenarios/GarageScratchAssets.h"

namespace game::tests {

namespace {
// Runs scene hops frame by frame against a scratch assets folder, with marker scenes as targets
// and the game's own SceneLoader scene in between. A hop records its target and opens the transit
// scene, whose first frame reloads the stored car and then asks for the target. Tests start one
// through SceneLoaderManager or through a SceneOpenerButton, then check the active scene, the log,
// the clock and the count of requests. Online mode and that count are static, so they are shared
// by the button, the session and the loader.
constexpr float kFrame = 1.0f / 60;

std::string CarTemplate(const std::string& id) {
  return R"({"kind": "template", "root": {"components": [{"type": "StockCarProperties", "fields": {"carID": ")" +
         id + R"("}}]}})";
}
}  // namespace

class GarageSceneTransitTest : public GarageTest {
 protected:
  void SetUp() override {
    GarageTest::SetUp();
    RegisterGarageComponents();
    RegisterCustomisationComponents();
    // Templates name their components by type, so StockCarProperties has to be registered before a
    // car template is built from its text.
    REGISTER_COMPONENT(StockCarProperties);
    // MainGarage is written first because the build list keeps this order and LoadFirstScene must
    // open it.
    for (const char* name : {"MainGarage", "Freeroam", "TuningShop"}) assets_.MarkerScene(name);
    assets_.GameScene("SceneLoader");
    assets_.Resource("CarPrefabs/010_Car", CarTemplate("010"));
    assets_.Resource("CarPrefabs/020_Car", CarTemplate("020"));
    // Use writes the build list from the scenes added so far, so it comes after the last scene and
    // before the first load.
    assets_.Use();
    ASSERT_TRUE(SceneManager::LoadFirstScene());
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "MainGarage");
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }

  Ref<SceneOpenerButton> Opener(const std::string& target) {
    auto button = GameObject::Create("Opener")->AddComponent<SceneOpenerButton>();
    button->sceneName = target;
    return button;
  }
  // Counts journal records of the event whose "where" parameter has the given text. An
  // AnalyticsManager must exist already, and "where" must hold a string, since std::get throws on
  // another type.
  static int AnalyticsEvents(const std::string& event, const std::string& where) {
    int count = 0;
    for (const auto& record : AnalyticsManager::Instance->services().journal->Records()) {
      if (record.event != event) continue;
      for (const auto& [name, value] : record.params)
        if (name == "where" && std::get<std::string>(value) == where) ++count;
    }
    return count;
  }

  ScratchAssets assets_;
};

TEST_F(GarageSceneTransitTest, OfflineHopReloadsTheStoredCarAndLoadsTheTargetAtOnce) {
  // Save and memory are made to differ, so ending with "020" can only come from reading the save
  // again.
  Saved::Set(keys::CurrentCarID, std::string("020"));
  TheManager::currentCarID = "010";  // a change in memory only: the hop forgets it
  SceneLoaderManager::LoadThrough("Freeroam");
  Runtime::Step(kFrame);  // the transit scene is built at the end of this frame
  EXPECT_EQ(Active(), "SceneLoader");
  Runtime::Step(kFrame);  // its first frame: reload the car, ask for the target
  EXPECT_EQ(TheManager::currentCarID, "020");
  EXPECT_EQ(Active(), "Freeroam");
  EXPECT_EQ(SceneLoaderManager::sceneNameToLoad, "Freeroam") << "nothing clears the target";
}

TEST_F(GarageSceneTransitTest, OnlineHopWaitsOnePointTwoSeconds) {
  TheManager::onlineMode = true;
  SceneLoaderManager::LoadThrough("Freeroam");
  Runtime::Step(kFrame);
  ASSERT_EQ(Active(), "SceneLoader");
  // The checks bracket the wait: at 1.15 s the transit scene is still active, and at 1.15 + 0.1 =
  // 1.25 s the target has loaded.
  Runtime::RunSeconds(1.15f, kFrame);
  EXPECT_EQ(Active(), "SceneLoader");
  Runtime::RunSeconds(0.1f, kFrame);
  EXPECT_EQ(Active(), "Freeroam");
}

TEST_F(GarageSceneTransitTest, OfflineButtonToTheCityLogsAndRestoresTheClock) {
  // A stopped clock stands for a paused game; the button must set the scale back to 1 itself.
  Time::set_timeScale(0);
  Opener("Freeroam")->OnClick();
  EXPECT_EQ(Log::Count("Onclickaaassasa"), 1);
  EXPECT_EQ(Log::Count("offline mod"), 1);
  EXPECT_EQ(Time::timeScale(), 1);
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(Active(), "Freeroam");
}

TEST_F(GarageSceneTransitTest, OnlineShopButtonKeepsOnlinePlayAndWaits) {
  auto session = GameObject::Create("Online")->AddComponent<OnlineSessionManager>();
  TheManager::onlineMode = true;
  Opener("TuningShop")->OnClick();
  EXPECT_EQ(Log::Count("Onclickaaassasa"), 1);
  EXPECT_FALSE(Log::Contains("offline mod"));
  EXPECT_FALSE(Log::Contains("MainGarage-"));
  EXPECT_TRUE(TheManager::onlineMode);
  // No transit frame is run separately here, so the 1.0 s and 1.3 s marks count from the click and
  // leave room for the frame that builds the transit scene.
  Runtime::RunSeconds(1.0f, kFrame);
  EXPECT_EQ(Active(), "SceneLoader");
  Runtime::RunSeconds(0.3f, kFrame);
  EXPECT_EQ(Active(), "TuningShop");
  // A Ref tests false once its object is destroyed, so this shows that the session outlived both
  // loads.
  EXPECT_TRUE(session) << "kept across loads";
}

TEST_F(GarageSceneTransitTest, OnlineGarageButtonEndsOnlinePlayAndAsksForTheHopOnce) {
  GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  GameObject::Create("Online")->AddComponent<OnlineSessionManager>();
  TheManager::onlineMode = true;
  TheManager::currentScene = "Gameplay";
  // The counter is static and may carry requests from earlier tests, so the difference is compared
  // and not the total.
  const int before = SceneLoaderManager::transitRequests;
  Opener("MainGarage")->OnClick();
  EXPECT_TRUE(Log::Contains("MainGarage-Online"));
  EXPECT_EQ(AnalyticsEvents("CancelMultiplayer", "backPanel"), 1);
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_EQ(SceneLoaderManager::transitRequests - before, 1);
  Runtime::RunFrames(2, kFrame);  // offline by now: no wait
  EXPECT_EQ(Active(), "MainGarage");
}

TEST_F(GarageSceneTransitTest, OnlineGarageButtonDoesNotAskAgainForAHopTheSessionAskedFor) {
  GameObject::Create("Online")->AddComponent<OnlineSessionManager>();
  TheManager::onlineMode = true;
  // This request is made before the count is taken, so an unchanged count means that the button
  // added none of its own. It must still restore the clock.
  SceneLoaderManager::LoadThrough("MainGarage");  // as ending the session from the city does
  const int before = SceneLoaderManager::transitRequests;
  Time::set_timeScale(0);
  Opener("MainGarage")->OnClick();
  EXPECT_EQ(SceneLoaderManager::transitRequests, before);
  EXPECT_EQ(Time::timeScale(), 1);
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(Active(), "MainGarage");
}

TEST_F(GarageSceneTransitTest, OfflineGarageButtonDropsTheOnlineManager) {
  auto session = GameObject::Create("Online")->AddComponent<OnlineSessionManager>();
  Opener("MainGarage")->OnClick();
  EXPECT_TRUE(Log::Contains("MainGarage-Offline"));
  // Two frames cover both the hop and the destruction of the online manager, after which the Ref
  // tests false.
  Runtime::RunFrames(2, kFrame);
  EXPECT_FALSE(session);
  EXPECT_EQ(Active(), "MainGarage");
}

TEST_F(GarageSceneTransitTest, GarageNameIsCaseSensitiveAndButtonsWorkWithoutAnOnlineManager) {
  // The lower-case name takes the ordinary scene branch. No frame is run, so the hop is requested
  // but not carried out.
  Opener("mainGarage")->OnClick();
  EXPECT_TRUE(Log::Contains("offline mod"));
  EXPECT_FALSE(Log::Contains("MainGarage-Offline"));
  EXPECT_EQ(SceneLoaderManager::sceneNameToLoad, "mainGarage");

  // Cleared so that the next check can match only what the second button logs.
  Log::Clear();
  Opener("MainGarage")->OnClick();  // no online manager was ever made
  EXPECT_TRUE(Log::Contains("MainGarage-Offline"));
  // What is pending is the transit scene and not the garage, because the target is loaded from
  // there.
  EXPECT_EQ(SceneManager::PendingScene(), "SceneLoader");
}

}  // namespace game::tests
