// Cost of content: loading a 500-object template from its file and instantiating it, and tearing
// down a scene of many roots (linear in the roots: 10 times the roots, about 10 times the time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

class BenchPart : public Behaviour {
  COMPONENT(BenchPart)
 public:
  float mass = 1;
  int slot = 0;
  Vector3 offset;
  Color tint;
  std::vector<float> curve;
  Ref<Transform> anchor;
  void Fields(FieldVisitor& v) override {
    Field(v, "mass", mass);
    Field(v, "slot", slot);
    Field(v, "offset", offset);
    Field(v, "tint", tint);
    Field(v, "curve", curve);
    Field(v, "anchor", anchor);
  }
};

constexpr int kGroups = 20;
constexpr int kPerGroup = 24;  // 1 root + 20 groups + 480 parts = 501 objects

// A root with groups of parts; every part points at its group, as wheels point at their axle.
std::string TemplateText() {
  std::string text = R"({"kind": "template", "root": {"name": "Big", "children": [)";
  for (int g = 0; g < kGroups; ++g) {
    std::string group = "G" + std::to_string(g);
    text += (g ? "," : "") + std::string(R"({"name": ")") + group + R"(", "children": [)";
    for (int p = 0; p < kPerGroup; ++p) {
      text += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p) +
              R"(", "transform": {"position": [1, 2, 3], "rotation": [0, 45, 0]},)" +
              R"("components": [{"type": "BenchPart", "fields": {"mass": 2.5, "slot": )" +
              std::to_string(p) +
              R"(, "offset": [0, 1, 0], "tint": "#FF8000", "curve": [0, 0.5, 1], "anchor": ")" +
              group + R"("}}]})";
    }
    text += "]}";
  }
  return text + "]}}";
}

class BenchAssets {
 public:
  BenchAssets() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    std::filesystem::create_directories(dir_ / "Resources/Bench");
    std::ofstream(dir_ / "Resources/Bench/Big.json") << TemplateText();
  }
  ~BenchAssets() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Use() {
    Runtime::Reset();
    REGISTER_COMPONENT(BenchPart);
    Resources::SetAssetsDirectory(dir_);
  }

 private:
  std::filesystem::path dir_;
};

void BM_LoadTemplate500(benchmark::State& state) {
  BenchAssets assets;
  assets.Use();
  for (auto _ : state) {
    Ref<GameObject> big = Resources::Load<GameObject>("Bench/Big");
    benchmark::DoNotOptimize(big.get());
    state.PauseTiming();
    if (!big) state.SkipWithError("the template did not load");
    Resources::UnloadUnusedAssets();  // the next load reads the file again
    state.ResumeTiming();
  }
  Runtime::Reset();
}
BENCHMARK(BM_LoadTemplate500)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate500(benchmark::State& state) {
  BenchAssets assets;
  assets.Use();
  Ref<GameObject> big = Resources::Load<GameObject>("Bench/Big");
  if (!big) state.SkipWithError("the template did not load");
  for (auto _ : state) {
    Ref<GameObject> copy = Resources::Instantiate(big);
    benchmark::DoNotOptimize(copy.get());
    state.PauseTiming();
    World::DestroyNow(copy.get());
    state.ResumeTiming();
  }
  Runtime::Reset();
}
BENCHMARK(BM_InstantiateTemplate500)->Unit(benchmark::kMillisecond);

// A scene of `roots` empty root objects, unloaded as a scene change or the exit does.
void BM_UnloadSceneOfRoots(benchmark::State& state) {
  Runtime::Reset();
  const int roots = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Scene& scene = World::CreateScene("Many");
    for (int i = 0; i < roots; ++i) World::Adopt(scene, GameObject::NewDetached("Empty"));
    state.ResumeTiming();
    World::UnloadScene(scene);
  }
  state.SetComplexityN(roots);
  Runtime::Reset();
}
BENCHMARK(BM_UnloadSceneOfRoots)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
