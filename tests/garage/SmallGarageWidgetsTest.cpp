// The garage's small widget components.
#include <gtest/gtest.h>

#include "garage/SmallGarageWidgets.h"
#include "platform/app/Application.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/Widget.h"
#include "tests/garage/GarageTest.h"

namespace game::tests {

// Drives each small garage component on bare objects, either by stepping frames or by sending the
// OnClick message a button would receive, and then reads the effect on the object it controls. The
// fader tests depend on scaled time, so two of them stop the clock to separate a fade that waits
// from one that has no length.
class SmallGarageWidgetsTest : public GarageTest {
 protected:
  static constexpr float kStep = 0.02f;  // 50 frames a second
};

TEST_F(SmallGarageWidgetsTest, FaderLosesOneHundredthPerFrameAndGoesAfterTwoSeconds) {
  Ref<GameObject> object = GameObject::Create("Toast");
  Ref<Widget> widget = object->AddComponent<Widget>();
  Ref<StartAlphaFaderUpdate> fader = object->AddComponent<StartAlphaFaderUpdate>();
  fader->duration = 2;
  // The fader has picked up the widget on its own object before any frame runs, which is why the
  // widget is added first.
  EXPECT_EQ(fader->widget, Ref<LayoutRect>(widget));
  Runtime::Step(kStep);
  // One frame takes 0.02 / 2 = 0.01 off the alpha.
  EXPECT_NEAR(widget->alpha(), 0.99f, 1e-4f);
  // Starts at 1 because the step above already counted. A hundred frames bring the alpha to about
  // zero, and the object goes on the next one, when it is below zero.
  int frames = 1;
  while (object && frames < 200) {
    Runtime::Step(kStep);
    ++frames;
  }
  EXPECT_FALSE(object);
  EXPECT_EQ(frames, 101) << "the first frame below zero, about 2 s in";
}

TEST_F(SmallGarageWidgetsTest, FaderHoldsWhileTheClockIsPaused) {
  Ref<GameObject> object = GameObject::Create("Toast");
  Ref<Widget> widget = object->AddComponent<Widget>();
  object->AddComponent<StartAlphaFaderUpdate>()->duration = 0.5f;
  Time::set_timeScale(0);
  Runtime::RunFrames(120, kStep);
  // 120 frames are 2.4 s of unscaled time, well past the 0.5 s duration, so a fader running on
  // unscaled time would be gone by now.
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
}

TEST_F(SmallGarageWidgetsTest, FaderWithoutADurationIsDoneAtOnce) {
  Ref<GameObject> object = GameObject::Create("Toast");
  object->AddComponent<Widget>();
  object->AddComponent<StartAlphaFaderUpdate>()->duration = 0;
  // With the clock stopped as well, a plain step / duration would be 0 / 0, a NaN that no
  // comparison with zero catches, so zero duration needs its own answer.
  Time::set_timeScale(0);
  Runtime::Step(kStep);
  EXPECT_FALSE(object);
}

TEST_F(SmallGarageWidgetsTest, HelpButtonShowsTheTextAndReplaysTheFade) {
  Ref<GameObject> parent = GameObject::Create("Question");
  parent->AddComponent<Panel>();
  Ref<AlphaTween> fade = parent->AddComponent<AlphaTween>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.2f;
  parent->SetActive(false);
  Ref<Label> label = GameObject::Create("Text")->AddComponent<Label>();
  Ref<QuestionMarkButton> help = GameObject::Create("Help")->AddComponent<QuestionMarkButton>();
  help->explanation = "Drift to earn points";
  help->questionParent = parent;
  help->questionLabel = label;

  for (int press = 0; press < 2; ++press) {
    help->gameObject().SendMessage("OnClick");
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(label->text, "Drift to earn points");
    EXPECT_FLOAT_EQ(fade->tweenFactor(), 0) << "press " << press << " starts the fade over";
    // Six frames are 0.12 s of the 0.2 s fade, a factor of about 0.6. This moves the fade off
    // zero, so the second press has something to restart.
    Runtime::RunFrames(6, kStep);
    EXPECT_GT(fade->tweenFactor(), 0.4f);
  }
}

TEST_F(SmallGarageWidgetsTest, HideAndQuitButtons) {
  Ref<GameObject> target = GameObject::Create("Panel");
  Ref<DisableObjectButton> hide = GameObject::Create("Close")->AddComponent<DisableObjectButton>();
  hide->objectToDisable = target;
  hide->gameObject().SendMessage("OnClick");
  EXPECT_FALSE(target->activeSelf());

  Ref<QuitGameButton> quit = GameObject::Create("Quit")->AddComponent<QuitGameButton>();
  quit->gameObject().SendMessage("OnClick");
  EXPECT_TRUE(Application::QuitRequested());
  Application::Reset();
}

TEST_F(SmallGarageWidgetsTest, RayFilterPassesOnlyActiveObjects) {
  Ref<GameObject> parent = GameObject::Create("Menu");
  Ref<GameObject> child = GameObject::Create("Area", parent->transform());
  Ref<IgnoreUiRaycastWhenInactive> filter = child->AddComponent<IgnoreUiRaycastWhenInactive>();
  EXPECT_TRUE(filter->IsRaycastLocationValid({10, 10}, nullptr));
  // Only the parent is switched off. The child's own flag stays on, so the filter has to judge by
  // the whole hierarchy.
  parent->SetActive(false);
  EXPECT_FALSE(filter->IsRaycastLocationValid({10, 10}, nullptr));
}

}  // namespace game::tests
