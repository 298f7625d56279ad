// One frame with one fixed step of a flat city block: 1 player car, 3 computer cars and 20
// traffic cars among the block's buildings (goal: under 1 ms), with 0 to 20,000 static props on
// the pavements (goal: 5,000 of them add at most 10%). Also the cost of ray casts, alone and
// among the props.
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/app/Log.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;

Ref<GameObject> StaticBox(const char* name, Vector3 at, Vector3 size) {
  Ref<GameObject> go = GameObject::Create(name);
  go->transform().set_position(at);
  go->AddComponent<BoxCollider>()->size = size;
  return go;
}

// A 3 × 3 grid of blocks, 40 m apart with 12 m streets; four buildings and a kerb line per block.
void BuildCityBlock() {
  StaticBox("Ground", {0, -0.5f, 0}, {1000, 1, 1000});
  for (int bx = -1; bx <= 1; ++bx)
    for (int bz = -1; bz <= 1; ++bz) {
      const Vector3 c{bx * 40.0f + 20, 0, bz * 40.0f + 20};
      for (int i = 0; i < 4; ++i) {
        const float dx = i % 2 ? 7 : -7, dz = i < 2 ? 7 : -7;
        StaticBox("Building", c + Vector3{dx, 6, dz}, {12, 12, 12});
      }
      StaticBox("Kerb", c + Vector3{0, 0.1f, 0}, {28, 0.2f, 28});
    }
}

// Props (posts, bins, benches) in rows along the pavements, under one parent per block as city
// content places them, off the carriageways the cars use.
void PlaceProps(int count) {
  if (count == 0) return;
  Ref<GameObject> props = GameObject::Create("Props");
  const int perSide = 64;
  for (int i = 0; i < count; ++i) {
    const int block = i % 9, slot = i / 9;
    const Vector3 c{(block % 3 - 1) * 40.0f + 20, 0, (block / 3 - 1) * 40.0f + 20};
    const int side = slot % 4, along = (slot / 4) % perSide, row = slot / (4 * perSide);
    const float t = -13.5f + 27.0f * along / (perSide - 1);
    const float edge = 13.2f - row * 0.6f;
    const Vector3 at = side == 0   ? Vector3{t, 0.6f, edge}
                       : side == 1 ? Vector3{t, 0.6f, -edge}
                       : side == 2 ? Vector3{edge, 0.6f, t}
                                   : Vector3{-edge, 0.6f, t};
    Ref<GameObject> prop = GameObject::Create("Prop", props->transform());
    prop->set_isStatic(true);  // as city content marks its props
    prop->transform().set_position(c + at);
    prop->AddComponent<BoxCollider>()->size = {0.3f, 1.0f, 0.3f};
  }
}

struct City {
  std::vector<CarParts> cars;
};

// Cars drive along the streets at x = 0 and x = 40 (both ways) and along z = 0.
City Populate(int props) {
  Runtime::Reset();
  Log::SetEcho(false);
  BuildCityBlock();
  PlaceProps(props);
  City city;
  auto place = [&](float x, float z, float yaw) {
    CarSpec spec;
    spec.position = {x, spec.restHeight(), z};
    spec.rotation = Quaternion::Euler(0, yaw, 0);
    city.cars.push_back(BuildCar(spec));
    return city.cars.back();
  };
  CarParts player = place(2, -150, 0);
  player.controller->Drive({.throttle = 0.8f, .steer = 0.05f});
  for (int i = 0; i < 3; ++i) {
    CarParts bot = place(-2, -120 + i * 12.0f, 0);
    Ref<VehicleAI> ai = bot.root->AddComponent<VehicleAI>();
    ai->useTargetPoint = true;
    ai->targetPoint = {-2, 0, 400};
  }
  for (int i = 0; i < 20; ++i) {
    const bool north = i % 2 == 0;
    const float x = (i % 4 < 2 ? 0.0f : 40.0f) + (north ? 2 : -2);
    CarParts car =
        place(x, (north ? -100 : 100) + (i / 4) * (north ? 14.0f : -14.0f), north ? 0 : 180);
    Ref<VehicleAI> ai = car.root->AddComponent<VehicleAI>();
    ai->limitSpeed = true;
    ai->maximumSpeed = 40;
    ai->useTargetPoint = true;
    ai->targetPoint = {x, 0, north ? 400.0f : -400.0f};
  }
  Runtime::RunFrames(50, kStep);  // everyone under way
  return city;
}

void BM_CityBlockFixedStep(benchmark::State& state) {
  const int props = int(state.range(0));
  City city = Populate(props);
  int frames = 0;
  for (auto _ : state) {
    Runtime::Step(kStep);       // exactly one fixed step, plus the frame around it
    if (++frames % 400 == 0) {  // 8 s: start over before anyone leaves the block
      state.PauseTiming();
      city = Populate(props);
      state.ResumeTiming();
    }
  }
  state.counters["cars"] = double(city.cars.size());
  state.counters["bodies"] = Physics::BodyCount();
  state.counters["props"] = props;
  Runtime::Reset();
}
BENCHMARK(BM_CityBlockFixedStep)
    ->ArgName("props")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_RaycastDown(benchmark::State& state) {
  Runtime::Reset();
  BuildCityBlock();
  Runtime::RunFrames(1, kStep);
  RaycastHit hit;
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::Raycast({x, 20, 3}, Vector3::down, hit, 40));
    x = x > 100 ? -100 : x + 0.37f;
  }
  Runtime::Reset();
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kNanosecond);

// The computer drivers' three avoidance rays (15 m, ahead and 25 degrees either side, 1.1 m up)
// from the lanes of the block's streets, among 0 to 20,000 props.
void BM_AvoidanceRays(benchmark::State& state) {
  Runtime::Reset();
  Log::SetEcho(false);
  BuildCityBlock();
  PlaceProps(int(state.range(0)));
  Runtime::RunFrames(10, kStep);
  RaycastHit hit;
  float z = -60;
  int lane = 0;
  for (auto _ : state) {
    const float x = lane % 2 ? 40 - 2.0f : 2.0f, sign = lane % 2 ? -1.0f : 1.0f;
    for (int i = -1; i <= 1; ++i) {
      const Vector3 dir = Quaternion::AngleAxis(25.0f * float(i), Vector3::up) * Vector3::forward;
      benchmark::DoNotOptimize(Physics::Raycast({x, 1.1f, z}, dir * sign, hit, 15));
    }
    z = z > 60 ? -60 : z + 0.37f;
    ++lane;
  }
  state.SetItemsProcessed(state.iterations() * 3);
  Runtime::Reset();
}
BENCHMARK(BM_AvoidanceRays)
    ->ArgName("props")
    ->Arg(0)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kNanosecond);

}  // namespace
