/*
 * Holds the requested lock mode and visibility in one shared static state, which the setters
 * write, the getters read and the reset hook returns to unlocked and visible.
 */
#include "platform/input/Cursor.h"

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct State {
  CursorLockMode lock = CursorLockMode::None;
  bool visible = true;
};

State& S() {
  static State s;
  return s;
}

const bool kResetHook = (Runtime::AddResetHook("input.cursor", [] { S() = State(); }), true);

}  // namespace

CursorLockMode Cursor::lockState() { return S().lock; }
void Cursor::set_lockState(CursorLockMode mode) { S().lock = mode; }
bool Cursor::visible() { return S().visible; }
void Cursor::set_visible(bool visible) { S().visible = visible; }

}  // namespace platform
