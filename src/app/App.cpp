#include "app/App.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/AppHost.h"
#include "app/AppSession.h"
#include "app/CatalogOverride.h"
#include "app/GameStateKeys.h"
#include "app/ManPage.h"
#include "app/UiDemoScene.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SessionRecorder.h"
#include "app/SessionRecording.h"
#include "app/StateHash.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Files.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Layouts.h"
#include "game/core/SoundMuteKey.h"
#include "game/scenes/Game.h"
#include "game/services/DemoAdCardController.h"
#include "game/ui/PanelDemoScene.h"
#include "game/ui/PopupDemoScene.h"
#include "platform/DateTime.h"
#include "platform/FrameLoop.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/PageQueries.h"
#endif

namespace fz {

namespace {
// This run's log and the four before it, each at most 1 MiB.
constexpr int kLogFilesKept = 5;
constexpr long kLogFileBytes = 1 << 20;
#ifdef __EMSCRIPTEN__
constexpr auto kPauseSource = SdlEventPump::PauseSource::Page;
#else
constexpr auto kPauseSource = SdlEventPump::PauseSource::Window;
#endif

bool WriteState(const std::string& file, const nlohmann::json& state) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << state.dump(2) << "\n";
  return static_cast<bool>(out);
}

// Everything one run holds once its window (if any) is open, in the order it is made.
struct Session {
  Session(Options options, const Paths& p, std::unique_ptr<SdlWindow> w, std::optional<SessionRecording> r)
      : o(std::move(options)),
        paths(p),
        window(std::move(w)),
        replay(std::move(r)),
        // Frames of exactly 1/60 s wherever a run must repeat: headless, and a recorded or bot
        // run in a window (paced to 60 a second of real time).
        fixedFrames(!window || o.record || o.bot),
        engine(fixedFrames ? static_cast<TimeSource&>(manual) : steady, o.seed),
        // In a window the desktop's own services; headless the quiet stand-ins, whose clock
        // moves only when a script says so, over the settings file (so a second run remembers).
        platform(window ? PlatformServices::InstallDesktop(engine, paths) : PlatformServices::InstallHeadless(engine, paths)),
        host(engine, platform.manualClock() ? std::vector<ManualClock*>{platform.manualClock()} : std::vector<ManualClock*>{}),
        renderer(engine.Service<Renderer>()),
        events(kPauseSource) {}

  // Sets up a recording or a replay, installs sound, art, ads and the game and loads the first
  // scene; an exit code on failure.
  int Start();
  // A run that must repeat: the bot, a replay, or fixed frames until the end.
  void RunFixed();
  void RunScript(const std::vector<ScriptLine>& script, const std::string& scriptDir);
  // One frame in the window; false once the run is over.
  bool Frame();
  // Screenshot, dump, the last saves; the exit code.
  int Finish();

