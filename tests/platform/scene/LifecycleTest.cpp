/*
 * Pins down which lifecycle callbacks a behaviour gets, in which order and in which frame.
 * Recorder behaviours append "label.Callback" entries to a shared journal, the tests step the
 * runtime frame by frame, and the journal is then compared with an exact list. Tests interested
 * only in later events clear the journal once their setup is done.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Recorder.h"

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // The journal outlives a single test, so entries left by an earlier one would break the exact
  // comparisons.
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  // The active flag is set before the component is added, so an inactive object gets no Awake from
  // AddComponent.
  Ref<Recorder> Make(const std::string& label, bool active = true) {
    Ref<GameObject> go = GameObject::Create(label);
    go->SetActive(active);
    Ref<Recorder> r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
  // Runs one frame of exactly one fixed step.
  static void Frame() { Runtime::Step(0.02f); }
};

// A behaviour that creates another one during its Update.
class Spawner : public Behaviour {
  COMPONENT(Spawner)
 public:
  // Makes the spawn happen once; without it another "late" object would appear in every frame.
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    Ref<GameObject> go = GameObject::Create("late");
    go->AddComponent<Recorder>()->label = "late";
  }
};

}  // namespace

TEST_F(LifecycleTest, OrderOfCallbacksOverALife) {
  // AddComponent runs Awake and OnEnable at once; the label is set after, so they carry "r".
  Ref<Recorder> r = Make("a");
  Frame();
  // Destroy only marks the object: the second frame still runs its three update calls, and
  // OnDisable and OnDestroy follow after LateUpdate.
  Destroy(r->gameObject().self());
  Frame();
  std::vector<std::string> expected = {
      "r.Awake",       "r.OnEnable", "a.Start",      "a.FixedUpdate", "a.Update",   "a.LateUpdate",
      "a.FixedUpdate", "a.Update",   "a.LateUpdate", "a.OnDisable",   "a.OnDestroy"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Frame();
  // Awake/OnEnable at creation (label not yet set), Start before LateUpdate of the same frame.
  std::vector<std::string> firstFrame = {"r.Awake", "r.OnEnable", "late.Start", "late.LateUpdate"};
  EXPECT_EQ(Journal(), firstFrame);
  Journal().clear();
  // Start does not repeat, and from here on the late object goes through the full frame, fixed
  // step included.
  Frame();
  std::vector<std::string> secondFrame = {"late.FixedUpdate", "late.Update", "late.LateUpdate"};
  EXPECT_EQ(Journal(), secondFrame);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToAwake) {
  Ref<Recorder> r = Make("idle", false);
  r->label = "idle";
  Frame();
  EXPECT_TRUE(Journal().empty());
  // Awake was held back until now, after the label was set, so its entry reads "idle.Awake" and
  // not "r.Awake".
  r->gameObject().SetActive(true);
  Frame();
  std::vector<std::string> expected = {"idle.Awake",       "idle.OnEnable", "idle.Start",
                                       "idle.FixedUpdate", "idle.Update",   "idle.LateUpdate"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, ActivationCascadesThroughChildren) {
  Ref<GameObject> parent = GameObject::Create("parent");
  Ref<GameObject> child = GameObject::Create("child", parent->transform());
  Ref<Recorder> r = child->AddComponent<Recorder>();
  r->label = "child";
  // Drops the Awake and OnEnable entries written while the child was set up.
  Journal().clear();

  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  // This gives the third and last entry. The child is now off by its own flag, so switching the
  // parent off and on brings it no callbacks.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);  // child stays off: its own flag is false
  std::vector<std::string> expected = {"child.OnDisable", "child.OnEnable", "child.OnDisable"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesButKeepsAwake) {
  Ref<Recorder> r = Make("a");
  Frame();
  Journal().clear();
  // The callback comes from the setter itself. The frame in between adds nothing, and enabling
  // again repeats neither Awake nor Start.
  r->set_enabled(false);
  Frame();
  r->set_enabled(true);
  std::vector<std::string> expected = {"a.OnDisable", "a.OnEnable"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndDestroyTwiceIsHarmless) {
  Ref<Recorder> r = Make("a");
  Ref<GameObject> go = r->gameObject().self();
  Destroy(go);
  Destroy(go);
  EXPECT_TRUE(go);  // deferred to the end of the frame
  Frame();
  EXPECT_FALSE(go);
  EXPECT_FALSE(r);
  EXPECT_TRUE(go == nullptr);
  // By now the Ref reads null, and destroying through it must do nothing; the count below covers
  // all three calls.
  Destroy(go);
  Frame();
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsOnTheScaledClock) {
  Ref<GameObject> go = GameObject::Create("timed");
  Destroy(go, 0.1f);
  // Four frames reach 0.08 s, short of the 0.1 s delay. Two more reach 0.12 s, clear of rounding
  // at exactly 0.1.
  Runtime::RunFrames(4, 0.02f);
  EXPECT_TRUE(go);
  Runtime::RunFrames(2, 0.02f);
  EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Ref<Recorder> r = Make("a");
  Ref<GameObject> go = r->gameObject().self();
  // Given a component's Ref, Destroy removes that component only; its object stays alive.
  Destroy(r);
  Frame();
  EXPECT_FALSE(r);
  EXPECT_TRUE(go);
  EXPECT_FALSE(go->GetComponent<Recorder>());
}
