// The player bot headless, as `fuzzlet --headless --bot` runs it: a fresh player's first
// five game minutes (seed 1). Reported: game seconds per wall second (the goal is at least
// 300, so an hour of play takes twelve seconds) and per second of the process's processor
// time (the same without the disk's waits for the saves), and the process's peak resident
// memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"

namespace {

double ProcessorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

void BM_BotHeadlessFirstFiveMinutes(benchmark::State& state) {
  setenv("FUZZLET_ASSETS", FUZZLET_BENCH_ASSET_DIR, 1);
  constexpr double kMinutes = 5;
  double game = 0, wall = 0, cpu = 0;
  for (auto _ : state) {
    fz::AppSession::TempDir dir;
    std::string error;
    auto options = fz::CommandLine::Parse({"--headless", "--quiet", "--seed", "1", "--data-dir", dir.path(), "--bot",
                                           "--bot-minutes", std::to_string(kMinutes)},
                                          &error);
    if (!options) {
      state.SkipWithError(error.c_str());
      return;
    }
    double cpu0 = ProcessorSeconds();
    auto t0 = std::chrono::steady_clock::now();
    int code = fz::App::Run(*options);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += ProcessorSeconds() - cpu0;
    fz::Log::Reset();
    if (code != 0) {
      state.SkipWithError("the bot's run failed");
      return;
    }
    game += kMinutes * 60;
  }
  state.counters["game_s_per_wall_s"] = game / wall;
  state.counters["game_s_per_cpu_s"] = game / cpu;
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_rss_MiB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BotHeadlessFirstFiveMinutes)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