  Options o;
  Paths paths;
  std::unique_ptr<SdlWindow> window;
  std::optional<SessionRecording> replay;
  CatalogOverride::Values catalogValues;
  bool fixedFrames;
  ManualTimeSource manual;
  SteadyTimeSource steady;
  Engine engine;
  PlatformServices& platform;
  AppHost host;
  Renderer& renderer;
  SdlEventPump events;
  std::unique_ptr<SessionRecorder> recorder;
  std::chrono::steady_clock::time_point due;
  long long frame = 0;
  int code = 0;
};

int Session::Start() {
  // A window run that must repeat keeps the desktop's services but a clock that moves with
  // its frames.
  if (window && fixedFrames) platform.PinClock();
  if (o.clock) platform.manualClock()->Set(*DateTime::Parse(*o.clock));
  host.FollowFrames(replay ? replay->start().clockFollowsFrames : (window && fixedFrames) || o.bot);
  std::string first = o.scene.value_or(Game::kFirstScene);
  if (replay) {
    std::string why;
    platform.manualClock()->Set(*DateTime::Parse(replay->start().clock));
    platform.settings().Assign(replay->start().settings, "the recording's settings");
    if (!AppSession::PutFiles(replay->start(), paths.dataDir, &why)) {
      Log::Print(stderr, fmt::format("fuzzlet: cannot replay {}: {}\n", *o.replay, why));
      return 1;
    }
  }
  if (o.record) {
    SessionStart start{SessionRecording::kFormat, FUZZLET_VERSION, o.seed, first, o.ads,
                       platform.clock().Now().ToString(), (window && fixedFrames) || o.bot,
                       platform.settings().ToJson(), AppSession::DataFiles(paths.dataDir)};
    std::string why;
    recorder = SessionRecorder::Open(*o.record, start, &why);
    if (!recorder) {
      Log::Print(stderr, fmt::format("fuzzlet: {}\n", why));
      return 1;
    }
    host.recorder = recorder.get();
    engine.Service<Input>().SetListener([this](const InputEvent& e) { recorder->Input(host.frame(), e); });
    events.onPause = [this](bool paused) { recorder->Pause(host.frame(), paused); };
  }
  // Fixed frames in the window keep to 60 a second of real time, whatever the screen's
  // refresh; a frame that comes late is not made up for.
  due = std::chrono::steady_clock::now();
  if (window)
    host.beforeStep = [this] {
      constexpr auto kFrame = std::chrono::microseconds(16667);
      auto now = std::chrono::steady_clock::now();
      due = std::max(due + kFrame, now - kFrame);
      if (due > now) std::this_thread::sleep_until(due);
      events.Poll(engine, *window);
    };

  // Sound and animation data: the sound device in a window; headless, silence that keeps a
  // list of what was played for the state dump.
  {
    std::unique_ptr<AudioBackend> audio;
    RecordingAudio* recorder = nullptr;
    if (window) {
      audio = std::make_unique<SdlMixerAudio>();
    } else {
      auto rec = std::make_unique<RecordingAudio>();
      recorder = rec.get();
      audio = std::move(rec);
    }
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(audio))).LoadIndex(paths.assetDir);
    engine.Service<AnimatorSystem>().SetAssetDir(paths.assetDir);
    host.dump().Add("sounds", [recorder] { return recorder ? recorder->played() : std::vector<std::string>{}; });
    host.onDumped.push_back([recorder] { if (recorder) recorder->Clear(); });
  }

  // Rendering and UI: the window gets the real renderer; headless draws only screenshots.
  renderer.LoadAssets(paths.assetDir);
  engine.Service<Layouts>().SetDirectory(paths.assetDir + "/ui");
  if (window) renderer.AttachWindow(window.get());
  UiDemoScene::Register(engine);
  PanelDemoScene::Register(engine);
  host.screenshot = [this](const std::string& file, std::string* error) { return renderer.Screenshot(file, error); };

  // Video ads as --ads says (the demo shows its card) and the popup gallery scene.
  {
    engine.Service<VideoAdsPlatform>().Install(VideoAdsPlatform::ParseMode(o.ads).value_or(AdsMode::Demo));
    DemoAdCardController::Install(engine);
    PopupDemoScene::Register(engine);
  }

  Game::Install(engine, paths, fixedFrames ? &manual : nullptr);
  SoundMuteKey::Install(engine, platform.settings());
  GameStateKeys::Add(host, engine, paths.assetDir);
  host.dataDir = paths.dataDir;
  if (!engine.scenes().Has(first)) {
    Log::Print(stderr, fmt::format("fuzzlet: there is no scene '{}'\n", first));
    return 2;
  }
  engine.scenes().LoadSceneNow(first);
  for (const auto& [key, value] : catalogValues) {
    std::string why;
    if (!host.SetCatalog(key, value, &why)) {
      Log::Print(stderr, fmt::format("fuzzlet: catalog override {}: '{}': {}\n", *o.catalogOverride, key, why));
      return 2;
    }
  }
#ifdef __EMSCRIPTEN__
  if (window)
    PageQueries::Install([this] { return host.State().dump(); },
                         [this](const std::string& name) { return host.ClickPoint(name); },
                         [this](const std::string& name) { return host.IsActive(name); });
#endif
  return 0;
}

void Session::RunScript(const std::vector<ScriptLine>& script, const std::string& scriptDir) {
  std::string message;
  ScriptRunner runner(host);
  runner.SetBaseDir(scriptDir);
  code = runner.Run(script, &message);
  if (code != 0) Log::Print(stderr, fmt::format("fuzzlet: {}\n", message));
}

