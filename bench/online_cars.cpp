// Cost of a remote car on a client: reading a peer's car property table (44 entries, every one
// checked) and building the car from it (template copy, lights, underglow, wheels with their flat
// distance rims, stance, performance and paint on its own materials). Templates are loaded once,
// as in a running game.
#include <benchmark/benchmark.h>

#include "bench/FreshGame.h"
#include "core/CarComponents.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "online/CarPropertyTable.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

game::CarPropertyFields PeerCar() {
  game::CarPropertyFields f;
  f._carID = "080";
  f._userName = "Rival";
  f._currentRimID = "060";
  f._currentTireSizeID = "020";
  f._currentTireType = "Standard";
  f._currentVinylType = "Colorful";
  f._currentVinylName = "002";
  f._currentEngineLevel = 12;
  f._currentNitroLevel = 9;
  f._carLedEnabled = 1;
  f._currentCamberValue = 6;
  f._currentSuspensionHeightValue = 0.12f;
  f._currentBodyColor = game::CarPropertyTable::ColorField({0.2f, 0.4f, 1, 1});
  f._currentCarLedColor = game::CarPropertyTable::ColorField({1, 0, 1, 1});
  return f;
}

void SetUpEngine() {
  bench::FreshGame();
  game::TheManager::onlineMode = true;
}

void BM_ReadPropertyTable(benchmark::State& state) {
  const rooms::Table table = game::CarPropertyTable::Write(PeerCar());
  for (auto _ : state) {
    game::CarPropertyFields fields;
    benchmark::DoNotOptimize(game::CarPropertyTable::Read(table, fields));
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_ReadPropertyTable);

void BM_BuildRemoteCar(benchmark::State& state) {
  SetUpEngine();
  const Ref<GameObject> prefab = Resources::Load<GameObject>("CarPrefabs/080_Car");
  const rooms::Table table = game::CarPropertyTable::Write(PeerCar());
  for (auto _ : state) {
    state.PauseTiming();
    const Ref<GameObject> car = Resources::Instantiate(prefab, Vector3::zero, Quaternion::identity);
    const Ref<game::TheManagerOnline> online = car->GetComponent<game::TheManagerOnline>();
    state.ResumeTiming();
    online->SetCarProperties(table);
    state.PauseTiming();
    World::Destroy(car.get());
    Runtime::Step(0.02f);
    Log::Clear();
    state.ResumeTiming();
  }
  Runtime::Reset();
}
BENCHMARK(BM_BuildRemoteCar)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
