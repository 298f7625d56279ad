// Keys and pad controls holding widgets and driving axes through the binding table.
#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Pointer.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::Probe;

namespace {

// Three widgets that do not overlap, each with a Probe that records the events it receives, so a
// test can tell which control a binding reached.
class InputBindingsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    gas = Make("Gas", {200, -200}, 120, 120)->gameObject().AddComponent<Probe>();
    brake = Make("Brake", {-200, -200}, 120, 120)->gameObject().AddComponent<Probe>();
    left = Make("Left", {-400, -200}, 120, 120)->gameObject().AddComponent<Probe>();
  }
  // The binding table is static and outlives a test, so it is emptied here; otherwise the next
  // test would start with these bindings.
  void TearDown() override {
    InputBindings::Clear();
    UiTest::TearDown();
  }
  using Events = std::vector<std::string>;
  Ref<Probe> gas, brake, left;
};

}  // namespace

// Load answers with an empty string on success and with the reason on failure. The one good
// binding loaded first is the witness that a refused table changes nothing.
TEST_F(InputBindingsTest, BadTablesAreRefusedAndTheOldBindingsStay) {
  ASSERT_EQ(InputBindings::Load(R"({"bindings": [{"input": "up", "hold": ["Gas"]}]})"), "");
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {R"({"keys": []})", "expected {\"bindings\""},
      {R"({"bindings": [{"input": "hyperspace", "hold": ["Gas"]}]})", "not a key name"},
      {R"({"bindings": [{"input": 3, "hold": ["Gas"]}]})", "\"input\" must name"},
      {R"({"bindings": [{"input": "up", "hold": "Gas"}]})", "list of widget paths"},
      {R"({"bindings": [{"input": "up", "hold": [""]}]})", "list of widget paths"},
      {R"({"bindings": [{"input": "up", "axis": "Warp"}]})", "no axis is named \"Warp\""},
      {R"({"bindings": [{"input": "up", "axis": "Vertical", "value": "max"}]})",
       "must be a number"},
      {R"({"bindings": [{"input": "pad a"}]})", "binds nothing"},
  };
  // The reason is matched as a substring, so the wording around it may change freely.
  for (auto [json, why] : cases) {
    std::string error = InputBindings::Load(json);
    EXPECT_NE(error.find(why), std::string::npos) << json << " -> " << error;
  }
  ASSERT_EQ(InputBindings::All().size(), 1u);
  // The count alone would not show that the surviving entry still works, so the key is pressed for
  // real.
  InputBindings::Key(KeyCode::UpArrow, true);
  EXPECT_EQ(gas->events, Events{"press"});
}

TEST_F(InputBindingsTest, KeysHoldSeveralWidgetsAtOnceAndClickOnLettingGo) {
  // The names are matched without regard to case, as "UP" shows. No widget is called Throttle, so
  // the hold falls to the next path in the list.
  ASSERT_EQ(InputBindings::Load(R"({"bindings": [
      {"input": "UP", "hold": ["Throttle", "UI Root/Gas"]},
      {"input": "space", "hold": ["Brake"]}]})"),
            "");
  InputBindings::Key(KeyCode::UpArrow, true);
  InputBindings::Key(KeyCode::Space, true);
  // Holding a key over several frames must not add further press events.
  Runtime::RunFrames(2);
  EXPECT_EQ(gas->events, Events{"press"}) << "the first active path of the list";
  EXPECT_EQ(brake->events, Events{"press"}) << "a second control held beside the first";
  EXPECT_FALSE(UI::Pointer::isPressed()) << "the touch pointer stays free";
  InputBindings::Key(KeyCode::UpArrow, false);
  InputBindings::Key(KeyCode::Space, false);
  EXPECT_EQ(gas->events, (Events{"press", "release", "click"}));
  EXPECT_EQ(brake->events, (Events{"press", "release", "click"}));
  // The key is already up, so there is no hold left to end and the count stays at 3.
  InputBindings::Key(KeyCode::Space, false);
  EXPECT_EQ(brake->events.size(), 3u) << "a second key-up lets go of nothing";
}

TEST_F(InputBindingsTest, SticksDriveTheirAxisAndHoldBeyondHalfTravel) {
  // The minus in "leftx-" binds only the negative half of the stick. One entry may both hold a
  // widget and drive an axis.
  ASSERT_EQ(InputBindings::Load(R"({"bindings": [
      {"input": "pad leftx-", "hold": ["Left"], "axis": "Horizontal", "value": -1},
      {"input": "pad righttrigger", "hold": ["Gas"]}]})"),
            "");
  // The axis follows the travel, so it reads -0.8 and not the full -1 of the binding; 0.8 is past
  // half travel, so the widget is held too.
  InputBindings::PadAxis("leftx", -0.8f);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.8f, 1e-5);
  EXPECT_EQ(left->events, Events{"press"});
  // Below half travel the widget is let go, while the axis still follows the stick.
  InputBindings::PadAxis("leftx", -0.3f);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.3f, 1e-5);
  EXPECT_EQ(left->events, (Events{"press", "release", "click"}));
  InputBindings::PadAxis("leftx", 0.05f);  // inside the dead zone
  // Exactly zero, not merely near it: the small 0.05 reading is discarded whole.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  InputBindings::PadAxis("leftx", 0.9f);  // the other way: nothing is bound to it
  EXPECT_EQ(left->events.size(), 3u);

  InputBindings::PadAxis("righttrigger", 1.0f);
  EXPECT_EQ(gas->events, Events{"press"});
  // Letting go of everything ends a hold just as a key-up does, click included.
  InputBindings::ReleaseAll();
  EXPECT_EQ(gas->events, (Events{"press", "release", "click"}));
}

TEST_F(InputBindingsTest, AWidgetGoneWhileHeldIsForgottenQuietly) {
  ASSERT_EQ(InputBindings::Load(R"({"bindings": [{"input": "up", "hold": ["Gas"]}]})"), "");
  InputBindings::Key(KeyCode::UpArrow, true);
  // The widget is destroyed between key-down and key-up, so the hold outlives its target.
  World::DestroyNow(&gas->gameObject());
  // Lines logged so far are dropped, so that the checks below see only what the key events log.
  Log::Clear();
  InputBindings::Key(KeyCode::UpArrow, false);
  EXPECT_TRUE(Log::Lines().empty());
  InputBindings::Key(KeyCode::UpArrow, true);  // nothing to hold now
  EXPECT_TRUE(Log::Lines().empty());
}