void Session::RunFixed() {
  if (o.bot) {
    code = AppSession::RunBot(host, o.botMinutes, o.botLog);
  } else if (replay) {
    std::string why;
    if (!AppSession::Replay(*replay, host, &why)) {
      Log::Print(stderr, fmt::format("fuzzlet: {}: {}\n", *o.replay, why));
      code = 1;
    }
  } else {
    while (!engine.quitRequested() && !(o.frames && host.frame() >= *o.frames)) host.StepFrame();
  }
}

bool Session::Frame() {
  if (engine.quitRequested()) return false;
  if (o.frames && frame >= *o.frames) return false;
  events.Poll(engine, *window);
  if (engine.quitRequested()) return false;
  engine.Tick();  // the renderer draws and presents in the frame's render phase
  ++frame;
  return true;
}

int Session::Finish() {
  // The final state of a recorded or replayed session, before anything after the run.
  if (recorder || replay) {
    std::string hash = StateHash::Of(host.StateOf(StateHash::Keys()));
    if (recorder) {
      engine.Service<Input>().SetListener(nullptr);
      events.onPause = nullptr;
      host.recorder = nullptr;
      if (!recorder->End(host.frame(), hash)) {
        Log::Print(stderr, fmt::format("fuzzlet: the recording {} could not be written whole\n", *o.record));
        code = code ? code : 1;
      }
      Log::Print(stdout, fmt::format("recorded {} frames to {}; final state hash {}\n", host.frame(), *o.record, hash));
    }
    if (replay) code = AppSession::ReportReplay(*replay, *o.replay, host.frame(), hash, code);
  }
  if (o.screenshot) {
    std::string why;
    if (renderer.Screenshot(*o.screenshot, &why)) {
      Log::Info("screenshot written to {}", *o.screenshot);
    } else {
      Log::Print(stderr, fmt::format("fuzzlet: the screenshot {} cannot be written: {}\n", *o.screenshot, why));
      code = code ? code : 1;
    }
  }
  if (o.dumpOnExit && !WriteState(*o.dumpOnExit, host.State())) {
    Log::Print(stderr, fmt::format("fuzzlet: cannot write {}\n", *o.dumpOnExit));
    code = code ? code : 1;
  }
  if (window) window->SavePlacement(platform.settings());
  engine.Shutdown();
  // After the game's own last save, so that the next start reads this one.
  if (std::string why; !host.FlushPendingSave(&why)) {
    Log::Print(stderr, fmt::format("fuzzlet: write-save: {}\n", why));
    code = code ? code : 1;
  }
  Log::Info("quit after {} frames", engine.time().frameCount());
  return code;
}
}  // namespace

