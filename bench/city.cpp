// The city: one headless frame with the player, 3 computer cars and 20 traffic cars, HUD
// included (goal: at most 1 ms median); loading "Freeroam" from the garage through the transit
// scene (goal: at most 100 ms); the resident memory of a city run (goal: at most 200 MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/FreshGame.h"
#include "core/CarComponents.h"
#include "core/PlayerDriver.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "driving/GamePlayManager.h"
#include "driving/Traffic.h"
#include "garage/GarageComponents.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/vehicle/VehicleAI.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void FreshGame() {
  bench::FreshGame();
  game::RegisterGarageComponents();
  game::RegisterCustomisationComponents();
}

void StepUntil(const std::string& scene, int limit = 200) {
  for (int k = 0; k < limit && SceneManager::GetActiveScene().name() != scene; ++k)
    Runtime::Step(kFrame);
}

// The garage (its first run makes car "010" current), then the city through the transit scene.
void DriveIntoCity(bool traffic) {
  FreshGame();
  game::TheManager::trafficMode = traffic;
  SceneManager::LoadFirstScene();
  Runtime::Step(kFrame);
  game::SceneLoaderManager::LoadThrough("Freeroam");
  StepUntil("Freeroam");
  Runtime::Step(kFrame);
}

// Three computer cars chasing the player on the traffic car templates.
void AddComputerCars() {
  const Vector3 at = game::TheManager::carObject->transform().position();
  for (int k = 0; k < 3; ++k) {
    const Ref<GameObject> car = Resources::Instantiate(
        Resources::Load<GameObject>("Misc/TrafficCars/Car" + std::to_string(k)),
        at + Vector3(5.0f * (k + 1), 0.3f, -12), Quaternion::identity);
    if (const auto traffic = car->GetComponent<game::TrafficCar>()) Destroy(traffic);
    if (const auto ai = car->GetComponent<VehicleAI>()) {
      ai->useTargetPoint = false;
      ai->target = Ref<Transform>(&game::TheManager::carObject->transform());
    }
  }
}

void BM_CityFrame(benchmark::State& state) {
  DriveIntoCity(true);
  AddComputerCars();
  for (int k = 0; k < 180; ++k) Runtime::Step(kFrame);  // traffic filled and moving
  for (auto _ : state) Runtime::Step(kFrame);
  const auto spawner =
      game::GamePlayManager::Instance->trafficSpawnerObject->GetComponent<game::TrafficSpawner>();
  state.counters["traffic_cars"] = double(spawner->cars.size());
  Runtime::Reset();
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadCityFromGarage(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FreshGame();
    game::TheManager::trafficMode = true;
    SceneManager::LoadFirstScene();
    Runtime::Step(kFrame);
    state.ResumeTiming();
    game::SceneLoaderManager::LoadThrough("Freeroam");
    StepUntil("Freeroam");
    Runtime::Step(kFrame);  // the city's first frame
    state.PauseTiming();
    Runtime::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCityFromGarage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    std::getline(status, key);
  }
  return 0;
}

// A minute of city driving with traffic; reports the process's resident memory at the end.
void BM_CityRunResidentMemory(benchmark::State& state) {
  for (auto _ : state) {
    DriveIntoCity(true);
    AddComputerCars();
    for (int k = 0; k < 3600; ++k) {
      game::PlayerDriver::Current()->controls.throttle = 0.6f;
      Runtime::Step(kFrame);
    }
    state.counters["rss_MB"] = ResidentMegabytes();
    Runtime::Reset();
  }
}
BENCHMARK(BM_CityRunResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
