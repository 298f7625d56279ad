#pragma once
// What the frame calls into game code (Awake, Start, the updates, routines, timed calls, contact
// callbacks, messages and widget handlers, posted work) runs under a guard: a null or destroyed
// Ref dereferenced inside it ends that one callback with one error line, and the frame goes on.
// Outside every guard (tools, tests' own code) such a dereference still logs and aborts.
#include <string_view>

namespace platform {

class Object;

// Thrown by Ref only while a guard is open, and caught by the innermost guard.
struct NullRefFault {
  const char* type;  // the referenced type, as the compiler names it
};

namespace CallbackGuard {
// Opens a guard for its lifetime without catching: for code that catches on its own (routines).
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};
bool Active();
// The error line for a fault in `callback` of `owner` (a component, or null).
void Report(const NullRefFault& fault, const Object* owner, std::string_view callback);
// Faults reported since the last Clear (tests fail on any they did not expect).
int FaultCount();
void ClearFaults();
}  // namespace CallbackGuard

// Runs `call` inside an open Scope (a loop over many callbacks opens one); false when a null
// dereference ended it.
template <class Call>
bool CatchNullRef(const Object* owner, std::string_view callback, Call&& call) {
  try {
    call();
    return true;
  } catch (const NullRefFault& fault) {
    CallbackGuard::Report(fault, owner, callback);
    return false;
  }
}

// Runs `call` under a guard of its own.
template <class Call>
bool Guarded(const Object* owner, std::string_view callback, Call&& call) {
  CallbackGuard::Scope scope;
  return CatchNullRef(owner, callback, call);
}

}  // namespace platform