int App::Run(const Options& given) {
  Options o = given;
  if (o.help) {
    Log::Print(stdout, CommandLine::Usage() + CommandLine::ScriptHelp());
    return 0;
  }
  if (o.man) {
    Log::Print(stdout, ManPage::FromUsage(CommandLine::Usage() + CommandLine::ScriptHelp(), FUZZLET_VERSION));
    return 0;
  }
  if (o.version) {
    Log::Print(stdout, fmt::format("fuzzlet {}\n", FUZZLET_VERSION));
    return 0;
  }
  if (o.script && !o.headless) {
    Log::Print(stderr, "fuzzlet: --script runs headless: add --headless\n");
    return 2;
  }
  // A replay starts as its recording did, headless, in a directory of its own.
  std::optional<SessionRecording> replay;
  std::unique_ptr<AppSession::TempDir> replayDir;
  if (o.replay) {
    auto text = Files::Read(*o.replay);
    std::string why = "it cannot be read";
    if (text) replay = SessionRecording::Parse(*text, FUZZLET_VERSION, &why);
    if (!replay) {
      Log::Print(stderr, fmt::format("fuzzlet: cannot replay {}: {}\n", *o.replay, why));
      return 2;
    }
    replayDir = std::make_unique<AppSession::TempDir>();
    if (replayDir->path().empty()) {
      Log::Print(stderr, "fuzzlet: there is no temporary directory to replay in\n");
      return 1;
    }
    o.headless = true;
    o.seed = replay->start().seed;
    o.scene = replay->start().scene;
    o.ads = replay->start().ads;
    o.dataDir = replayDir->path();
  }
  Paths paths = Paths::Resolve(o.dataDir);
  std::vector<ScriptLine> script;
  std::string scriptDir;
  if (o.script) {
    auto text = Files::Read(*o.script);
    if (!text) {
      Log::Print(stderr, fmt::format("fuzzlet: cannot read the script {}\n", *o.script));
      return 2;
    }
    std::string why;
    auto parsed = Script::Parse(*text, &why, {{"DATA_DIR", paths.dataDir}});
    if (!parsed || !CommandLine::ApplyScriptArgs(&o, Script::Args(*text), &why)) {
      Log::Print(stderr, fmt::format("fuzzlet: {}\n", why));
      return 2;
    }
    script = std::move(*parsed);
    std::error_code ec;
    scriptDir = std::filesystem::absolute(*o.script, ec).parent_path().string();
  }

  std::vector<std::string> looked;
  if (auto found = Paths::FindAssetDir(Paths::ProcessEnv, &looked)) {
    paths.assetDir = *found;
  } else {
    std::string where;
    for (const std::string& dir : looked) where += "  " + dir + "\n";
    Log::Print(stderr, fmt::format("fuzzlet: the game's data (art, sounds, catalog) is not installed; looked for {} in:\n{}"
                                   "Install the game (cmake --install), or set FUZZLET_ASSETS to the folder of its data.\n",
                                   Paths::kAssetMarker, where));
    return 1;
  }
  // A designer's catalog values are checked whole before anything starts.
  CatalogOverride::Values catalogValues;
  if (o.catalogOverride) {
    std::string why;
    if (!CatalogOverride::Check(*o.catalogOverride, paths.assetDir, &catalogValues, &why)) {
      Log::Print(stderr, fmt::format("fuzzlet: {}\n", why));
      return 2;
    }
  }
  std::string failed;
  if (!paths.Create(&failed)) {
    Log::Print(stderr, fmt::format("fuzzlet: cannot create the directory {}\n", failed));
    return 2;
  }
  Log::SetMinLevel(o.verbose ? LogLevel::Debug : o.quiet ? LogLevel::Warning : LogLevel::Info);
  if (!Log::OpenRotated(paths.stateDir + "/fuzzlet.log", kLogFilesKept, kLogFileBytes))
    Log::Warning("the log file {}/fuzzlet.log cannot be opened; logging to stderr only", paths.stateDir);

  std::unique_ptr<SdlWindow> window;
  if (!o.headless) {
    std::string why;
    SettingsStore stored(paths.configDir + "/settings.json");  // read only: the platform's store writes
    stored.Load();
    std::optional<Vec2> size;
    if (o.windowGiven) size = Vec2{static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)};
    window = SdlWindow::Open("Fuzzlet", SdlWindow::LoadPlacement(stored), size, &why);
    if (!window) {
      Log::Print(stderr, fmt::format("fuzzlet: there is no display to open the game's window on ({}).\n"
                                     "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set), or run it without a\n"
                                     "window: fuzzlet --headless --frames 600 --screenshot shot.png\n",
                                     why));
      return 1;
    }
    window->SetIcon(paths.assetDir + "/icons/fuzzlet-256.png");
  }

  // On the heap: a page's frame loop outlives this call's stack.
  auto session = std::make_unique<Session>(std::move(o), paths, std::move(window), std::move(replay));
  Session& run = *session;
  run.catalogValues = std::move(catalogValues);
  if (int code = run.Start(); code != 0) return code;
  if (run.o.script) {
    run.RunScript(script, scriptDir);
    return run.Finish();
  }
  if (run.fixedFrames) {
    run.RunFixed();
    return run.Finish();
  }
  FrameLoopCalls calls;
  calls.frame = [&run] { return run.Frame(); };
  calls.pageHidden = [&run](bool hidden) { run.engine.ApplicationPause(hidden); };
  calls.finish = [s = std::shared_ptr<Session>(std::move(session))] { return s->Finish(); };
  return FrameLoop::Run(std::move(calls));
}

}  // namespace fz
