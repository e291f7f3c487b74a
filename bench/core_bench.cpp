// Per-frame cost of the object model: many waiting routines, many updating components, and
// many components parked on inactive objects (pooled prizes) that must cost next to nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

class Host : public Component {};

class Ticker : public Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
  void FixedUpdate() override { ++ticks; }
};

Routine WaitLong(int* resumed) {
  for (;;) {
    co_await Wait{3600};
    ++*resumed;
  }
}

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  ManualTimeSource clock;
  Engine engine(clock);
  Host* host = engine.CreateGameObject("host")->AddComponent<Host>();
  int resumed = 0;
  for (int i = 0; i < 10000; ++i) host->StartRoutine(WaitLong(&resumed));
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(resumed);
  state.counters["routines"] = static_cast<double>(engine.routines().count());
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000UpdatingComponents(benchmark::State& state) {
  ManualTimeSource clock;
  Engine engine(clock);
  for (int i = 0; i < 1000; ++i) engine.CreateGameObject("t")->AddComponent<Ticker>();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWith1000UpdatingComponents)->Unit(benchmark::kMicrosecond);

// 10,000 pooled objects that never started: the frame stays near the cost of an empty one
// instead of rising with every object a long session has parked.
void BM_FrameWith10000InactiveComponents(benchmark::State& state) {
  ManualTimeSource clock;
  Engine engine(clock);
  for (int i = 0; i < 10000; ++i) {
    GameObject* o = engine.CreateGameObject("pooled");
    o->AddComponent<Ticker>();
    o->SetActive(false);
  }
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["waiting to start"] = static_cast<double>(engine.pendingStartCount());
}
BENCHMARK(BM_FrameWith10000InactiveComponents)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  ManualTimeSource clock;
  Engine engine(clock);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fz

BENCHMARK_MAIN();
