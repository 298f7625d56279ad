// Cost of building the player's car for driving from its stored record: template copy, camera,
// wheels, paint, performance and stance (the templates are loaded once, as in a running game).
#include <benchmark/benchmark.h>

#include "bench/FreshGame.h"
#include "core/CarComponents.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/vehicle/FollowCamera.h"
#include "tests/core/CarPurchaseRecord.h"

using namespace platform;

namespace {

void BM_CreateCarForGamePlay(benchmark::State& state) {
  bench::FreshGame();
  Ref<GameObject> ground = GameObject::Create("Ground");
  ground->transform().set_position({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
  Ref<GameObject> start = GameObject::Create("StartPoint");
  game::tests::BuyCar("080");
  game::Saved::Set(game::keys::CarViewDistanceMultiplier, 1.0f);

  for (auto _ : state) {
    game::TheManager::CreateCarForGamePlay(start->transform());
    state.PauseTiming();
    World::Destroy(game::TheManager::carObject.get());
    if (game::TheManager::vehicleCamera)
      World::Destroy(&game::TheManager::vehicleCamera->gameObject());
    Runtime::Step(0.02f);
    state.ResumeTiming();
  }
  Runtime::Reset();
}
BENCHMARK(BM_CreateCarForGamePlay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
