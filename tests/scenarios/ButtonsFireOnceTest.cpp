// A press of any shipped button does its job once: the premium prompt's buy button starts one
// store purchase, and no button of the garage, the shop or the city runs a click twice.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/StoreClient.h"
#include "platform/ui/Button.h"
#include "services/IAPManager.h"
#include "tests/scenarios/CityWorld.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {
namespace {

// Every button under `root` that a click would run twice: a component type twice on its object
// (two Buttons, two receivers of the click's message), a handler bound twice, or a handler that
// sends its own object the "OnClick" message the click already sends.
std::string ButtonsThatFireTwice(const GameObject& root) {
  std::string found;
  for (const Ref<Button>& button : root.GetComponentsInChildren<Button>(true)) {
    GameObject& object = button->gameObject();
    if (object.GetComponents<Button>().front() != button) continue;  // once per object
    std::map<std::string, int> twice;
    for (const auto& c : object.components()) ++twice[c->TypeName()];
    for (const EventHandler& h : button->onClick.handlers)
      if (h.target)
        twice[h.target->name() + "." + h.method] +=
            h.target.get() == &object && h.method == "OnClick" ? 2 : 1;
    for (const auto& [what, n] : twice)
      if (n > 1) found += object.name() + ": " + what + " x" + std::to_string(n) + "\n";
  }
  return found;
}

std::string ButtonsThatFireTwice() {
  std::string found;
  for (const Ref<GameObject>& root : SceneManager::GetActiveScene().GetRootGameObjects())
    found += ButtonsThatFireTwice(*root);
  return found;
}

int PurchasesStarted(const std::string& product) {
  int n = 0;
  for (const StoreRecord& r : IAPManager::Client()->Journal())
    n += r.event == StoreEvent::PurchaseStarted && r.productId == product;
  return n;
}

}  // namespace

class GarageButtonsFireOnceTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    assets_.GameResource("MenuObjects/MarketParent");
    WriteContent({{"010"}});
  }
};

TEST_F(GarageButtonsFireOnceTest, ThePremiumPromptStartsOnePurchase) {
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(IAPManager::IsInitialized());
  garage.AskForPremium();
  Runtime::RunFrames(30, kFrame);
  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/AskForPremium/Pivot/BuyButton"));
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(PurchasesStarted(IAPManager::premium), 1);
  EXPECT_EQ(Log::Count("Analytics PremiumButton"), 1);
  EXPECT_EQ(ButtonsThatFireTwice(), "");
  garage.OpenMarket();
  ASSERT_TRUE(TheManager::marketParent);
  EXPECT_EQ(ButtonsThatFireTwice(*TheManager::marketParent), "");
}

// Every button clicks once: the scene's click source plays one click per press.
TEST_F(GarageButtonsFireOnceTest, EveryButtonPlaysOneClick) {
  Open();
  Runtime::RunFrames(3, kFrame);
  Ref<GameObject> clicks = GameObject::Find("Audio/Clicks");
  ASSERT_TRUE(clicks);
  Ref<AudioSource> source = clicks->GetComponent<AudioSource>();
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/TopLeftButtons/SettingsButton"));
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/SettingsParent/KmButton"));
  EXPECT_EQ(source->oneShotsPlaying(), 2);
}

class CityButtonsFireOnceTest : public CityWorld {};

TEST_F(CityButtonsFireOnceTest, NoCityButtonCallsItsHandlerTwice) {
  EnterCity();
  EXPECT_EQ(ButtonsThatFireTwice(), "");
}

TEST_F(CityButtonsFireOnceTest, EveryButtonPlaysOneClickTheCameraButtonItsOwn) {
  EnterCity();
  Ref<AudioSource> source = MenuController::Instance->clickAudioSource;
  ASSERT_TRUE(source);
  Play(R"({"at": 0.05, "click": "UI Root/Screen/Hud/GamePlayParent/CameraButton"})");
  Step(5);
  EXPECT_EQ(source->oneShotsPlaying(), 1) << "one click, not two";
  Step(20);  // past the click
  Play(R"({"at": 0.05, "click": "UI Root/Screen/Hud/GamePlayParent/PauseButton"})");
  Step(5);
  EXPECT_EQ(source->oneShotsPlaying(), 1) << "the pause button clicks too";
}

}  // namespace game::tests
