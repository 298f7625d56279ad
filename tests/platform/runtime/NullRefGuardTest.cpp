// A null dereference inside a callback ends that callback only: one error line naming the
// behaviour and the callback, the rest of the frame and the next frames run.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Log.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

enum class Where {
  Awake,
  Start,
  FixedUpdate,
  Update,
  LateUpdate,
  Routine,
  ChildRoutine,
  Invoke,
  Message
};

class Faulty : public Behaviour {
  COMPONENT(Faulty)
  DECLARE_METHODS()
 public:
  // Static because the choice has to be made before the component exists: Awake has no later
  // moment at which a test could set a member.
  static inline Where where = Where::Update;
  Ref<GameObject> missing;  // never set
  int updates = 0, after = 0, routineSteps = 0;

  void Awake() override { Maybe(Where::Awake); }
  void Start() override {
    Maybe(Where::Start);
    if (where == Where::Routine) StartCoroutine(Loop());
    if (where == Where::ChildRoutine) StartCoroutine(Outer());
    if (where == Where::Invoke) Invoke("Fail", 0);
  }
  void FixedUpdate() override { Maybe(Where::FixedUpdate); }
  void Update() override {
    ++updates;
    Maybe(Where::Update);
  }
  void LateUpdate() override { Maybe(Where::LateUpdate); }
  // The null reference faults on the first line, so after stays 0 as long as the guard abandons
  // the whole call. A count above 0 would mean that execution went on past the fault.
  void Fail() {
    (void)missing->name();
    ++after;
  }

 private:
  void Maybe(Where w) {
    if (w == where) Fail();
  }
  // The wait moves the fault out of Start, where the routine is launched, into a later resume by
  // the scheduler. That is why the log names "a routine" and not Start.
  Routine Loop() {
    co_await NextFrame();
    ++routineSteps;
    Fail();
    ++routineSteps;  // never reached, and the routine never resumes
  }
  Routine Outer() {
    co_await Loop();
    ++routineSteps;  // the caller stops with the routine that failed
  }
};
DEFINE_METHODS(Faulty, Behaviour, {"Fail", Method(&Faulty::Fail)})

class Counter : public Behaviour {
  COMPONENT(Counter)
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

struct Case {
  const char* label;
  Where where;
  const char* callback;
  // Found by the test library through the argument type; failures then print the label and not the
  // raw bytes of the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }
};

class NullRefGuardTest : public testing_support::EngineTest {};
class NullRefInCallback : public NullRefGuardTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(NullRefInCallback, EndsTheCallbackAndTheFrameGoesOn) {
  Faulty::where = GetParam().where;
  // One healthy component is created before the faulty one and one after it, so a fault that cut
  // the frame short would show as a missing update on either side.
  Ref<Counter> before = GameObject::Create("before")->AddComponent<Counter>();
  Ref<GameObject> object = GameObject::Create("crate");
  Ref<Faulty> faulty = object->AddComponent<Faulty>();
  Ref<Counter> afterward = GameObject::Create("after")->AddComponent<Counter>();
  if (GetParam().where == Where::Message) object->SendMessage("Fail");
  Runtime::RunFrames(3, 0.02f);

  // Callbacks of every frame fault in each of the three.
  const Where w = GetParam().where;
  // FixedUpdate and LateUpdate run once in each of the three 0.02 s frames and fault each time.
  // The others get one chance: Awake and Start run once, the timed call and the message are made
  // once, and a routine ends with its first fault.
  const int faults = w == Where::FixedUpdate || w == Where::LateUpdate ? 3 : 1;
  EXPECT_EQ(TakeNullRefFaults(), faults);
  EXPECT_EQ(Log::Count("null reference"), faults);
  const std::string expected = std::string("Faulty.") + GetParam().callback + " on 'crate'";
  EXPECT_TRUE(Log::Contains(expected)) << expected;
  // The line also names the type that the null reference should have pointed to.
  EXPECT_TRUE(Log::Contains("GameObject"));
  EXPECT_EQ(faulty->after, 0);  // the rest of the call was skipped
  // Holds for Awake and Start as well: a component whose set-up faulted is still updated in later
  // frames.
  EXPECT_EQ(faulty->updates, 3);
  EXPECT_EQ(before->updates, 3);
  EXPECT_EQ(afterward->updates, 3);
  // The count is 1 in the two routine cases and 0 in the rest. A 2 would mean that Loop ran past
  // its fault or that Outer was resumed after it.
  EXPECT_LE(faulty->routineSteps, 1);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, NullRefInCallback,
                         ::testing::Values(Case{"Awake", Where::Awake, "Awake"},
                                           Case{"Start", Where::Start, "Start"},
                                           Case{"FixedUpdate", Where::FixedUpdate, "FixedUpdate"},
                                           Case{"LateUpdate", Where::LateUpdate, "LateUpdate"},
                                           Case{"Routine", Where::Routine, "a routine"},
                                           Case{"ChildRoutine", Where::ChildRoutine, "a routine"},
                                           Case{"Invoke", Where::Invoke, "Fail"},
                                           Case{"Message", Where::Message, "Fail"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores. The callback text would break both rules, with the blank
                           // in "a routine" and "Fail" used twice.
                           return std::string(info.param.label);
                         });

// Update faults every frame: one line per frame, and each next frame still runs it.
TEST_F(NullRefGuardTest, AFaultyUpdateLogsEveryFrameAndTheNextFrameRuns) {
  // Needed even though Update is the initial value, since the field is static and keeps what the
  // last test left in it.
  Faulty::where = Where::Update;
  Ref<Faulty> faulty = GameObject::Create("crate")->AddComponent<Faulty>();
  Runtime::Step(0.02f);
  EXPECT_EQ(Log::Count("null reference: Faulty.Update on 'crate'"), 1);
  Runtime::Step(0.02f);
  // The counter goes up before the fault, so 2 shows that Update was entered again after failing
  // once.
  EXPECT_EQ(faulty->updates, 2);
  EXPECT_EQ(TakeNullRefFaults(), 2);
  EXPECT_EQ(faulty->after, 0);
}
