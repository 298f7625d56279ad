/*
 * Keeps one shared list of routines and one of timed calls, and runs what is due when the frame
 * calls in. Start runs a routine at once to its first wait, and later passes resume it from its
 * innermost waiting routine. Stopping and cancelling only set flags; flagged entries are erased
 * after a pass, so callbacks can start, stop and cancel work while a list is being walked.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Methods.h"

namespace platform {
namespace {

// A clock within this of its target counts as there: frame times add up in binary fractions.
constexpr double kClockSlack = 1e-6;

struct InvokeEntry {
  Ref<Behaviour> owner;
  std::string method;
  double due;
  float rate;
  bool repeat;
  bool cancelled = false;
};

struct State {
  // Held by pointer so that a task keeps its address when the list grows: the running stack and
  // the routine's promise both store that raw address.
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  std::vector<RoutineTask*> running;
  std::vector<InvokeEntry> invokes;
  std::uint64_t nextId = 0;
};

State& S() {
  static State s;
  return s;
}

void InstallHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto stopOwned = [](Behaviour& b) { Scheduler::StopAll(b); };
  Lifecycle::hooks().deactivated = stopOwned;
  Lifecycle::hooks().destroyed = stopOwned;
}

void RunTask(RoutineTask& task) {
  State& s = S();
  s.running.push_back(&task);
  CallbackGuard::Scope guard;  // the routine catches a fault itself and stops
  task.leaf.resume();
  s.running.pop_back();
}

bool IsRunningNow(const RoutineTask* task) {
  const auto& r = S().running;
  return std::find(r.begin(), r.end(), task) != r.end();
}

// A stopped task that is still on the running stack stays until a later sweep, since destroying a
// coroutine while it executes is undefined behaviour.
void Cleanup() {
  std::erase_if(S().tasks, [](const std::unique_ptr<RoutineTask>& t) {
    return (t->stopped || !t->leaf) && !IsRunningNow(t.get());
  });
}

bool Ready(const WaitState& w, WaitKind phase) {
  const Time::Clock& c = Time::clock();
  // For the kinds that test this, a wait stored in frame 10 ends in frame 11 at the earliest,
  // however short it is.
  bool later = c.frameCount > w.frame;
  switch (w.kind) {
    case WaitKind::NextFrame:
      return phase == WaitKind::None && later;
    case WaitKind::Scaled:
      return phase == WaitKind::None && later && c.time >= w.target - kClockSlack;
    case WaitKind::Realtime:
      return phase == WaitKind::None && later && c.unscaledTime >= w.target - kClockSlack;
    case WaitKind::Until:
      // The phase and frame tests come first, so the condition is not called in other phases or in
      // the frame that set the wait. An empty condition keeps waiting.
      return phase == WaitKind::None && later && w.until && w.until();
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    case WaitKind::FixedStep:
      return phase == WaitKind::FixedStep;
    case WaitKind::None:
      return false;
  }
  return false;
}

void ResumeWhere(WaitKind phase) {
  State& s = S();
  // Indexed, with the size read anew each time, because a resumed routine may start others and
  // grow the list.
  for (std::size_t i = 0; i < s.tasks.size(); ++i) {
    RoutineTask* t = s.tasks[i].get();
    if (t->stopped || !t->leaf || IsRunningNow(t)) continue;
    if (!t->owner) {
      t->stopped = true;
      continue;
    }
    if (Ready(t->leaf.promise().wait, phase)) RunTask(*t);
  }
  Cleanup();
}

}  // namespace

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
  InstallHooks();
  if (!routine.handle()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("a routine cannot start on the inactive object '" + owner.gameObject().name() +
                 "'");
    return {};
  }
  State& s = S();
  auto task = std::make_unique<RoutineTask>();
  task->id = ++s.nextId;
  task->owner = Ref<Behaviour>(&owner);
  task->root = std::move(routine);
  task->leaf = task->root.handle();
  task->root.handle().promise().task = task.get();
  RoutineTask* t = task.get();
  // Listed before its first run, so that a Stop or StopAll made during that run finds it.
  s.tasks.push_back(std::move(task));
  RunTask(*t);
  return {t->id};
}

// A routine that stops itself runs on to its next suspension and is then not resumed.
void Scheduler::Stop(RoutineHandle handle) {
  for (auto& t : S().tasks)
    if (t->id == handle.id) t->stopped = true;
}

void Scheduler::StopAll(const Behaviour& owner) {
  for (auto& t : S().tasks)
    if (t->owner.id() == owner.id()) t->stopped = true;
}

bool Scheduler::IsRunning(RoutineHandle handle) {
  for (auto& t : S().tasks)
    if (t->id == handle.id) return !t->stopped && t->leaf;
  return false;
}

int Scheduler::RunningCount() {
  int n = 0;
  for (auto& t : S().tasks) n += (!t->stopped && t->leaf) ? 1 : 0;
  return n;
}

void Scheduler::ResumeFrameWaits() { ResumeWhere(WaitKind::None); }
void Scheduler::ResumeEndOfFrame() { ResumeWhere(WaitKind::EndOfFrame); }
void Scheduler::ResumeFixedStep() { ResumeWhere(WaitKind::FixedStep); }

void Scheduler::AddInvoke(Behaviour& owner, const std::string& method, float delay, float rate,
                          bool repeat) {
  // Checking the name here lets FireInvokes use the method table later without a null test.
  const MethodTable* table = owner.Methods();
  if (!table || !table->Find(method)) {
    Log::Warning("Invoke: " + std::string(owner.TypeName()) + " has no method named '" + method +
                 "'");
    return;
  }
  // A negative delay counts as 0. The due time is on the frame's scaled clock, even inside a fixed
  // step: at time 10 a delay of 2.5 gives 12.5.
  S().invokes.push_back(
      {Ref<Behaviour>(&owner), method, Time::clock().time + std::max(0.0f, delay), rate, repeat});
}

// A null method matches all of the owner's calls. A call cancelled by another callback during a
// firing pass is skipped if its turn has not come.
void Scheduler::CancelInvokes(const Behaviour& owner, const std::string* method) {
  for (InvokeEntry& e : S().invokes)
    if (e.owner.id() == owner.id() && (!method || e.method == *method)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* method) {
  for (const InvokeEntry& e : S().invokes)
    if (!e.cancelled && e.owner.id() == owner.id() && (!method || e.method == *method)) return true;
  return false;
}

void Scheduler::FireInvokes() {
  State& s = S();
  const double now = Time::clock().time;
  const std::size_t n = s.invokes.size();  // calls added while firing wait for a later frame
  for (std::size_t i = 0; i < n; ++i) {
    if (s.invokes[i].cancelled) continue;
    Behaviour* owner = s.invokes[i].owner.get();
    if (!owner) {
      s.invokes[i].cancelled = true;
      continue;
    }
    if (now < s.invokes[i].due - kClockSlack) continue;
    // Copied, and the entry is indexed anew each time, because the callback may add calls and move
    // the vector's storage.
    std::string method = s.invokes[i].method;
    // Done before the call, so a one-shot no longer counts as invoking while it runs. The rate is
    // added to the due time, not to now, which keeps the beat: due 2.0 with rate 0.5, fired at
    // 2.1, is next due at 2.5. Beats missed in a long frame are made up one per pass.
    if (s.invokes[i].repeat)
      s.invokes[i].due += s.invokes[i].rate > 0 ? s.invokes[i].rate : Time::clock().deltaTime;
    else
      s.invokes[i].cancelled = true;
    if (const MethodTable::Fn* fn = owner->Methods()->Find(method))
      Guarded(owner, method, [&] { (*fn)(*owner, {}); });
  }
  std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// The id counter is not set back, so a handle from before the reset matches no later task.
void Scheduler::Reset() {
  State& s = S();
  s.tasks.clear();
  s.running.clear();
  s.invokes.clear();
  InstallHooks();
}

// Behaviour's routine and timed-call members live here, next to their state.
RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return Scheduler::Start(*this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) { Scheduler::Stop(handle); }
void Behaviour::StopAllCoroutines() { Scheduler::StopAll(*this); }
void Behaviour::Invoke(const std::string& method, float delay) {
  Scheduler::AddInvoke(*this, method, delay, 0, false);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
  Scheduler::AddInvoke(*this, method, delay, rate, true);
}
void Behaviour::CancelInvoke() { Scheduler::CancelInvokes(*this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) {
  Scheduler::CancelInvokes(*this, &method);
}
bool Behaviour::IsInvoking(const std::string& method) const {
  return Scheduler::IsInvoking(*this, &method);
}
bool Behaviour::IsInvoking() const { return Scheduler::IsInvoking(*this, nullptr); }

}  // namespace platform
