// Cost of a UI frame: building the demo scene's draw list (every frame in a window) and
// drawing it with the software renderer (a screenshot).
#include <benchmark/benchmark.h>

#include "app/UiDemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Files.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layouts.h"

namespace {

struct Demo {
  fz::ManualTimeSource clock;
  fz::Engine engine{clock};
  Demo() {
    fz::Log::SetMinLevel(fz::LogLevel::Error);
    // The bench binaries live one folder below the build tree's assets.
    std::string assets = fz::Files::Directory(fz::Files::Directory(fz::Paths::DefaultAssetDir())) + "/assets";
    engine.Service<fz::Input>();
    engine.Service<fz::Renderer>().LoadAssets(assets);
    engine.Service<fz::Layouts>().SetDirectory(assets + "/ui");
    fz::UiDemoScene::Register(engine);
    engine.scenes().LoadSceneNow(fz::UiDemoScene::kName);
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  }
};

void BM_BuildDemoFrame(benchmark::State& state) {
  Demo demo;
  fz::DrawList list;
  for (auto _ : state) {
    demo.engine.Service<fz::Renderer>().BuildFrame(list);
    benchmark::DoNotOptimize(list.items().size());
  }
}
BENCHMARK(BM_BuildDemoFrame);

void BM_SoftwareRenderDemo(benchmark::State& state) {
  Demo demo;
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  for (auto _ : state) benchmark::DoNotOptimize(demo.engine.Service<fz::Renderer>().RenderImage(w, h));
}
BENCHMARK(BM_SoftwareRenderDemo)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
