// The balancing simulator on the real game: eight players for one in-game day (four sessions
// of eight game minutes, the simulator's default day), played 1, 2, 4 and 8 games at a time.
// Reported: player-days simulated per wall-clock minute, and the speed-up over one job
// measured in the same run. The game processes are the work: on a machine that others share,
// run it when it is quiet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "Simulation.h"
#include "app/AppSession.h"

namespace {

std::map<int, double> g_wallByJobs;

void BM_BalancePlayerDays(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  constexpr int kPlayers = 8;
  double wall = 0, playerDays = 0;
  for (auto _ : state) {
    fz::AppSession::TempDir dir;
    balance::SimulationSetup setup;
    setup.game = FUZZLET_BENCH_GAME;
    setup.workDir = dir.path();
    setup.players = kPlayers;
    setup.days = 1;
    setup.jobs = jobs;
    auto t0 = std::chrono::steady_clock::now();
    auto players = balance::Simulation::Run(setup);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(seconds);
    for (const auto& p : players)
      if (!p.failure.empty()) {
        state.SkipWithError(p.failure.c_str());
        return;
      }
    wall += seconds;
    playerDays += kPlayers * setup.days;
  }
  g_wallByJobs[jobs] = wall;
  state.counters["player_days_per_wall_min"] = playerDays / (wall / 60);
  if (g_wallByJobs.count(1)) state.counters["speedup_over_1_job"] = g_wallByJobs[1] / wall;
}
BENCHMARK(BM_BalancePlayerDays)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
