/*
 * Drives the tween helpers and the blur routine of TheManager on small hand-built objects while
 * the runtime is stepped forward. A helper is given an object, finds the tween of its own kind on
 * it, puts the start value on the object at once and enables the tween, and the following frames
 * carry the value to its end. The blur is a coroutine, so it needs a behaviour to run it and
 * frames to progress. Problems with the object are reported through the log.
 */
#include <gtest/gtest.h>

#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tweens.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

// The routine needs an owner; any behaviour will do.
class Host : public Behaviour {
  COMPONENT(Host)
};

// panel and fade are empty until FadingPanel has run, so a test must call it before using either
// of them.
class WidgetTweensTest : public CoreTest {
 protected:
  // The new tween is already enabled, so the fade from 0 to 1 begins with the first frames,
  // without a call to AlphaTweener.
  Ref<GameObject> FadingPanel() {
    auto go = GameObject::Create("Panel");
    panel = go->AddComponent<Panel>();
    fade = go->AddComponent<AlphaTween>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.5f;
    return go;
  }
  Ref<Panel> panel;
  Ref<AlphaTween> fade;
};

TEST_F(WidgetTweensTest, AlphaTweenerReplaysAFinishedFadeFromItsStart) {
  auto go = FadingPanel();
  // One second is twice the fade's duration, so it is certainly over before the replay starts.
  Runtime::RunSeconds(1);
  ASSERT_FALSE(fade->enabled());  // a one-shot tween stops at its end
  ASSERT_FLOAT_EQ(panel->alpha(), 1);
  TheManager::AlphaTweener(go);
  EXPECT_TRUE(fade->enabled());
  EXPECT_FLOAT_EQ(panel->alpha(), 0);  // the start value at once
  // A quarter second is half of the 0.5 s fade. The wide bounds of 0.2 and 0.8 prove only that it
  // is under way, not its exact curve.
  Runtime::RunSeconds(0.25f);
  EXPECT_GT(panel->alpha(), 0.2f);
  EXPECT_LT(panel->alpha(), 0.8f);
  Runtime::RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
}

TEST_F(WidgetTweensTest, CallingWhilePlayingRestarts) {
  auto go = FadingPanel();
  // At 0.3 s of 0.5 s the fade is past the middle and still enabled, so the 0 expected below can
  // only come from a restart.
  Runtime::RunSeconds(0.3f);
  ASSERT_GT(panel->alpha(), 0.4f);
  TheManager::AlphaTweener(go);
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  EXPECT_TRUE(fade->enabled());
}

TEST_F(WidgetTweensTest, EachKindActsOnItsOwnComponentOnly) {
  auto go = GameObject::Create("Pivot");
  auto scale = go->AddComponent<ScaleTween>();
  scale->from = Vector3::zero;
  // Both tweens are switched off first, so an enabled one can only be the work of the helper just
  // called.
  scale->set_enabled(false);
  auto move = go->AddComponent<PositionTween>();
  move->from = {0, -200, 0};
  move->to = Vector3::zero;
  move->set_enabled(false);
  TheManager::ScaleTweener(go);
  EXPECT_TRUE(scale->enabled());
  EXPECT_FALSE(move->enabled());
  EXPECT_EQ(go->transform().localScale(), Vector3::zero);
  TheManager::PositionTweener(go);
  EXPECT_EQ(go->transform().localPosition(), (Vector3{0, -200, 0}));
}

// An object without the tween and a null object are separate cases with separate messages; both
// calls must return normally.
TEST_F(WidgetTweensTest, AMissingTweenIsSaidAndNothingPlays) {
  auto go = GameObject::Create("Bare");
  TheManager::RotationTweener(go);
  TheManager::ColorTweener(nullptr);
  EXPECT_EQ(Log::Count("has no RotationTween"), 1);
  EXPECT_EQ(Log::Count("No object to play ColorTween"), 1);
}

TEST_F(WidgetTweensTest, IncreaseBlurReachesItsSizeInRealTime) {
  auto host = GameObject::Create("Host")->AddComponent<Host>();
  auto blur = host->gameObject().AddComponent<BlurEffect>();
  blur->set_enabled(false);
  Time::set_timeScale(0);  // paused: the blur grows all the same
  host->StartCoroutine(TheManager::IncreaseBlur(6, 0.5f, blur));
  // The coroutine runs up to its first wait inside StartCoroutine, so the effect is already on,
  // with size 0, before any frame has passed.
  EXPECT_TRUE(blur->enabled());
  EXPECT_EQ(blur->blurSize, 0);
  int frames = 0;
  // The limit of 100 frames ends the loop if the blur never reaches 6, so the test fails instead
  // of hanging.
  while (blur->blurSize < 6 && frames < 100) {
    Runtime::RunFrames(1);
    ++frames;
    EXPECT_LE(blur->blurSize, 6);
  }
  EXPECT_EQ(blur->blurSize, 6);  // exactly
  // Half a second in about 30 frames means 60 frames a second; the margin of 2 allows for rounding
  // at either end.
  EXPECT_NEAR(frames, 30, 2);
}

// With a duration of 0 there is no time to spread the growth over, so the routine must reach the
// full size without dividing by it.
TEST_F(WidgetTweensTest, IncreaseBlurWithNoTimeSetsTheSizeAtOnce) {
  auto host = GameObject::Create("Host")->AddComponent<Host>();
  auto blur = host->gameObject().AddComponent<BlurEffect>();
  host->StartCoroutine(TheManager::IncreaseBlur(4, 0, blur));
  Runtime::RunFrames(2);
  EXPECT_EQ(blur->blurSize, 4);
}

}  // namespace
}  // namespace game::tests
