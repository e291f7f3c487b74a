// Cost of the player's save file: a full save (serialise, scramble, keep the backup, write,
// fsync, rename) next to a bare write + fsync + rename of the same bytes, and a load
// (read, unscramble, parse, map) next to reading the same file. The files go to
// $FUZZLET_BENCH_DIR, else the system's temporary folder: fsync costs what that disk costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "game/data/DataManager.h"
#include "game/data/SaveFile.h"
#include "FullPlayer.h"
#include "platform/ManualClock.h"

namespace fz {
namespace {

// Three slots and all 45 bag cells full, every stone, a machine full of prizes.
std::string FullPlayerJson() {
  DataManager d;
  bench::FillFullPlayer(d, 40, -8.0f);
  return d.ToJson();
}

// A directory with the full player's save, and DataManager set up on it.
class Bench {
 public:
  Bench() {
    const char* base = getenv("FUZZLET_BENCH_DIR");
    std::string tmpl = (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                        "fuzzlet-bench-XXXXXX")
                           .string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    Log::SetStderr(false);
    json = FullPlayerJson();
    bytes = SaveFile::Scramble(json, DataManager::DEFAULT_PASS_PHRASE);
    Files::WriteDurable(dir + DataManager::SAVE_FILE, bytes);
    GameStatics::ResetForTest();
    DataManagerSetup s;
    s.internalFilesDirectory = [this]() -> std::optional<std::string> { return dir; };
    s.now = s.deviceClock = &clock;
    s.random = &random;
    s.settings = &settings;
    DataManager::SetUp(s);
    DataManager::Instance();
  }
  ~Bench() {
    GameStatics::ResetForTest();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Log::SetStderr(true);
  }
  std::string dir, json, bytes;
  ManualClock clock;
  Random random{1};
  SettingsStore settings;
};

void BM_SaveFullPlayer(benchmark::State& state) {
  Bench b;
  for (auto _ : state) DataManager::Save();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(b.bytes.size());
}
BENCHMARK(BM_SaveFullPlayer)->Unit(benchmark::kMicrosecond);

void BM_BareWriteFsyncRename(benchmark::State& state) {
  Bench b;
  std::string path = b.dir + "/bare.dat";
  for (auto _ : state) benchmark::DoNotOptimize(Files::WriteDurable(path, b.bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.bytes.size()));
}
BENCHMARK(BM_BareWriteFsyncRename)->Unit(benchmark::kMicrosecond);

void BM_SerialiseAndScramble(benchmark::State& state) {
  Bench b;
  for (auto _ : state)
    benchmark::DoNotOptimize(SaveFile::Scramble(DataManager::Instance().ToJson(), DataManager::DEFAULT_PASS_PHRASE));
}
BENCHMARK(BM_SerialiseAndScramble)->Unit(benchmark::kMicrosecond);

void BM_LoadFullPlayer(benchmark::State& state) {
  Bench b;
  std::string path = b.dir + DataManager::SAVE_FILE;
  for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Read(path, DataManager::DEFAULT_PASS_PHRASE));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.bytes.size()));
}
BENCHMARK(BM_LoadFullPlayer)->Unit(benchmark::kMicrosecond);

void BM_ReadSameFile(benchmark::State& state) {
  Bench b;
  std::string path = b.dir + DataManager::SAVE_FILE;
  for (auto _ : state) benchmark::DoNotOptimize(Files::Read(path));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.bytes.size()));
}
BENCHMARK(BM_ReadSameFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fz

BENCHMARK_MAIN();
