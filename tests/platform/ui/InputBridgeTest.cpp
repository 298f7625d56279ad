/*
 * Drives the pointer from two sides: scripts that name a widget by path through WidgetPress, and
 * simulated mouse and touch state in Input. Scripted actions take effect during the call, while
 * mouse and touch changes are followed by a frame run before their events are checked. A Probe on
 * the single widget records what arrives, and its event list is compared whole, so both order and
 * count matter.
 */
#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/InputBridge.h"
#include "platform/ui/Pointer.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::Probe;

namespace {

class InputBridgeTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    gas = Make("Gas", {200, -200}, 120, 120);
    probe = gas->gameObject().AddComponent<Probe>();
  }
  Ref<Widget> gas;
  Ref<Probe> probe;
};

}  // namespace

TEST_F(InputBridgeTest, ScriptsPressHoldAndClickWidgetsByPath) {
  ASSERT_TRUE(WidgetPress::Installed()) << "the root installs the toolkit";
  EXPECT_TRUE(WidgetPress::Send("UI Root/Gas", WidgetAction::Press));
  // No mouse button is down during these frames, and that must not lift the scripted press.
  Runtime::RunFrames(3);
  EXPECT_TRUE(UI::Pointer::isPressed());
  EXPECT_TRUE(WidgetPress::Send("UI Root/Gas", WidgetAction::Release));
  EXPECT_TRUE(WidgetPress::Send("UI Root/Gas", WidgetAction::Click));
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"press", "release", "click", "press", "release", "click"}));

  // Nothing is held by now, yet a release still succeeds; a click on a path without a widget fails
  // and leaves its reason in lastFailure.
  EXPECT_TRUE(WidgetPress::Send("UI Root/Gas", WidgetAction::Release)) << "a finger lifts anyway";
  EXPECT_FALSE(WidgetPress::Send("UI Root/Brake", WidgetAction::Click));
  EXPECT_EQ(WidgetPress::lastFailure(), "cannot click \"UI Root/Brake\": no such widget");
}

TEST_F(InputBridgeTest, MouseAndTouchDriveThePointer) {
  Input::SetPointer(Screen(200, -200));
  Input::PressMouseButton(0);
  Runtime::RunFrames(1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"press"}));
  // Ten pixels stay inside the widget, which spans 140..260 in x, and are short enough that the
  // release still counts as a click.
  Input::SetPointer(Screen(210, -200));
  Runtime::RunFrames(1);
  Input::ReleaseMouseButton(0);
  Runtime::RunFrames(1);
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"press", "drag", "release", "dragEnd", "click"}));

  probe->events.clear();
  // The finger does not move between begin and end, so no drag events appear.
  Input::BeginTouch(1, Screen(200, -200));
  Runtime::RunFrames(1);
  Input::EndTouch(1);
  Runtime::RunFrames(2);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"press", "release", "click"}));
}
