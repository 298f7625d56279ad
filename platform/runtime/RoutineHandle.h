#pragma once
// The handle of a started routine, apart from the coroutine machinery (Routine.h) so that the
// behaviours that only keep or stop a routine need not see it.
#include <cstdint>

namespace platform {

// A started routine; stop it through its owner.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace platform
