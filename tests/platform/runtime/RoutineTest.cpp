/*
 * Checks when coroutines resume and what stops them. Each routine of Runner appends to marks when
 * it gets past a wait, so a test starts routines, runs a number of frames and compares the whole
 * list. Frame numbers start at 0 before the first frame, and code ahead of a routine's first wait
 * runs inside StartCoroutine itself.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class Runner : public Behaviour {
  COMPONENT(Runner)
 public:
  // Two kinds of step are marked apart: 100 is added when a parent resumes after its child, and
  // the number is negative for a step at the end of a frame.
  std::vector<int> marks;  // frame numbers at which each step ran

  Routine WaitThenMark(float seconds, bool realtime) {
    if (realtime)
      co_await WaitRealtime(seconds);
    else
      co_await Wait(seconds);
    marks.push_back(Time::frameCount());
  }
  Routine Child() {
    co_await NextFrame();
    marks.push_back(Time::frameCount());
  }
  Routine Parent() {
    marks.push_back(Time::frameCount());
    co_await Child();
    marks.push_back(100 + Time::frameCount());
  }
  Routine Forever() {
    while (true) {
      co_await NextFrame();
      marks.push_back(Time::frameCount());
    }
  }
  // Keeps a reference across its waits, so the caller's variable must outlive the routine.
  Routine UntilFlag(const bool& flag) {
    co_await Until([&flag] { return flag; });
    marks.push_back(Time::frameCount());
  }
  Routine EndThenMark() {
    co_await EndOfFrame();
    marks.push_back(-Time::frameCount());
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  Ref<Runner> runner;
  void SetUp() override {
    EngineTest::SetUp();
    runner = GameObject::Create("runner")->AddComponent<Runner>();
  }
};

}  // namespace

TEST_F(RoutineTest, WaitEndsOnTheFirstFrameWhoseClockReachedItsTarget) {
  struct Case {
    float seconds;
    bool realtime;
    float timeScale;
    // A frame is 1/60 s, so at half speed 0.1 s takes 12 frames instead of 6.
    int expectedFrame;  // 0: never within 40 frames
  } cases[] = {
      {0.0f, false, 1, 1},                           // a zero wait still yields one frame
      {0.1f, false, 1, 6},                           // 6 frames of 1/60 s reach 0.1 s
      {0.1f, false, 0.5f, 12}, {0.1f, false, 0, 0},  // the scaled clock is stopped
      {0.1f, true, 0, 6},                            // real time goes on while paused
  };
  for (const Case& c : cases) {
    // Restarts the frame count so that each row counts from 1. The old runner does not carry over,
    // so a new one is made.
    Runtime::Reset();
    runner = GameObject::Create("runner")->AddComponent<Runner>();
    Time::set_timeScale(c.timeScale);
    runner->StartCoroutine(runner->WaitThenMark(c.seconds, c.realtime));
    Runtime::RunFrames(40);
    if (c.expectedFrame == 0)
      EXPECT_TRUE(runner->marks.empty()) << c.seconds;
    else
      EXPECT_EQ(runner->marks, std::vector<int>{c.expectedFrame})
          << c.seconds << " " << c.timeScale;
  }
}

TEST_F(RoutineTest, AwaitingARoutineResumesTheParentWhenTheChildEnds) {
  runner->StartCoroutine(runner->Parent());
  Runtime::RunFrames(3);
  // The parent marks 0 at once, the child marks 1 in the first frame, and the parent goes on in
  // that same frame with 100 + 1, not one frame later.
  EXPECT_EQ(runner->marks, (std::vector<int>{0, 1, 101}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  RoutineHandle h = runner->StartCoroutine(runner->Forever());
  Runtime::RunFrames(2);
  runner->StopCoroutine(h);
  Runtime::RunFrames(2);
  EXPECT_EQ(runner->marks, (std::vector<int>{1, 2}));
  runner->StartCoroutine(runner->Forever());
  runner->StartCoroutine(runner->Forever());
  // Both routines are stopped before a frame has run, so the two marks from the first part stay
  // the only ones.
  runner->StopAllCoroutines();
  Runtime::RunFrames(2);
  EXPECT_EQ(runner->marks.size(), 2u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDeactivatedOrDestroyed) {
  runner->StartCoroutine(runner->Forever());
  Runtime::RunFrames(1);
  runner->gameObject().SetActive(false);
  // Switching the object back on does not revive the routine: only the mark from frame 1 remains.
  runner->gameObject().SetActive(true);
  Runtime::RunFrames(2);
  EXPECT_EQ(runner->marks, std::vector<int>{1});

  runner->StartCoroutine(runner->Forever());
  Destroy(runner->gameObject().self());
  Runtime::RunFrames(2);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, UntilAndEndOfFrame) {
  bool flag = false;
  runner->StartCoroutine(runner->UntilFlag(flag));
  runner->StartCoroutine(runner->EndThenMark());
  Runtime::RunFrames(2);
  // Set after frame 2, so the condition is first seen to be true in frame 3. The other routine was
  // done at the end of frame 1, which gives -1.
  flag = true;
  Runtime::RunFrames(1);
  EXPECT_EQ(runner->marks, (std::vector<int>{-1, 3}));
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  runner->gameObject().SetActive(false);
  // The returned handle tests false, which is how a caller can tell that nothing was started.
  EXPECT_FALSE(runner->StartCoroutine(runner->Forever()));
  EXPECT_TRUE(Log::Contains("inactive"));
}
