#include "apps/citydrive/Display.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#ifdef CITYDRIVE_WINDOW
#include "platform/window/Window.h"
#endif

namespace citydrive {

using namespace platform;

#ifdef CITYDRIVE_WINDOW

DisplayChoice OpenDisplay(const Options& o) {
  if (o.display == Options::Display::Headless) return {};
  const bool forced = o.display == Options::Display::Window;
  if (!Window::DisplayAvailable()) {
    if (forced)
      return {false, "--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set"};
    return {};
  }
  WindowOptions w;
  w.bindingsPath = (Paths::AssetsDirectory() / "input" / "bindings.json").string();
  WindowResult opened = Window::Open(w);
  if (opened.ok()) return {true, ""};
  if (forced) return {false, "the window cannot open: " + opened.error};
  Log::Warning("no window (" + opened.error + "); running headless");
  return {};
}

void RunWindowed(const Options& o, const std::function<void()>& status) {
  using Clock = std::chrono::steady_clock;
  const int frameLimit = o.frames || o.seconds ? o.FrameCount() : -1;
  auto last = Clock::now();
  float nextStatus = 1;
  for (int i = 0; (frameLimit < 0 || i < frameLimit) && !Application::QuitRequested(); ++i) {
    const auto start = Clock::now();
    Window::PumpEvents();
    if (Application::QuitRequested()) break;
    float dt = i == 0 ? 1.0f / o.fps : std::chrono::duration<float>(start - last).count();
    last = start;
    Runtime::Step(std::clamp(dt, 0.0f, 0.1f));
    if (Time::unscaledTime() >= nextStatus) {
      nextStatus += 1;
      status();
    }
    const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate()
                                                          : static_cast<int>(o.fps);
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / target));
  }
}

void CloseDisplay() { Window::Close(); }

#else

DisplayChoice OpenDisplay(const Options& o) {
  if (o.display == Options::Display::Window)
    return {false, "--window: this build has no window (SDL2, libepoxy or SDL2_ttf was missing)"};
  return {};
}

void RunWindowed(const Options&, const std::function<void()>&) {}
void CloseDisplay() {}

#endif

}  // namespace citydrive
