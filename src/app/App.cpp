#include "app/App.h"

#include <fmt/format.h>

#include <memory>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/render/SdlWindow.h"
#include "game/Game.h"

namespace fz {

namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
const Color kSkyTop = Color::FromBytes(0xBF, 0xE6, 0xFF);
const Color kSkyBottom = Color::FromBytes(0xFF, 0xF4, 0xD6);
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
  for (auto [given, name] : {std::pair{o.screenshot.has_value(), "--screenshot"}, std::pair{o.script.has_value(), "--script"},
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

  // --- Sound and animation data: the sound device in a window, silence headless. ---
  {
    std::unique_ptr<AudioBackend> audio;
    if (window) audio = std::make_unique<SdlMixerAudio>();
    else audio = std::make_unique<NullAudio>();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(audio))).LoadIndex(paths.assetDir);
    engine.Service<AnimatorSystem>().SetAssetDir(paths.assetDir);
  }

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
      engine.Tick();
      window->Clear(kSkyTop, kSkyBottom);
      window->Present();
    } else {
      engine.Step(kHeadlessFrame);
    }
    ++frame;
  }
  engine.Shutdown();
  Log::Info("quit after {} frames", frame);
  return 0;
}

}  // namespace fz
