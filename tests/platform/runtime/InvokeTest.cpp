/*
 * Exercises calls made by method name, both timed ones and messages sent to an object or its tree.
 * DEFINE_METHODS ties each string to a member function, and a name without an entry is logged and
 * otherwise ignored. The fixture puts a new Ticker on its own object for each test, which then
 * schedules or sends a call, runs frames and looks at what the Ticker recorded.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class Ticker : public Behaviour {
  COMPONENT(Ticker)
  DECLARE_METHODS()
 public:
  // Holds frame numbers and not just a count, so tests can check when a call ran.
  std::vector<int> ticks;
  float received = 0;
  void Tick() { ticks.push_back(Time::frameCount()); }
  void Take(float v) { received = v; }
};
DEFINE_METHODS(Ticker, Behaviour, {"Tick", Method(&Ticker::Tick)}, {"Take", Method(&Ticker::Take)})

class Child : public Behaviour {
  COMPONENT(Child)
  DECLARE_METHODS()
 public:
  int hits = 0;
  void Take(float) { ++hits; }
};
DEFINE_METHODS(Child, Behaviour, {"Take", Method(&Child::Take)})

class InvokeTest : public testing_support::EngineTest {
 protected:
  Ref<Ticker> ticker;
  void SetUp() override {
    EngineTest::SetUp();
    ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
  }
};

}  // namespace

TEST_F(InvokeTest, InvokeFiresOnceAfterItsDelay) {
  ticker->Invoke("Tick", 0.05f);  // 3 frames of 1/60 s
  EXPECT_TRUE(ticker->IsInvoking("Tick"));
  // Three frames more than the delay needs, which would expose a second call.
  Runtime::RunFrames(6);
  EXPECT_EQ(ticker->ticks, std::vector<int>{3});
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
}

TEST_F(InvokeTest, RepeatingAndCancel) {
  ticker->InvokeRepeating("Tick", 0.0f, 0.1f);
  Runtime::RunFrames(12);  // due at 0, 0.1 and 0.2 s: frames 1, 6 and 12
  // Repeats are timed from when the last call was due, not from the frame it ran in. The first was
  // due at 0 but ran in frame 1; counting from there would give 7 and 13.
  EXPECT_EQ(ticker->ticks, (std::vector<int>{1, 6, 12}));
  ticker->CancelInvoke("Tick");
  Runtime::RunFrames(12);
  EXPECT_EQ(ticker->ticks.size(), 3u);
  ticker->InvokeRepeating("Tick", 0.0f, 0.1f);
  ticker->CancelInvoke();
  EXPECT_FALSE(ticker->IsInvoking());
}

TEST_F(InvokeTest, TimedCallsUseTheScaledClock) {
  Time::set_timeScale(0);
  ticker->Invoke("Tick", 0.01f);
  Runtime::RunFrames(10);
  EXPECT_TRUE(ticker->ticks.empty());
  Time::set_timeScale(1);
  // One frame of 1/60 s is longer than the 0.01 s delay, so the call is due at once when the clock
  // moves again.
  Runtime::RunFrames(1);
  EXPECT_EQ(ticker->ticks.size(), 1u);
}

TEST_F(InvokeTest, UnknownNamesLogOneLineAndDoNothing) {
  ticker->Invoke("NoSuchMethod", 0);
  EXPECT_FALSE(ticker->IsInvoking("NoSuchMethod"));
  EXPECT_EQ(Log::Count("NoSuchMethod"), 1);
  ticker->gameObject().SendMessage("NoSuchMethod");
  EXPECT_EQ(Log::Count("NoSuchMethod"), 2);
  ticker->gameObject().SendMessage("NoSuchMethod", GameObject::SendOptions::DontRequireReceiver);
  EXPECT_EQ(Log::Count("NoSuchMethod"), 2);
}

TEST_F(InvokeTest, MessagesReachTheObjectOrItsWholeTree) {
  Ref<GameObject> child = GameObject::Create("child", ticker->transform());
  Ref<Child> c = child->AddComponent<Child>();
  ticker->gameObject().SendMessage("Take", 2.5f);
  EXPECT_FLOAT_EQ(ticker->received, 2.5f);
  EXPECT_EQ(c->hits, 0);
  // The int 4 is converted to the float that Take expects. A broadcast includes the object it
  // starts from, so both components get it.
  ticker->gameObject().BroadcastMessage("Take", 4);
  EXPECT_FLOAT_EQ(ticker->received, 4.0f);
  EXPECT_EQ(c->hits, 1);
}

TEST_F(InvokeTest, DestroyedOwnerDropsItsTimedCalls) {
  ticker->InvokeRepeating("Tick", 0, 0.02f);
  Destroy(ticker->gameObject().self());
  Runtime::RunFrames(5);
  // The reference turns false once its component is gone, so from here the Ticker must not be
  // read.
  EXPECT_FALSE(ticker);
}
