/*
 * Chooses between the window and a headless run and drives the windowed frame loop, with a second
 * set of definitions for builds without CITYDRIVE_WINDOW. OpenDisplay goes first; main enters
 * RunWindowed only when the choice it returns has a window. Each frame checks the reasons to stop,
 * pumps events, steps the runtime by the measured time and sleeps for what is left of the frame.
 */
#include "apps/citydrive/Display.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "apps/citydrive/AfterScript.h"
#include "apps/citydrive/StopSignal.h"
#include "platform/app/Application.h"
#include "platform/app/Paths.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#ifdef CITYDRIVE_WINDOW
#include "platform/window/Window.h"
#endif

namespace citydrive {

using namespace platform;

#ifdef CITYDRIVE_WINDOW

// The same obstacle is an error under --window and only a reason to go headless otherwise; `error`
// is filled in the forced case alone, and main ends the run on it.
DisplayChoice OpenDisplay(const Options& o) {
  if (o.display == Options::Display::Headless) return {false, "", "as --headless asks"};
  const bool forced = o.display == Options::Display::Window;
  if (!Window::DisplayAvailable()) {
    if (forced)
      return {false, "--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set", ""};
    return {false, "", "no display: DISPLAY and WAYLAND_DISPLAY are unset", true};
  }
  WindowOptions w;
  w.bindingsPath = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
  WindowResult opened = Window::Open(w);
  if (opened.ok()) return {true, "", forced ? "as --window asks" : "a display is available"};
  if (forced) return {false, "the window cannot open: " + opened.error, ""};
  return {false, "", "the window could not open: " + opened.error};
}

void RunWindowed(const Options& o, const std::function<void()>& status) {
  using Clock = std::chrono::steady_clock;
  // --seconds counts the wall clock here: frames that take long do not stretch the run.
  const int frameLimit = o.frames ? *o.frames : -1;
  // One start time serves both the deadline and the first `last`. The deadline counts only when
  // --seconds is given without --frames.
  const auto begin = Clock::now();
  const auto deadline = begin + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(o.seconds.value_or(0)));
  auto last = begin;
  float nextStatus = 1;
  AfterScript afterScript(o.afterScript);
  for (int i = 0; (frameLimit < 0 || i < frameLimit) && !Application::QuitRequested() &&
                  !StopRequested() && InputScriptPlayer::failures() == 0;
       ++i) {
    const auto start = Clock::now();
    if (o.seconds && !o.frames && start >= deadline) break;
    if (afterScript.Over()) break;
    Window::PumpEvents();
    // Pumping events can raise the quit request, so it is asked again here to avoid stepping one
    // more frame.
    if (Application::QuitRequested()) break;
    // The first frame has no earlier one to measure from, so it takes 1/fps, about 0.0167 s at 60.
    float dt = i == 0 ? 1.0f / o.fps : std::chrono::duration<float>(start - last).count();
    last = start;
    // A stall of 0.25 s advances the game by only 0.1 s, which keeps one slow frame from becoming
    // a huge step; game time then falls behind the wall clock.
    Runtime::Step(std::clamp(dt, 0.0f, 0.1f));
    if (Time::unscaledTime() >= nextStatus) {
      nextStatus += 1;
      status();
    }
    const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate()
                                                          : static_cast<int>(o.fps);
    // Measured from the frame's start, so work is not added to the pause: at 60 fps a frame that
    // took 5 ms sleeps about 11.7 ms, and one over 16.7 ms does not sleep.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / target));
  }
}

void CloseDisplay() { Window::Close(); }

#else

DisplayChoice OpenDisplay(const Options& o) {
  if (o.display == Options::Display::Window)
    return {false, "--window: this build has no window (SDL2, libepoxy or SDL2_ttf was missing)", ""};
  return {false, "", "this build has no window"};
}

// Nothing to do: OpenDisplay above never reports a window in this build. CloseDisplay is still
// called at exit, so it must exist too.
void RunWindowed(const Options&, const std::function<void()>&) {}
void CloseDisplay() {}

#endif

}  // namespace citydrive
