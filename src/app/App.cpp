#include "app/App.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/render/SdlWindow.h"
#include "game/Game.h"
// Rendering and UI.
#include "app/UiDemoScene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layouts.h"

namespace fz {

namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
}  // namespace

int App::Run(const Options& o) {
  if (o.help) {
    fmt::print("{}", CommandLine::Usage());
    return 0;
  }
  if (o.version) {
    fmt::print("fuzzlet {}\n", FUZZLET_VERSION);
    return 0;
  }
  // Options whose machinery is not in this build yet are refused, not silently ignored.
  for (auto [given, name] : {std::pair{o.script.has_value(), "--script"},
                             std::pair{o.dumpOnExit.has_value(), "--dump-on-exit"}}) {
    if (given) {
      fmt::print(stderr, "fuzzlet: {} is not available in this build yet\n", name);
      return 2;
    }
  }
  Paths paths = Paths::Resolve(o.dataDir);
  std::string failed;
  if (!paths.Create(&failed)) {
    fmt::print(stderr, "fuzzlet: cannot create the directory {}\n", failed);
    return 2;
  }
  Log::OpenFile(paths.stateDir + "/fuzzlet.log");

  std::unique_ptr<SdlWindow> window;
  if (!o.headless) {
    std::string why;
    window = SdlWindow::Open("Fuzzlet", o.windowWidth, o.windowHeight, &why);
    if (!window) {
      fmt::print(stderr, "fuzzlet: no display could be opened ({}); run with --headless\n", why);
      return 1;
    }
  }

  ManualTimeSource manual;
  SteadyTimeSource steady;
  TimeSource& clock = window ? static_cast<TimeSource&>(steady) : manual;
  Engine engine(clock, o.seed);

  // ---- Rendering and UI: the window gets the real renderer; headless draws only screenshots.
  Renderer& renderer = engine.Service<Renderer>();
  renderer.LoadAssets(paths.assetDir);
  engine.Service<Layouts>().SetDirectory(paths.assetDir + "/ui");
  if (window) renderer.AttachWindow(window.get());
  UiDemoScene::Register(engine);
  // ---- end of rendering and UI

  Game::RegisterScenes(engine);
  std::string first = o.scene.value_or(Game::kFirstScene);
  if (!engine.scenes().Has(first)) {
    fmt::print(stderr, "fuzzlet: there is no scene '{}'\n", first);
    return 2;
  }
  engine.scenes().LoadSceneNow(first);

  long long frame = 0;
  while (!engine.quitRequested()) {
    if (o.frames && frame >= *o.frames) break;
    if (window) {
      window->PollEvents(engine);
      if (engine.quitRequested()) break;
      engine.Tick();  // the renderer draws and presents in the frame's render phase
    } else {
      engine.Step(kHeadlessFrame);
    }
    ++frame;
  }
  int rc = 0;
  if (o.screenshot) {
    std::string why;
    if (renderer.Screenshot(*o.screenshot, &why)) {
      Log::Info("screenshot written to {}", *o.screenshot);
    } else {
      fmt::print(stderr, "fuzzlet: the screenshot {} cannot be written: {}\n", *o.screenshot, why);
      rc = 1;
    }
  }
  engine.Shutdown();
  Log::Info("quit after {} frames", frame);
  return rc;
}

}  // namespace fz
