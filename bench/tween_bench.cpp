// The tween service under load: 1,000 tweens running every frame, and the same with tweens
// ending and new ones starting all the time. Each reports its frame time and the heap
// allocations per frame once warm, which must be zero (finished tweens are reused).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/tween/TweenManager.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// The counting operator new below pairs malloc with free on purpose; GCC cannot see that
// every allocation in the program goes through it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace fz {
namespace {

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60.0;

struct World {
  ManualTimeSource clock;
  Engine engine{clock};
  TweenManager& tweens = engine.Service<TweenManager>();
  std::vector<GameObject*> objects;
  std::vector<float> alphas = std::vector<float>(kTweens, 1.0f);

  World() {
    for (int i = 0; i < kTweens; ++i) objects.push_back(engine.CreateGameObject("o"));
  }
  // One tween of a mix of kinds for object i.
  TweenHandle Start(int i, float duration) {
    Transform& t = objects[static_cast<size_t>(i)]->transform();
    switch (i % 4) {
      case 0: return tweens.Move(t, {static_cast<float>(i % 7), 3, 0}, duration).SetEase(Ease::InOutQuad);
      case 1: return tweens.Scale(t, 1.5f, duration).SetEase(Ease::OutBack);
      case 2: return tweens.LocalRotate(t, 1080, duration, RotateMode::Full).SetEase(Ease::Linear);
      default: {
        float* a = &alphas[static_cast<size_t>(i)];
        return tweens.Fade([a] { return *a; }, [a](float v) { *a = v; }, 0, duration)
            .SetTarget(*objects[static_cast<size_t>(i)]);
      }
    }
  }
};

void Report(benchmark::State& state, long long allocations, long long frames) {
  double perFrame = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["tweens"] = kTweens;
  if (allocations != 0) state.SkipWithError("tweens allocated in steady state");
}

void BM_ThousandRunningTweens(benchmark::State& state) {
  World w;
  for (int i = 0; i < kTweens; ++i) w.Start(i, 0.5f + 0.001f * static_cast<float>(i)).SetLoops(-1, LoopType::Yoyo);
  for (int i = 0; i < 30; ++i) w.engine.Step(kFrame);
  long long frames = 0;
  long long before = gAllocations.load();
  for (auto _ : state) {
    w.engine.Step(kFrame);
    ++frames;
  }
  Report(state, gAllocations.load() - before, frames);
}
BENCHMARK(BM_ThousandRunningTweens)->Unit(benchmark::kMicrosecond);

// Every tween lasts about a quarter second and starts its successor when it ends, so some
// 60 tweens are made and 60 recycled each frame.
void BM_ThousandTweensEndingAndStarting(benchmark::State& state) {
  World w;
  struct Chain {
    World* w;
    int i;
    void operator()() const { w->Start(i, 0.25f).OnComplete(*this); }
  };
  for (int i = 0; i < kTweens; ++i)
    w.Start(i, 0.05f + 0.2f * static_cast<float>(i) / kTweens).OnComplete(Chain{&w, i});
  for (int i = 0; i < 60; ++i) w.engine.Step(kFrame);
  long long frames = 0;
  long long before = gAllocations.load();
  for (auto _ : state) {
    w.engine.Step(kFrame);
    ++frames;
  }
  Report(state, gAllocations.load() - before, frames);
}
BENCHMARK(BM_ThousandTweensEndingAndStarting)->Unit(benchmark::kMicrosecond);

void BM_ThousandTweenSequences(benchmark::State& state) {
  World w;
  for (int i = 0; i < kTweens; ++i) {
    Transform& t = w.objects[static_cast<size_t>(i)]->transform();
    Sequence s = w.tweens.NewSequence();
    s.Append(w.tweens.LocalMoveY(t, 1, 0.3f)).Join(w.tweens.Scale(t, 1.2f, 0.3f)).AppendInterval(0.1f).SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < 60; ++i) w.engine.Step(kFrame);
  long long frames = 0;
  long long before = gAllocations.load();
  for (auto _ : state) {
    w.engine.Step(kFrame);
    ++frames;
  }
  Report(state, gAllocations.load() - before, frames);
}
BENCHMARK(BM_ThousandTweenSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fz

BENCHMARK_MAIN();
