/*
 * Plays a script by comparing its step times with the unscaled clock. One static State holds the
 * script, the position in it and the outcome. Play replaces that state, registers a frame hook and
 * runs the steps already due; the hook then calls Advance for the later ones. A refused widget
 * action clears `playing`, which ends the loop in Advance.
 */
#include "platform/input/InputScriptPlayer.h"

#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace platform {
namespace {

// Frame times add up in float; a step is due a hair early rather than a frame late.
constexpr double kSlack = 1e-4;

// `next` is the index of the first step not yet run, and so also the number of steps done.
struct State {
  InputScript script;
  std::size_t next = 0;
  double start = 0;
  bool playing = false;
  int failures = 0;
  std::string failure;
};

State& S() {
  static State s;
  return s;
}

// Initialising this constant is what registers the reset at startup; the comma expression merely
// yields true.
const bool kResetHook = (Runtime::AddResetHook("input.script", [] { S() = State(); }), true);

// Counts each refusal but keeps the first line. Apply does not stop midway, so a step whose lift
// and press both fail adds 2 and keeps the lift's reason.
void Widget(const std::optional<std::string>& path, WidgetAction action) {
  if (!path || WidgetPress::Send(*path, action)) return;
  if (S().failures++ == 0) S().failure = WidgetPress::lastFailure();
  S().playing = false;
}

// Releases go before holds, so a step naming one key in both leaves it held.
void Apply(const InputStep& step) {
  // A held key also holds the widgets bound to it, as a key of the keyboard would.
  if (step.release) {
    Input::ReleaseKey(*step.release);
    InputBindings::Key(*step.release, false);
  }
  Widget(step.lift, WidgetAction::Release);
  if (step.hold) {
    Input::PressKey(*step.hold);
    InputBindings::Key(*step.hold, true);
  }
  if (step.axis) Input::SetAxis(*step.axis, step.value);
  if (step.tilt) Input::SetAcceleration(*step.tilt);
  if (step.pointer) Input::SetPointer(*step.pointer);
  Widget(step.press, WidgetAction::Press);
  Widget(step.click, WidgetAction::Click);
}

}  // namespace

void InputScriptPlayer::Play(InputScript script) {
  // Must precede Advance, which reads this state; step times count from the clock value stored
  // here.
  S() = State{std::move(script), 0, Time::unscaledTime(), true, 0, {}};
  Input::AddFrameHook("input.script", [] { InputScriptPlayer::Advance(); });
  Advance();
}

void InputScriptPlayer::Stop() { S().playing = false; }

bool InputScriptPlayer::playing() { return S().playing; }

// Also true before any Play, with no steps, and when the last step ran but failed; check
// failures() as well.
bool InputScriptPlayer::finished() { return S().next >= S().script.steps.size(); }

int InputScriptPlayer::stepsDone() { return static_cast<int>(S().next); }

int InputScriptPlayer::failures() { return S().failures; }

const std::string& InputScriptPlayer::failure() { return S().failure; }

void InputScriptPlayer::Advance() {
  State& s = S();
  if (!s.playing) return;
  double elapsed = Time::unscaledTime() - s.start;
  // `playing` is tested again each round because Apply can clear it. After a long frame several
  // steps may run in one call. With the slack, a step at 0.5 runs at 0.49995 elapsed.
  while (s.playing && s.next < s.script.steps.size() &&
         s.script.steps[s.next].time <= elapsed + kSlack)
    Apply(s.script.steps[s.next++]);
  if (finished()) s.playing = false;
}

}  // namespace platform
