/*
 * Drives tweens in frames of 0.1 s and compares what they write to panels, transforms and colours
 * with values worked out by hand. Between them the tests cover running once, ping-pong and loop,
 * the time scale, delay, reverse play and custom curves. Where a test sets no duration, its
 * numbers rest on a default of one second.
 */
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tweens.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class TweenerTest : public ui_test::UiTest {
 protected:
  // Ten frames make one second, so n frames move a one-second tween by n / 10 of its way.
  static void Frames(int n) { Runtime::RunFrames(n, 0.1f); }
};

// What the game does to show a panel: enable its tween, then rewind it.
void Replay(Tweener& t) {
  t.set_enabled(true);
  t.ResetToBeginning();
}

}  // namespace

TEST_F(TweenerTest, OnceTweenDisablesItselfAndFinishesOnce) {
  Ref<GameObject> go = GameObject::Create("Popup", root->transform());
  Ref<Panel> panel = go->AddComponent<Panel>();
  Ref<AlphaTween> fade = go->AddComponent<AlphaTween>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.5f;
  int finished = 0;
  fade->onFinished.Add([&] {
    ++finished;
    EXPECT_TRUE(Tweener::current == fade);
  });
  // 0.3 s of 0.5 s is 0.6 of the way; the next two frames reach the end.
  Frames(3);
  EXPECT_NEAR(panel->alpha(), 0.6f, 1e-4f);
  EXPECT_TRUE(fade->enabled());
  Frames(2);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_FALSE(fade->enabled());
  EXPECT_EQ(finished, 1);
  Frames(5);
  EXPECT_EQ(finished, 1);

  // 0.3 is neither end of the fade, so the 0 read next can only come from the rewind, which writes
  // its value before another frame runs.
  panel->set_alpha(0.3f);
  Replay(*fade);  // a finished fade plays again from its start value
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  Frames(5);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenerTest, PingPongTurnsRoundAtEachEnd) {
  Ref<Sprite> s = Make<Sprite>("Pulse", {});
  Ref<ScaleTween> pulse = s->gameObject().AddComponent<ScaleTween>();
  pulse->from = Vector3::one;
  pulse->to = Vector3{2, 2, 2};
  pulse->style = TweenStyle::PingPong;
  Frames(7);
  EXPECT_NEAR(s->transform().localScale().x, 1.7f, 1e-4f);
  EXPECT_TRUE(pulse->playingForward());
  // 1.2 s in all folds back to 1 - 0.2 = 0.8 of the way, which is scale 1.8.
  Frames(5);  // over the top at 1.0 s
  EXPECT_NEAR(s->transform().localScale().x, 1.8f, 1e-4f);
  EXPECT_FALSE(pulse->playingForward());
  // 2.2 s in all: past the bottom at 2.0 s and climbing again.
  Frames(10);
  EXPECT_TRUE(pulse->playingForward());
  EXPECT_TRUE(pulse->enabled());
}

TEST_F(TweenerTest, ScaledTweensStopWithTheClockAndUnscaledOnesGoOn) {
  Ref<Sprite> s = Make<Sprite>("Hud", {});
  Ref<PositionTween> slide = s->gameObject().AddComponent<PositionTween>();
  slide->to = {100, 0, 0};
  slide->ignoreTimeScale = false;
  // The tint keeps the default ignoreTimeScale, so it gets halfway from black to white while the
  // clock stands still.
  Ref<ColorTween> tint = s->gameObject().AddComponent<ColorTween>();
  tint->from = Color::black;
  tint->to = Color::white;
  Time::set_timeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(s->transform().localPosition().x, 0);
  EXPECT_TRUE(slide->enabled()) << "a paused tween is not finished";
  EXPECT_NEAR(s->color.r, 0.5f, 1e-4f);
  Time::set_timeScale(1);
  Frames(5);
  EXPECT_NEAR(s->transform().localPosition().x, 50, 1e-3f);
}

TEST_F(TweenerTest, DelayReverseCurveAndFactor) {
  Ref<GameObject> go = GameObject::Create("Wheel", root->transform());
  Ref<RotationTween> spin = go->AddComponent<RotationTween>();
  spin->to = {0, 0, 720};  // two turns, as authored
  spin->duration = 2;
  spin->delay = 0.3f;
  spin->method = EaseType::EaseInQuad;
  Frames(3);
  EXPECT_FLOAT_EQ(spin->tweenFactor(), 0) << "still in its delay";
  Frames(10);
  EXPECT_NEAR(spin->tweenFactor(), 0.5f, 1e-4f);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 180, 1e-2f);  // 720 x 0.25

  spin->PlayReverse();
  // Ten frames undo the second already played; one more lets it pass the end despite rounding.
  Frames(11);
  EXPECT_FALSE(spin->enabled());
  EXPECT_FLOAT_EQ(spin->tweenFactor(), 0);

  // The curve takes the place of the ease: 0.25 and 0.75 both give 0.5, a full 360 degrees, and
  // 0.125 gives 0.25, or 180.
  spin->curve = {{0, 0}, {0.5f, 1}, {1, 0}};  // out and back
  spin->set_tweenFactor(0.25f);
  EXPECT_NEAR(Mathf::DeltaAngle(go->transform().localEulerAngles().z, 0), 0, 1e-2f);
  spin->set_tweenFactor(0.75f);
  EXPECT_NEAR(Mathf::DeltaAngle(go->transform().localEulerAngles().z, 0), 0, 1e-2f);
  spin->set_tweenFactor(0.125f);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 180, 1e-2f);
}

TEST_F(TweenerTest, LoopStartsOverAndAlphaFallsBackToTheWidget) {
  Ref<Sprite> s = Make<Sprite>("Blink", {});
  Ref<AlphaTween> blink = s->gameObject().AddComponent<AlphaTween>();
  blink->from = 1;
  blink->to = 0;
  blink->style = TweenStyle::Loop;
  // 1.3 s wraps to 0.3, so alpha is 1 - 0.3. With no panel here, the tween writes the sprite's own
  // colour.
  Frames(13);
  EXPECT_NEAR(s->color.a, 0.7f, 1e-3f);
  EXPECT_TRUE(blink->enabled());
}
