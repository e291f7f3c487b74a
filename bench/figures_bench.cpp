// The game's performance figures, each against the floor a player's machine sets, timed in
// the same run and interleaved with it, so that a busy machine slows both alike:
// - a play-screen frame (the real scene with HUD, slots and effects, 25 prizes, grabbing)
//   against the bare b2World::Step of its own world inside that frame;
// - heap allocations per steady frame, headless (grabbing, idle) and in a window;
// - a frame in a 540 x 960 window on SDL's software renderer, and the process's resident
//   memory there;
// - the message bus against a direct call of the same handler, 1, 10 and 1,000 a frame;
// - a full save against a bare write + fsync + rename + directory fsync of the same bytes,
//   on the disk and on a RAM disk, and a load against a read + parse of the plain JSON.
// Every ratio is a counter, so it survives --benchmark_report_aggregates_only (take the
// median of --benchmark_repetitions). --figures_table=FILE rewrites the table of figures
// between the markers in FILE (bench/README.md) from the medians of this run.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Layouts.h"
#include "game/core/DataMessage.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"
#include "game/data/DataManager.h"
#include "game/data/SaveFile.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"
#include "game/scenes/Game.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"
#include "FullPlayer.h"

// Every heap allocation through new, counted. SDL and the C libraries allocate with malloc,
// so what this counts is the C++ side: ours, the standard library's and Box2D's.
namespace {
std::atomic<long long> g_news{0};
// FZ_ALLOC_TRACE=1: the call stacks of a few hundred steady-frame allocations, printed
// after the allocation rows (what to look at when one of them is above 0).
bool g_tracing = false;
void* g_traces[512][10];
int g_traceCount = 0;
}
void* operator new(std::size_t n) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (g_tracing && g_traceCount < 512) {
    g_tracing = false;
    backtrace(g_traces[g_traceCount++], 10);
    g_tracing = true;
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace fz {
namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }
long long News() { return g_news.load(std::memory_order_relaxed); }

constexpr double kFrame = 1.0 / 60;

// A scratch directory under base (a RAM disk or the disk), removed at the end.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& base) {
    std::string tmpl = base + "/fuzzlet-figures-XXXXXX";
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string RamDisk() { return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"; }
std::string OnDisk() {
  const char* base = getenv("FUZZLET_BENCH_DIR");
  return base ? base : "/var/tmp";
}

// The game as the app builds it, headless on a manual clock or in a software window, on
// the "PlayScreen" scene with a player past the tutorial. The save goes to a RAM disk, so
// the fsync of each grab's save costs what the CPU does, not what the disk does.
class PlayGame {
 public:
  explicit PlayGame(bool windowed) : dir_(RamDisk()), engine_(clock_, 7) {
    Log::SetMinLevel(LogLevel::Error);
    Log::SetStderr(false);
    MessageBus::SetDefaultRealtimeSource(&busClock_);
    if (windowed) {
      std::string why;
      window_ = SdlWindow::OpenSoftware(540, 960, &why);
      if (!window_) {
        fmt::print(stderr, "figures: no window ({})\n", why);
        std::abort();
      }
    }
    Paths paths = Paths::Resolve(dir_.path);
    paths.assetDir = FUZZLET_BENCH_ASSET_DIR;
    paths.Create();
    engine_.Service<PlatformServices>();
    std::unique_ptr<AudioBackend> audio;
    if (windowed) audio = std::make_unique<SdlMixerAudio>();
    else audio = std::make_unique<RecordingAudio>();
    engine_.AddService(std::make_unique<SoundManager>(engine_, std::move(audio))).LoadIndex(paths.assetDir);
    engine_.Service<AnimatorSystem>().SetAssetDir(paths.assetDir);
    Renderer& renderer = engine_.Service<Renderer>();
    renderer.LoadAssets(paths.assetDir);
    engine_.Service<Layouts>().SetDirectory(paths.assetDir + "/ui");
    if (window_) renderer.AttachWindow(window_.get());
    engine_.Service<VideoAdsPlatform>().Install(AdsMode::Off);
    Game::Install(engine_, paths, &clock_);
    DataManager& d = DataManager::Instance();
    d.tutorialStage = TutorialStage::Done;
    d.didShowTipEvolve = true;
    d.didShowTipBattle = true;
    engine_.scenes().LoadSceneNow("PlayScreen");
    Frames(240);
    manager_ = PSGameManager::Instance();
    if (!manager_ || !manager_->logicHandler) {
      fmt::print(stderr, "figures: the play screen did not open\n");
      std::abort();
    }
    TopUp();
    Frames(240);
    physics().SetSolverStopwatch(&stopwatch_);
  }
  ~PlayGame() {
    engine_.Shutdown();
    MessageBus::SetDefaultRealtimeSource(nullptr);
  }

  PSGameLogicHandler& logic() { return *manager_->logicHandler; }
  UpdatedClawController& claw() { return *logic().clawCon; }
  PhysicsWorld& physics() { return engine_.scenes().activeScene()->System<PhysicsWorld>(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // One frame of endless grabbing: GRAB whenever the claw is back at rest, and every prize
  // won replaced by a new one dropped in from the top, so the machine always holds 25.
  void GrabbingFrame() {
    if (logic().grabsFinished() != seenGrabs_) {
      seenGrabs_ = logic().grabsFinished();
      TopUp();
    }
    if (logic().canMoveClaw && logic().allowHorizontalClawMoving &&
        claw().CurrentMovementState == ClawMovementState::NonVertical)
      MessageBus::Dispatch(anchor_);
    engine_.Step(kFrame);
  }
  void IdleFrame() { engine_.Step(kFrame); }
  int prizes() { return static_cast<int>(logic().activeModelList.size()); }
  double solverSeconds() { return physics().solverSeconds(); }

 private:
  void TopUp() {
    // No eggs: an egg opens the catch popup, which waits for the player.
    static constexpr ModelType kinds[] = {ModelType::MCoin, ModelType::MGem, ModelType::MCarrot, ModelType::MStone3,
                                          ModelType::MStone7};
    while (logic().activeModelList.size() < 25) {
      float x = engine_.random().Range(-4.0f, 4.0f);
      ModelType kind = kinds[engine_.random().Range(0, 5)];
      if (ClampedModel* m = logic().GetModelFromFactory(kind, {x, 2.0f, 0}, {0, 0, 0}))
        logic().activeModelList.emplace_back(m);
      else
        break;
    }
  }

  ScratchDir dir_;
  std::unique_ptr<SdlWindow> window_;
  ManualTimeSource clock_;
  ManualTimeSource busClock_;
  SteadyTimeSource stopwatch_;
  Engine engine_;
  PSGameManager* manager_ = nullptr;
  std::shared_ptr<Message> anchor_ = std::make_shared<Message>(MessageType::AnchorClaw);
  int seenGrabs_ = 0;
};

void PrintTraces() {
  for (int i = 0; i < g_traceCount; ++i) {
    fmt::print(stderr, "--- allocation {}\n", i);
    backtrace_symbols_fd(g_traces[i], 10, 2);
  }
}

long ResidentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// First, so the process holds nothing yet of the other rows: the resident memory of the
// game in a window, after 25 seconds of play.
void BM_WindowResident(benchmark::State& state) {
  PlayGame game(true);
  for (auto _ : state) game.GrabbingFrame();
  state.counters["resident_MB"] = static_cast<double>(ResidentKiB()) / 1024.0;
}
BENCHMARK(BM_WindowResident)->Iterations(1020)->Unit(benchmark::kMillisecond);

// The play-screen frame against the solver's step inside it. A 60 Hz frame runs 5/6 of a
// 0.02 s step on average; both sides are summed over the same frames.
void BM_PlayFrameOverStep(benchmark::State& state) {
  PlayGame game(false);
  for (int i = 0; i < 120; ++i) game.GrabbingFrame();
  double frames = 0, solver0 = game.solverSeconds();
  long long n = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    game.GrabbingFrame();
    frames += Since(t0);
    ++n;
  }
  double solver = game.solverSeconds() - solver0;
  state.counters["frame_us"] = 1e6 * frames / static_cast<double>(n);
  state.counters["step_us"] = 1e6 * solver / static_cast<double>(n);
  state.counters["frame_over_step"] = solver > 0 ? frames / solver : 0;
  state.counters["prizes"] = game.prizes();
  state.counters["grabs"] = game.logic().grabsFinished();
}
BENCHMARK(BM_PlayFrameOverStep)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Heap allocations per steady frame, headless: grabbing without pause, and idle (the claw
// at rest, the prizes settled).
void BM_HeadlessAllocations(benchmark::State& state) {
  bool grabbing = state.range(0) != 0;
  PlayGame game(false);
  // Steady: past two whole grabs, so every pool and list has met its largest need.
  for (int i = 0; i < 120 || (grabbing && game.logic().grabsFinished() < 2); ++i)
    grabbing ? game.GrabbingFrame() : game.IdleFrame();
  long long before = News(), frames = 0;
  static const bool trace = getenv("FZ_ALLOC_TRACE") != nullptr;
  g_traceCount = 0;
  for (auto _ : state) {
    g_tracing = trace;
    grabbing ? game.GrabbingFrame() : game.IdleFrame();
    g_tracing = false;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(News() - before) / static_cast<double>(frames);
  PrintTraces();
}
BENCHMARK(BM_HeadlessAllocations)->ArgName("grabbing")->Arg(1)->Arg(0)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// A frame in a 540 x 960 window on the software renderer (update, draw, present), with the
// allocations it makes.
void BM_WindowFrame(benchmark::State& state) {
  PlayGame game(true);
  for (int i = 0; i < 30; ++i) game.GrabbingFrame();
  long long before = News(), frames = 0;
  double seconds = 0;
  static const bool trace = getenv("FZ_ALLOC_TRACE") != nullptr;
  g_traceCount = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    g_tracing = trace;
    game.GrabbingFrame();
    g_tracing = false;
    seconds += Since(t0);
    ++frames;
  }
  state.counters["frame_ms"] = 1e3 * seconds / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(News() - before) / static_cast<double>(frames);
  PrintTraces();
}
BENCHMARK(BM_WindowFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

// The bus: messages posted in a frame (one reused object, its payload changed before each
// post, as the input handler does) and delivered by the pump's pass, against calling the
// handler directly as often. Blocks of frames alternate, each timed as a whole.
struct Receiver {
  long long sum = 0;
  // Not inlined, so both sides pay for a real call, as a real handler would.
  [[gnu::noinline]] void OnMoveClaw(IMessage& msg) {
    sum += static_cast<const DataMessage<int>&>(msg).PayloadData();
    benchmark::DoNotOptimize(sum);
  }
};

void BM_BusOverDirectCall(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  const int framesPerBlock = std::max(1, 20000 / perFrame);
  ManualTimeSource clock;
  Engine engine(clock);
  MessageBus* bus = engine.CreateGameObject("MessageBus")->AddComponent<MessageBus>();  // on the steady clock
  Receiver r;
  MessageBus::Register(MessageType::MoveClaw, MessageHandler::Of<&Receiver::OnMoveClaw>(&r));
  auto msg = std::make_shared<DataMessage<int>>(MessageType::MoveClaw, 0);
  DataMessage<int> direct(MessageType::MoveClaw, 0);
  double busSeconds = 0, directSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int f = 0; f < framesPerBlock; ++f) {
      for (int i = 0; i < perFrame; ++i) {
        msg->SetPayloadData(i);
        MessageBus::Dispatch(msg);
      }
      bus->DeliveryPass();
    }
    busSeconds += Since(t0);
    t0 = Clock::now();
    for (int f = 0; f < framesPerBlock; ++f) {
      for (int i = 0; i < perFrame; ++i) {
        direct.SetPayloadData(i);
        benchmark::DoNotOptimize(&direct);
        r.OnMoveClaw(direct);
      }
    }
    directSeconds += Since(t0);
  }
  double messages = static_cast<double>(state.iterations()) * framesPerBlock * perFrame;
  state.counters["bus_ns"] = 1e9 * busSeconds / messages;
  state.counters["direct_ns"] = 1e9 * directSeconds / messages;
  state.counters["bus_over_direct"] = directSeconds > 0 ? busSeconds / directSeconds : 0;
  if (MessageBus::queuedCount() != 0) state.SkipWithError("messages left queued");
}
BENCHMARK(BM_BusOverDirectCall)->ArgName("per_frame")->Arg(1)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void FillPlayer(DataManager& d) { bench::FillFullPlayer(d, 25, -7.0f); }

// The full player installed in a scratch directory on base, saved once.
class SaveRig {
 public:
  explicit SaveRig(const std::string& base) : dir(base) {
    GameStatics::ResetForTest();
    Log::SetStderr(false);
    DataManagerSetup s;
    s.internalFilesDirectory = [this]() -> std::optional<std::string> { return dir.path; };
    s.now = s.deviceClock = &clock;
    s.random = &random;
    s.settings = &settings;
    s.stopwatch = &stopwatch;
    DataManager::SetUp(s);
    FillPlayer(DataManager::Instance());
    DataManager::Save();
    json = DataManager::Instance().ToJson();
    bytes = SaveFile::Scramble(json, DataManager::DEFAULT_PASS_PHRASE);
  }
  ~SaveRig() { GameStatics::ResetForTest(); }
  ScratchDir dir;
  ManualClock clock;
  Random random{1};
  SettingsStore settings;
  ManualTimeSource stopwatch;
  std::string json, bytes;
};

// What any durable replace of a file costs: write, fsync, rename over, fsync the folder.
void BareDurableWrite(const std::string& dir, const std::string& bytes) {
  std::string tmp = dir + "/bare.tmp", dst = dir + "/bare.dat";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
    std::abort();
  ::close(fd);
  if (::rename(tmp.c_str(), dst.c_str()) != 0) std::abort();
  int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0 || ::fsync(d) != 0) std::abort();
  ::close(d);
}

void BM_SaveOverBareWrite(benchmark::State& state) {
  SaveRig rig(state.range(0) ? RamDisk() : OnDisk());
  double save = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    DataManager::Save();
    save += Since(t0);
    t0 = Clock::now();
    BareDurableWrite(rig.dir.path, rig.bytes);
    bare += Since(t0);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = 1e6 * save / n;
  state.counters["bare_us"] = 1e6 * bare / n;
  state.counters["save_over_bare"] = bare > 0 ? save / bare : 0;
  state.counters["file_bytes"] = static_cast<double>(rig.bytes.size());
}
BENCHMARK(BM_SaveOverBareWrite)->ArgName("ram_disk")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LoadOverReadAndParse(benchmark::State& state) {
  SaveRig rig(RamDisk());
  std::string save = rig.dir.path + DataManager::SAVE_FILE, plain = rig.dir.path + "/plain.json";
  {
    std::ofstream out(plain, std::ios::binary);
    out << rig.json;
  }
  double load = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto d = SaveFile::Read(save, DataManager::DEFAULT_PASS_PHRASE);
    if (!d) std::abort();
    benchmark::DoNotOptimize(d.get());
    d.reset();
    load += Since(t0);
    t0 = Clock::now();
    auto text = Files::Read(plain);
    auto j = nlohmann::json::parse(*text);
    benchmark::DoNotOptimize(&j);
    j = nullptr;
    bare += Since(t0);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["load_us"] = 1e6 * load / n;
  state.counters["bare_us"] = 1e6 * bare / n;
  state.counters["load_over_bare"] = bare > 0 ? load / bare : 0;
}
BENCHMARK(BM_LoadOverReadAndParse)->Unit(benchmark::kMicrosecond);

// Keeps the median of every counter of every benchmark, by run name.
class FiguresReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      for (const auto& [name, counter] : run.counters) medians[run.run_name.str()][name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Get(const std::string& run, const std::string& counter) const {
    for (const auto& [name, counters] : medians)
      if (name.rfind(run, 0) == 0)
        if (auto it = counters.find(counter); it != counters.end()) return it->second;
    return -1;
  }
  std::map<std::string, std::map<std::string, double>> medians;
};

std::string Fixed(double v, int digits) { return v < 0 ? "—" : fmt::format("{:.{}f}", v, digits); }

// The table of figures in markdown, from the medians.
std::string Table(const FiguresReporter& r) {
  std::ostringstream t;
  t << "| figure | floor | measured | goal |\n|---|---|---|---|\n";
  t << "| play-screen frame, 25 prizes, grabbing | `b2World::Step` of its world | "
    << Fixed(r.Get("BM_PlayFrameOverStep", "frame_over_step"), 2) << " × (" << Fixed(r.Get("BM_PlayFrameOverStep", "frame_us"), 0)
    << " µs over " << Fixed(r.Get("BM_PlayFrameOverStep", "step_us"), 0) << " µs) | ≤ 1.25 × |\n";
  t << "| allocations per steady frame, headless | 0 | " << Fixed(r.Get("BM_HeadlessAllocations/grabbing:1", "allocs_per_frame"), 2)
    << " grabbing, " << Fixed(r.Get("BM_HeadlessAllocations/grabbing:0", "allocs_per_frame"), 2) << " idle | 0 |\n";
  t << "| allocations per steady frame, in a window (ours, not SDL's) | 0 | "
    << Fixed(r.Get("BM_WindowFrame", "allocs_per_frame"), 2) << " | 0 |\n";
  t << "| frame in a 540 × 960 window, software renderer | — | " << Fixed(r.Get("BM_WindowFrame", "frame_ms"), 2)
    << " ms | ≤ 6 ms |\n";
  t << "| resident memory in a window | — | " << Fixed(r.Get("BM_WindowResident", "resident_MB"), 0) << " MB | ≤ 150 MB |\n";
  for (int n : {1, 10, 1000})
    t << "| bus, " << n << " message" << (n > 1 ? "s" : "") << " a frame | direct call of the handler | "
      << Fixed(r.Get(fmt::format("BM_BusOverDirectCall/per_frame:{}", n), "bus_over_direct"), 2) << " × ("
      << Fixed(r.Get(fmt::format("BM_BusOverDirectCall/per_frame:{}", n), "bus_ns"), 1) << " ns a message) | ≤ 3 × |\n";
  t << "| full save, RAM disk | write + fsync + rename + dir fsync | "
    << Fixed(r.Get("BM_SaveOverBareWrite/ram_disk:1", "save_over_bare"), 2) << " × ("
    << Fixed(r.Get("BM_SaveOverBareWrite/ram_disk:1", "save_us"), 0) << " µs) | ≤ 2 × |\n";
  t << "| full save, disk | the same | " << Fixed(r.Get("BM_SaveOverBareWrite/ram_disk:0", "save_over_bare"), 2) << " × ("
    << Fixed(r.Get("BM_SaveOverBareWrite/ram_disk:0", "save_us"), 0) << " µs) | ≤ 1.05 × |\n";
  t << "| load | read + nlohmann-json parse | " << Fixed(r.Get("BM_LoadOverReadAndParse", "load_over_bare"), 2) << " × ("
    << Fixed(r.Get("BM_LoadOverReadAndParse", "load_us"), 0) << " µs) | ≤ 1.15 × |\n";
  return t.str();
}

bool RewriteTable(const std::string& file, const std::string& table) {
  static const std::string kBegin = "<!-- figures begin -->\n", kEnd = "<!-- figures end -->";
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  size_t b = text.find(kBegin), e = text.find(kEnd);
  if (b == std::string::npos || e == std::string::npos || e < b) return false;
  text = text.substr(0, b + kBegin.size()) + table + text.substr(e);
  std::ofstream out(file, std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace fz

int main(int argc, char** argv) {
  std::string tableFile;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--figures_table=", 0) == 0) tableFile = a.substr(16);
    else args.push_back(argv[i]);
  }
  // The game finds its catalog where the app would; here, the build tree's.
  setenv("FUZZLET_ASSETS", FUZZLET_BENCH_ASSET_DIR, 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  fz::FiguresReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::string table = fz::Table(reporter);
  fmt::print("\n{}", table);
  int code = 0;
  if (!tableFile.empty() && !fz::RewriteTable(tableFile, table)) {
    fmt::print(stderr, "figures: {} has no <!-- figures begin --> ... <!-- figures end --> markers\n", tableFile);
    code = 1;
  }
  benchmark::Shutdown();
  return code;
}
