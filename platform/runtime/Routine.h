#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame.
//   Routine Blink() { while (true) { co_await Wait(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
// A wait ends on the first later frame whose clock has reached its target.
#include <coroutine>
#include <functional>

#include "platform/runtime/RoutineHandle.h"

namespace platform {

class Behaviour;
struct RoutineTask;

enum class WaitKind { None, NextFrame, Scaled, Realtime, Until, EndOfFrame, FixedStep };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double target = 0;
  int frame = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    WaitState wait;
    Handle parent;
    RoutineTask* task = nullptr;
    bool failed = false;  // a null dereference ended it: the whole routine stops
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it as a child; the parent goes on when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  Handle handle_;
};

// The awaitables.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);          // scaled game time
WaitAwaiter WaitRealtime(float seconds);  // real time, also while the game is paused
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitFixedStep();  // after the next physics step
WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace platform
