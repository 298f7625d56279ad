// Cost of the frame's dispatch: Update per component and resume per routine.
#include <benchmark/benchmark.h>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"

using namespace platform;

namespace {

// Does the least possible work per call, so the timings show mostly dispatch cost.
class Counter : public Behaviour {
  COMPONENT(Counter)
 public:
  int n = 0;
  void Update() override { ++n; }
  Routine Loop() {
    while (true) {
      // Suspending each time round is what keeps this endless loop from hanging the frame.
      co_await NextFrame();
      ++n;
    }
  }
};

// Resets the runtime first, so objects from an earlier benchmark are not counted.
void Populate(int count, bool routines) {
  Runtime::Reset();
  for (int i = 0; i < count; ++i) {
    Ref<Counter> c = GameObject::Create("c")->AddComponent<Counter>();
    if (routines) c->StartCoroutine(c->Loop());
  }
  Runtime::Step(1.0f / 60);  // Start runs; everything is in the lists
}

void BM_UpdateDispatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Populate(count, false);
  // Calls the update pass directly, leaving the rest of the frame out of the timing.
  for (auto _ : state) Lifecycle::RunUpdate();
  state.SetItemsProcessed(state.iterations() * count);
  // Inverting the rate gives seconds per component: 10000 components over 100 iterations in 2 ms
  // is 2e-9, printed as 2n.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

void BM_RoutineResume(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Populate(count, true);
  // Times a whole step, so the figure per routine also carries a share of the frame's other work.
  for (auto _ : state) Runtime::Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

}  // namespace
