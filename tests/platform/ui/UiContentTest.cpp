// Widgets built from content: handlers bound by path and method name, tweens authored on panels.
#include "platform/app/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UiRegistration.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::Probe;

namespace {

// The Controller sits outside the menu, and the handlers name it by path. Goodbye is missing from
// Probe's method table on purpose. The panel's alpha of 0.5 is neither end of its fade, so a tween
// that ran too early would show.
constexpr const char* kScene = R"({"kind": "scene", "objects": [
  {"name": "Controller", "components": [{"type": "Probe"}]},
  {"name": "Menu", "components": [{"type": "UIRoot", "fields": {"manualHeight": 1080}},
                                  {"type": "WidgetCamera"}],
   "children": [
     {"name": "Popup", "components": [
        {"type": "Panel", "fields": {"alpha": 0.5}},
        {"type": "AlphaTween", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.5}}],
      "children": [
        {"name": "Ok", "transform": {"position": [0, -100, 0]}, "components": [
           {"type": "Sprite", "fields": {"width": 200, "height": 60, "hitBox": true, "spriteName": "btn"}},
           {"type": "Button", "fields": {"onClick": [
              {"target": "Controller", "method": "Hello"},
              {"target": "Controller", "method": "Say", "argKind": 4, "stringArg": "ok"},
              {"target": "Controller", "method": "Goodbye"}]}}]},
        {"name": "Volume", "components": [
           {"type": "Widget", "fields": {"width": 300, "height": 30, "hitBox": true}},
           {"type": "Slider", "fields": {"value": 0.5, "numberOfSteps": 3,
                                         "onChange": [{"target": "Controller", "method": "Hello"}]}}]}]}]}]})";

// Builds the scene afresh for each test and keeps the Probe on Controller, whose events list shows
// which handlers ran and in what order.
class UiContentTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The types must be registered before the text is built, since the scene names its components
    // by string. Probe is the tests' own type, so it is added separately.
    RegisterUiComponents();
    REGISTER_COMPONENT(Probe);
    content::SceneBuild build = content::BuildSceneText(kScene, "test.json", {});
    ASSERT_TRUE(build.ok()) << build.error->Line();
    // The built roots are moved into the active scene, and only then can Find look up objects by
    // path.
    for (auto& r : build.roots) World::Adopt(World::ActiveScene(), std::move(r));
    probe = GameObject::Find("Controller")->GetComponent<Probe>();
  }
  Ref<Probe> probe;
};

}  // namespace

// Handlers run in the order they are written. The unknown third one costs a log line and leaves
// the two before it untouched.
TEST_F(UiContentTest, BoundClickHandlersRunByNameAndAnUnknownOneLogsOnce) {
  EXPECT_TRUE(UI::Pointer::ClickWidget("Menu/Popup/Ok"));
  EXPECT_EQ(probe->events, (std::vector<std::string>{"hello", "say ok"}));
  EXPECT_EQ(Log::Count("Goodbye"), 1);
}

TEST_F(UiContentTest, AuthoredFadeReplaysWhenEnabledAndRewound) {
  Ref<GameObject> popup = GameObject::Find("Menu/Popup");
  Ref<Panel> panel = popup->GetComponent<Panel>();
  Ref<AlphaTween> fade = popup->GetComponent<AlphaTween>();
  // Five frames are the fade's whole 0.5 s, so had it been running, alpha would now be 1 and not
  // 0.5.
  Runtime::RunFrames(5, 0.1f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.5f) << "a disabled tween waits";
  fade->set_enabled(true);
  fade->ResetToBeginning();
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  // One frame more than the 0.5 s duration, so rounding in the summed steps can't leave the fade
  // short of its end.
  Runtime::RunFrames(6, 0.1f);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_FALSE(fade->enabled());
}

TEST_F(UiContentTest, CopiesKeepTheirBoundHandlersAndSliderSteps) {
  Ref<GameObject> popup = GameObject::Find("Menu/Popup");
  // Only the Volume object is copied. Its handler's target lies outside the copied part, so the
  // copy must still reach the same Controller.
  Ref<GameObject> copy =
      Instantiate(popup->transform().Find("Volume")->gameObject(), popup->transform());
  Ref<Slider> slider = copy->GetComponent<Slider>();
  // With three steps 0.8 x 2 = 1.6 rounds to 2, and 2 / 2 = 1. The single hello shows that the
  // copy reported and the original slider did not.
  slider->set_value(0.8f);
  EXPECT_FLOAT_EQ(slider->value(), 1) << "three steps: 0, 0.5, 1";
  EXPECT_EQ(probe->events, (std::vector<std::string>{"hello"}));
}
