// Preferences store: reads and writes against the in-memory map, and a save of a typical batch.
#include "platform/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Log.h"

namespace {

using platform::Prefs;

// Builds distinct keys ahead of the timed loops, so string building is not measured there: a count
// of 500 gives 010Current0Value to 010Current499Value.
std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("010Current" + std::to_string(i) + "Value");
  return keys;
}

void BM_GetIntMemory(benchmark::State& state) {
  Prefs::UseMemory();
  const std::vector<std::string> keys = Keys(500);
  for (const std::string& key : keys) Prefs::SetInt(key, 1);
  std::size_t i = 0;
  // The index wraps, so read 500 is of key 0 again; DoNotOptimize keeps the unused result from
  // being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt(keys[i++ % keys.size()]));
  Prefs::Close();
}
BENCHMARK(BM_GetIntMemory);

void BM_SetFloatMemory(benchmark::State& state) {
  Prefs::UseMemory();
  const std::vector<std::string> keys = Keys(500);
  std::size_t i = 0;
  for (auto _ : state) {
    // Later passes change the value: key 0 gets 0, then 500.
    Prefs::SetFloat(keys[i % keys.size()], static_cast<float>(i));
    ++i;
  }
  Prefs::Close();
}
BENCHMARK(BM_SetFloatMemory);

// One save of 200 changed keys (mixed types) to the SQLite file, fsync included.
void BM_Save200ChangedKeysSqlite(benchmark::State& state) {
  platform::Log::SetEcho(false);
  std::string dir = (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
  // mkdtemp fills in the X's inside dir itself, so it must run before Open uses the path.
  if (!mkdtemp(dir.data()) || !Prefs::Open(dir).ok()) {
    state.SkipWithError("cannot open a store in a temp dir");
    return;
  }
  const std::vector<std::string> keys = Keys(200);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new round gives all 200 keys new values before each save; round 2 writes 2, 1.0 or
    // "value-2".
    ++round;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // Splits the keys into 67 ints, 67 floats and 66 strings.
      if (k % 3 == 0)
        Prefs::SetInt(keys[k], round);
      else if (k % 3 == 1)
        Prefs::SetFloat(keys[k], round * 0.5f);
      else
        Prefs::SetString(keys[k], "value-" + std::to_string(round));
    }
    state.ResumeTiming();
    if (!Prefs::Save().ok()) state.SkipWithError("save failed");
  }
  // Closed before its directory is deleted.
  Prefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Save200ChangedKeysSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
