#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpect.h"

using namespace platform;

namespace {

class Listener : public Behaviour {
  COMPONENT(Listener)
  DECLARE_METHODS()
 public:
  int done = 0;
  std::string lastParam;
  std::vector<float> values;
  void Done() { ++done; }
  void DoneWith(std::string p) {
    lastParam = std::move(p);
    ++done;
  }
  void Value(float v) { values.push_back(v); }
};

DEFINE_METHODS(Listener, Behaviour, {"Done", Method(&Listener::Done)},
               {"DoneWith", Method(&Listener::DoneWith)}, {"Value", Method(&Listener::Value)})

class TweenTest : public testing_support::EngineTest {
 protected:
  // 0.1 s frames keep the arithmetic plain.
  static void Frames(int n) { Runtime::RunFrames(n, 0.1f); }
};

}  // namespace

TEST_F(TweenTest, MoveToReachesTargetKeepingUngivenAxesAndCompletes) {
  Ref<GameObject> go = GameObject::Create("mover");
  go->transform().set_position({5, 2, 3});
  Ref<Listener> l = go->AddComponent<Listener>();
  Tween::MoveTo(*go, Tween::Args("y", 1, "time", 1, "easetype", "linear", "oncomplete", "Done"));
  Frames(5);
  ExpectNear(go->transform().position(), {5, 1.5f, 3});
  EXPECT_EQ(Tween::Count(*go, TweenKind::Move), 1);
  Frames(6);
  ExpectNear(go->transform().position(), {5, 1, 3});
  EXPECT_EQ(l->done, 1);
  EXPECT_EQ(Tween::Count(*go), 0);
}

TEST_F(TweenTest, LocalMoveAndDelay) {
  Ref<GameObject> parent = GameObject::Create("parent");
  parent->transform().set_position({10, 0, 0});
  Ref<GameObject> child = GameObject::Create("child", parent->transform());
  Tween::MoveTo(*child, Tween::Args("position", Vector3{0, 0, 2}, "islocal", true, "time", 1,
                                    "delay", 0.5, "easetype", "linear"));
  Frames(5);  // the delay
  ExpectNear(child->transform().localPosition(), {0, 0, 0});
  Frames(5);
  ExpectNear(child->transform().localPosition(), {0, 0, 1});
  Frames(6);
  ExpectNear(child->transform().position(), {10, 0, 2});
}

