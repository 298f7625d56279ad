// Frames in the window at 1280×720 under the software renderer: the garage, the city with
// traffic, and the widget layer on its own over the garage and over the city's HUD. Needs a
// display (DISPLAY; e.g. Xvfb :99): without one each benchmark says so and stops.
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include "core/CarComponents.h"
#include "core/GameSettings.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/window/GlBackend.h"
#include "tests/core/CarPurchaseRecord.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Window::PumpEvents();
    Runtime::Step(kFrame);
  }
}

// The game as it starts, in a window; false (and the benchmark stops) without a display.
bool StartGame(benchmark::State& state) {
  Runtime::Reset();
  Log::SetEcho(false);
  Prefs::UseMemory();
  game::RegisterGameSettings();
  game::TheManager::ResetForTests();
  RegisterPlatformComponents();
  game::RegisterCarComponents();
  game::RegisterDrivingComponents();
  game::RegisterGarageComponents();
  game::RegisterCustomisationComponents();
  Resources::SetAssetsDirectory(Paths::AssetsDirectory());
  WindowOptions options;
  options.width = 1280;
  options.height = 720;
  WindowResult opened = Window::Open(options);
  if (!opened.ok()) {
    state.SkipWithError(("no window: " + opened.error).c_str());
    return false;
  }
  return true;
}

void Stop() {
  Runtime::Reset();
  Window::Close();
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One whole frame: scripts, physics, every camera, the widgets, shown; waits for the picture.
// Counts what the scene cost the renderer in the last frame.
// `all_threads_ms`, the process's processor time per frame, counts the software renderer's threads
// too: what the pixels cost, which a busy machine hides from the wall time.
void TimeFrames(benchmark::State& state) {
  const double cpuBefore = ProcessSeconds();
  for (auto _ : state) {
    Window::PumpEvents();
    Runtime::Step(kFrame);
    glFinish();
  }
  if (state.iterations() > 0)
    state.counters["all_threads_ms"] =
        (ProcessSeconds() - cpuBefore) * 1000 / double(state.iterations());
  const gl::FrameStats& stats = Window::Renderer()->stats();
  state.counters["draw_calls"] = stats.meshes;
  state.counters["triangles"] = stats.triangles;
  state.counters["culled"] = stats.culled;
}

void BM_GarageFrame(benchmark::State& state) {
  if (!StartGame(state)) return;
  if (!SceneManager::LoadFirstScene()) state.SkipWithError("the garage did not load");
  Frames(120);  // past the fade-in
  TimeFrames(state);
  Stop();
}
BENCHMARK(BM_GarageFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The city with traffic, driving the starter car; false (and the benchmark stops) when it does
// not load.
bool EnterCity(benchmark::State& state) {
  game::tests::BuyCar("010");
  game::TheManager::trafficMode = true;
  game::SceneLoaderManager::sceneNameToLoad = "Freeroam";
  SceneManager::LoadScene("SceneLoader");
  for (int k = 0; k < 10 && SceneManager::GetActiveScene().name() != "Freeroam"; ++k) Frames(1);
  if (SceneManager::GetActiveScene().name() != "Freeroam") {
    state.SkipWithError("the city did not load");
    Stop();
    return false;
  }
  Frames(120);  // the traffic spawns around the car
  return true;
}

void BM_CityFrameWithTraffic(benchmark::State& state) {
  if (!StartGame(state) || !EnterCity(state)) return;
  // Extra traffic cars parked along the street ahead, all in view: the cost of one more car is
  // the difference between the arguments over their count.
  for (int k = 0; k < state.range(0); ++k) {
    Ref<GameObject> car =
        Resources::Load<GameObject>("Misc/TrafficCars/Car" + std::to_string(k % 4));
    Resources::Instantiate(car, Vector3{k % 2 ? 35.0f : 30.0f, 0.5f, -40.0f + 6.0f * float(k / 2)},
                           Quaternion::identity);
  }
  Frames(10);
  TimeFrames(state);
  Stop();
}
BENCHMARK(BM_CityFrameWithTraffic)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The widget layer alone, over what is on screen now.
void TimeWidgets(benchmark::State& state) {
  gl::Backend* renderer = Window::Renderer();
  for (auto _ : state) {
    renderer->DrawWidgets();
    glFinish();
  }
  state.counters["widgets"] = renderer->stats().widgets;
  state.counters["draw_calls"] = renderer->stats().batches;
}

// The garage's widgets (about a hundred on screen).
void BM_WidgetLayer(benchmark::State& state) {
  if (!StartGame(state)) return;
  if (!SceneManager::LoadFirstScene()) state.SkipWithError("the garage did not load");
  Frames(120);
  TimeWidgets(state);
  Stop();
}
BENCHMARK(BM_WidgetLayer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The city's HUD while driving: the touch controls, the gauges, the wallets (and the hundreds of
// widgets of its hidden panels, which cost only the walk that leaves them out).
void BM_CityWidgetLayer(benchmark::State& state) {
  if (!StartGame(state) || !EnterCity(state)) return;
  TimeWidgets(state);
  Stop();
}
BENCHMARK(BM_CityWidgetLayer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
