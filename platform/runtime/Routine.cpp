/*
 * Links coroutines into a chain in which a parent waits on its child, and the task's leaf names
 * the innermost one, which is to be resumed next. Awaiting a child moves the leaf down and
 * finishing moves it back up. A timed or conditional wait records its terms in the promise of the
 * coroutine that suspends.
 */
#include "platform/runtime/Routine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/app/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Time.h"
#include "platform/scene/CallbackGuard.h"

namespace platform {

// Rethrows to sort the exception by type. After a null fault the coroutine still goes on to its
// final suspend, where FinalAwaiter reads the failed flag; anything else ends the process.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const NullRefFault& fault) {
    failed = true;
    CallbackGuard::Report(fault, task ? task->owner.get() : nullptr, "a routine");
  } catch (...) {
    Log::Error("a routine threw; the game code must not throw");
    std::fflush(stderr);
    std::abort();
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed first, and the source is then emptied so that a frame has
    // one owner.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Returning the parent's handle resumes it directly, without growing the stack; the no-op
// coroutine hands control back to whoever resumed this one.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.failed) {
    // Its callers stop with it; the scheduler drops the task.
    if (p.task) {
      p.task->stopped = true;
      p.task->leaf = {};
    }
    return std::noop_coroutine();
  }
  if (p.parent) {
    if (p.task) p.task->leaf = p.parent;
    return p.parent;
  }
  if (p.task) p.task->leaf = {};
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& c = child.promise();
  // A child is created without a task and inherits its parent's here. Returning its handle starts
  // the body, which has been suspended since creation.
  c.parent = parent;
  c.task = parent.promise().task;
  if (c.task) c.task->leaf = child;
  return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  WaitState& w = h.promise().wait;
  w.kind = kind;
  w.frame = Time::frameCount();
  w.until = until;
  const Time::Clock& c = Time::clock();
  // The target is fixed at suspension: Wait(0.5f) at game time 2.0 gives 2.5.
  w.target = kind == WaitKind::Realtime ? c.unscaledTime + seconds : c.time + seconds;
}

WaitAwaiter Wait(float seconds) { return {WaitKind::Scaled, seconds, {}}; }
WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::Realtime, seconds, {}}; }
WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
WaitAwaiter WaitFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
WaitAwaiter Until(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace platform