TEST_F(TweenTest, NewRequestReplacesRunningOneOfTheSameKindOnly) {
  Ref<GameObject> go = GameObject::Create("camera centre");
  Ref<Listener> l = go->AddComponent<Listener>();
  Tween::RotateTo(*go, Tween::Args("y", 90, "time", 1, "oncomplete", "Done"));
  Tween::MoveTo(*go, Tween::Args("x", 4, "time", 1));
  Tween::RotateTo(*go, Tween::Args("y", -145, "z", 0, "time", 1));
  EXPECT_EQ(Tween::Count(*go, TweenKind::Rotate), 1);
  EXPECT_EQ(Tween::Count(*go, TweenKind::Move), 1);
  Frames(12);
  EXPECT_NEAR(Mathf::DeltaAngle(go->transform().eulerAngles().y, -145), 0, 1e-2f);
  EXPECT_NEAR(go->transform().position().x, 4, 1e-4f);
  EXPECT_EQ(l->done, 0) << "a replaced request never completes";
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
  Ref<GameObject> scaled = GameObject::Create("scaled");
  Ref<GameObject> unscaled = GameObject::Create("unscaled");
  Tween::MoveTo(*scaled, Tween::Args("x", 1, "time", 1, "easetype", "linear"));
  Tween::MoveTo(*unscaled,
                Tween::Args("x", 1, "time", 1, "easetype", "linear", "ignoretimescale", true));
  Time::set_timeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(scaled->transform().position().x, 0);
  EXPECT_NEAR(unscaled->transform().position().x, 0.5f, 1e-4f);
  Time::set_timeScale(1);
  Frames(5);
  EXPECT_NEAR(scaled->transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, PingPongGoesThereAndBackForever) {
  Ref<GameObject> go = GameObject::Create("hammer");
  Tween::RotateTo(*go,
                  Tween::Args("z", 40, "time", 1, "looptype", "pingPong", "easetype", "linear"));
  Frames(10);
  EXPECT_NEAR(go->transform().eulerAngles().z, 40, 1e-2f);
  Frames(5);
  EXPECT_NEAR(go->transform().eulerAngles().z, 20, 1e-2f);
  Frames(5);
  EXPECT_NEAR(Mathf::DeltaAngle(go->transform().eulerAngles().z, 0), 0, 1e-2f);
  Frames(5);
  EXPECT_NEAR(go->transform().eulerAngles().z, 20, 1e-2f);
  EXPECT_EQ(Tween::Count(*go), 1);
}

TEST_F(TweenTest, LoopRestartsFromTheStart) {
  Ref<GameObject> go = GameObject::Create("looper");
  Tween::MoveTo(*go, Tween::Args("x", 2, "time", 1, "looptype", "loop", "easetype", "linear"));
  Frames(15);
  EXPECT_NEAR(go->transform().position().x, 1, 1e-3f);
}

TEST_F(TweenTest, ByRequestsScaleRotateAndMoveRelatively) {
  Ref<GameObject> go = GameObject::Create("by");
  go->transform().set_localScale({2, 2, 2});
  go->transform().set_rotation(Quaternion::Euler(0, 90, 0));
  Tween::ScaleBy(*go, Tween::Args("amount", Vector3{2, 1, 0.5f}, "time", 0.5));
  Tween::MoveBy(*go, Tween::Args("z", 1, "time", 0.5));  // along its own forward: world +x
  Tween::RotateBy(*go, Tween::Args("y", 360, "time", 0.5, "islocal", true));
  Frames(6);
  ExpectNear(go->transform().localScale(), {4, 2, 1});
  ExpectNear(go->transform().position(), {1, 0, 0});
  EXPECT_NEAR(Mathf::DeltaAngle(go->transform().eulerAngles().y, 90), 0, 1e-2f);
}

TEST_F(TweenTest, ValueToReportsValuesAndSpeedSetsTheTime) {
  Ref<GameObject> go = GameObject::Create("value");
  Ref<Listener> l = go->AddComponent<Listener>();
  std::vector<float> seen;
  Tween::ValueTo(*go, Tween::Args("from", 0, "to", 10, "speed", 20, "easetype", "linear",
                                  "onupdate", "Value"));
  Tween::ValueTo(*go, Tween::Args("from", 1, "to", 0, "time", 0.2, "easetype", "linear", "onupdate",
                                  TweenValueCallback([&](float v) { seen.push_back(v); })));
  Frames(6);
  ASSERT_EQ(l->values.size(), 5u) << "10 units at 20 per second take 0.5 s";
  EXPECT_NEAR(l->values[0], 2, 1e-4f);
  EXPECT_NEAR(l->values.back(), 10, 1e-4f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen.back(), 0, 1e-4f);
}

TEST_F(TweenTest, CompletionGoesToTheNamedTargetWithItsArgument) {
  Ref<GameObject> go = GameObject::Create("mover");
  Ref<GameObject> other = GameObject::Create("other");
  Ref<Listener> l = other->AddComponent<Listener>();
  int fnCalls = 0;
  Tween::ScaleTo(*go, Tween::Args("scale", Vector3{3, 3, 3}, "time", 0.1, "oncomplete", "DoneWith",
                                  "oncompletetarget", *other, "oncompleteparams", "garage"));
  Tween::MoveTo(*go,
                Tween::Args("x", 1, "time", 0.1, "oncomplete", TweenCallback([&] { ++fnCalls; })));
  Frames(3);
  EXPECT_EQ(l->done, 1);
  EXPECT_EQ(l->lastParam, "garage");
  EXPECT_EQ(fnCalls, 1);
  ExpectNear(go->transform().localScale(), {3, 3, 3});
}

TEST_F(TweenTest, StopEndsRequestsWithoutCallbacks) {
  Ref<GameObject> go = GameObject::Create("stopped");
  Ref<Listener> l = go->AddComponent<Listener>();
  Tween::MoveTo(*go, Tween::Args("x", 1, "time", 1, "oncomplete", "Done"));
  Tween::RotateTo(*go, Tween::Args("y", 10, "time", 1, "oncomplete", "Done"));
  Frames(2);
  Tween::Stop(*go, TweenKind::Rotate);
  EXPECT_EQ(Tween::Count(*go), 1);
  Tween::Stop(*go);
  EXPECT_EQ(Tween::Count(*go), 0);
  float x = go->transform().position().x;
  Frames(12);
  EXPECT_FLOAT_EQ(go->transform().position().x, x);
  EXPECT_EQ(l->done, 0);
}

TEST_F(TweenTest, BadParametersAreLoggedAndDefaultsKept) {
  Ref<GameObject> go = GameObject::Create("bad");
  EXPECT_FALSE(Tween::ValueTo(*go, Tween::Args("to", 1)));
  EXPECT_TRUE(Log::Contains("needs \"from\" and \"to\""));
  EXPECT_TRUE(Tween::MoveTo(
      *go, Tween::Args("x", 1, "easetype", "wobbly", "looptype", "forever", "time", 0.1)));
  EXPECT_TRUE(Log::Contains("unknown ease type 'wobbly'"));
  EXPECT_TRUE(Log::Contains("unknown loop type 'forever'"));
  Frames(2);
  EXPECT_FLOAT_EQ(go->transform().position().x, 1);
  EXPECT_EQ(Tween::Count(*go), 0) << "an unknown loop type does not loop";
}

TEST_F(TweenTest, UnknownCompletionMethodLogsOneLine) {
  Ref<GameObject> go = GameObject::Create("quiet");
  Tween::MoveTo(*go, Tween::Args("x", 1, "time", 0.1, "oncomplete", "NoSuchMethod"));
  Frames(3);
  EXPECT_EQ(Log::Count("NoSuchMethod"), 1);
}
