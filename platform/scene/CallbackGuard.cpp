/*
 * Decides what a null or destroyed reference does when used: with a guard open on this thread
 * NullRefAccess throws, otherwise it logs and aborts. A thrown fault is caught by CatchNullRef,
 * which passes it to Report to be counted and logged.
 */
#include "platform/scene/CallbackGuard.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/app/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// A count, not a flag, so that closing an inner guard leaves the outer one active.
thread_local int depth = 0;
int faults = 0;  // main thread only: guards run on it

std::string Readable(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  if (name.starts_with("platform::")) name.erase(0, 10);
  if (name.starts_with("game::")) name.erase(0, 6);
  return name;
}

}  // namespace

void NullRefAccess(const char* type) {
  if (depth > 0) throw NullRefFault{type};
  Log::Error("access through a null or destroyed reference to " + Readable(type));
  // abort need not flush open streams, so the line is pushed out first.
  std::fflush(stderr);
  std::abort();
}

namespace CallbackGuard {

Scope::Scope() { ++depth; }
Scope::~Scope() { --depth; }

bool Active() { return depth > 0; }

void Report(const NullRefFault& fault, const Object* owner, std::string_view callback) {
  ++faults;
  std::string where = std::string(callback);
  // An unattached component has no object to name, so the line then carries the callback name
  // alone.
  if (const auto* c = dynamic_cast<const Component*>(owner); c && c->attached())
    where = std::string(c->TypeName()) + "." + where + " on '" + c->gameObject().name() + "'";
  Log::Error("null reference: " + where + " used a null or destroyed " + Readable(fault.type) +
             "; the rest of that call was skipped");
}

int FaultCount() { return faults; }
void ClearFaults() { faults = 0; }

}  // namespace CallbackGuard
}  // namespace platform
