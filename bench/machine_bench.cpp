// The claw machine headless: a frame of the full play screen (25 prizes, the claw going down
// and up without pause) next to the bare physics step of the same bodies in the same run,
// the heap allocations per frame, and fifty scripted grabs over random prizes with their
// success rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Layouts.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"
#include "game/data/GameInformation.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/MachineScene.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"

namespace {
long long g_allocations = 0;
long long g_physicsAllocations = 0;  // made while the physics world steps
bool g_inPhysics = false;
}

void* operator new(std::size_t n) {
  ++g_allocations;
  if (g_inPhysics) ++g_physicsAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace fz {
namespace {

constexpr double kFrame = 1.0 / 60;

// Scene systems step in the order they were made: one made before the physics world and one
// after it bracket its step, so the allocations of the solver and its contact bookkeeping
// can be told from the rest of the frame.
struct PhysicsOpens : SceneSystem {
  using SceneSystem::SceneSystem;
  void FixedStep(float) override { g_inPhysics = true; }
};
struct PhysicsCloses : SceneSystem {
  using SceneSystem::SceneSystem;
  void FixedStep(float) override { g_inPhysics = false; }
};

// The play screen on a manual clock, kept full: every prize won is replaced by a new one
// dropped in from the top, so the machine always holds 25.
class Machine {
 public:
  explicit Machine(uint64_t seed) : engine_(clock_, seed) {
    Log::SetMinLevel(LogLevel::Error);
    MessageBus::SetDefaultRealtimeSource(&busClock_);
    catalog_ = std::make_unique<GameInformation>();
    catalog_->LoadFrom(FUZZLET_BENCH_ASSET_DIR);
    engine_.Service<AnimatorSystem>().SetAssetDir(FUZZLET_BENCH_ASSET_DIR);
    engine_.Service<Layouts>().SetDirectory(std::string(FUZZLET_BENCH_ASSET_DIR) + "/ui");
    engine_.Service<SoundManager>();
    engine_.scenes().Register(MachineScene::kSceneName, [this](Scene& s) {
      s.System<PhysicsOpens>();
      manager_ = MachineScene::Build(s);
      s.System<PhysicsCloses>();
    });
    engine_.scenes().LoadSceneNow(MachineScene::kSceneName);
    Frames(1);
    std::vector<ModelType> kinds;
    for (int i = 0; i < 25; ++i) kinds.push_back(Kind());
    logic().GenerateModels(kinds, nullptr);
    Frames(180);
  }
  ~Machine() { engine_.Shutdown(); }

  PSGameLogicHandler& logic() { return *manager_->logicHandler; }
  UpdatedClawController& claw() { return *logic().clawCon; }
  PhysicsWorld& physics() { return engine_.scenes().activeScene()->System<PhysicsWorld>(); }
  Engine& engine() { return engine_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // One frame of endless grabbing: GRAB whenever the claw is back at rest.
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
  void TopUp() {
    while (logic().activeModelList.size() < 25) {
      float x = engine_.random().Range(-4.0f, 4.0f);
      if (ClampedModel* m = logic().GetModelFromFactory(Kind(), {x, 2.0f, 0}, {0, 0, 0}))
        logic().activeModelList.emplace_back(m);
    }
  }
  ModelType Kind() {
    static constexpr ModelType kinds[] = {ModelType::MEgg, ModelType::MCoin, ModelType::MGem, ModelType::MCarrot,
                                          ModelType::MStone3, ModelType::MStone7, ModelType::MEgg2};
    return kinds[engine_.random().Range(0, 7)];
  }

 private:
  ManualTimeSource clock_;
  ManualTimeSource busClock_;
  Engine engine_;
  std::unique_ptr<GameInformation> catalog_;
  PSGameManager* manager_ = nullptr;
  std::shared_ptr<Message> anchor_ = std::make_shared<Message>(MessageType::AnchorClaw);
  int seenGrabs_ = 0;
};

void BM_PlayScreenFrame(benchmark::State& state) {
  Machine m(7);
  m.Frames(60);
  for (auto _ : state) m.GrabbingFrame();
  state.counters["prizes"] = static_cast<double>(m.logic().activeModelList.size());
}
BENCHMARK(BM_PlayScreenFrame);

void BM_PhysicsStepAlone(benchmark::State& state) {
  Machine m(7);
  for (int i = 0; i < 300; ++i) m.GrabbingFrame();
  PhysicsWorld& world = m.physics();
  for (auto _ : state) world.FixedStep(0.02f);
  state.counters["bodies"] = world.bodyCount();
}
BENCHMARK(BM_PhysicsStepAlone);

// Both in one run on the same bodies: frames and bare steps alternate, and each is timed.
// A 60 Hz frame runs 5/6 of a 0.02 s step on average, so the ratio uses that share.
// Allocations are counted apart for the physics step and for the rest of the frame.
void BM_FrameOverPhysics(benchmark::State& state) {
  Machine m(7);
  // The GRAB button's own per-frame look (a UI widget) is not the machine's work: set aside.
  if (GameObject* button = m.engine().Find("MachineGrab")) button->SetActive(false);
  for (int i = 0; i < 300; ++i) m.GrabbingFrame();
  using Clock = std::chrono::steady_clock;
  double frameSeconds = 0, stepSeconds = 0;
  long long frames = 0;
  long long allocations = 0, physicsAllocations = 0, movingFrames = 0, movingAllocations = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ClawMovementState before = m.claw().CurrentMovementState;
    long long a0 = g_allocations, p0 = g_physicsAllocations;
    m.GrabbingFrame();
    long long inPhysics = g_physicsAllocations - p0;
    long long used = g_allocations - a0 - inPhysics;
    auto t1 = Clock::now();
    m.physics().FixedStep(0.02f);
    auto t2 = Clock::now();
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    stepSeconds += std::chrono::duration<double>(t2 - t1).count();
    ++frames;
    allocations += used;
    physicsAllocations += inPhysics;
    // Claw traffic: a frame in the middle of a descent or a rise, no phase change in it.
    ClawMovementState after = m.claw().CurrentMovementState;
    if (before == after && (after == ClawMovementState::Anchor || after == ClawMovementState::Drag) &&
        !m.claw().isDroppingItem) {
      ++movingFrames;
      movingAllocations += used;
    }
  }
  state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
  state.counters["physics_step_us"] = 1e6 * stepSeconds / static_cast<double>(frames);
  state.counters["frame_over_physics"] = frameSeconds / (stepSeconds * 5.0 / 6.0);
  state.counters["allocs_per_frame_outside_physics"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocs_per_frame_in_physics"] = static_cast<double>(physicsAllocations) / static_cast<double>(frames);
  state.counters["allocs_per_moving_frame_outside_physics"] =
      movingFrames ? static_cast<double>(movingAllocations) / static_cast<double>(movingFrames) : 0;
}
BENCHMARK(BM_FrameOverPhysics)->Iterations(3000);

// Fifty grabs aimed over random prizes through a real drag, as a player would make them.
void BM_FiftyScriptedGrabs(benchmark::State& state) {
  for (auto _ : state) {
    Machine m(static_cast<uint64_t>(state.range(0)));
    Input& input = m.engine().Service<Input>();
    auto screen = [](float x) { return Vec2{540 + x * 1920 / 20.48f, 960}; };
    int touched = 0, success = 0, stuck = 0, lost = 0, won = 0, riders = 0;
    for (int grab = 0; grab < 50; ++grab) {
      auto& list = m.logic().activeModelList;
      m.TopUp();
      float target = std::clamp(list[static_cast<size_t>(m.engine().random().Range(0, static_cast<int>(list.size())))]
                                    ->transform()
                                    .position()
                                    .x,
                                -5.0f, 5.0f);
      float from = 0, dx = target - m.claw().transform().position().x;
      input.InjectPointerDown(screen(from));
      m.Frames(1);
      for (int s = 1; s <= 20; ++s) {
        input.InjectPointerMove(screen(from + dx * static_cast<float>(s) / 20));
        m.Frames(1);
      }
      input.InjectPointerUp(screen(from + dx));
      m.Frames(20);
      int before = m.logic().grabsFinished();
      MessageBus::Dispatch(std::make_shared<Message>(MessageType::AnchorClaw));
      bool touchedPrize = false;
      int frames = 0;
      while (m.logic().grabsFinished() == before && frames < 60 * 30) {
        m.Frames(1);
        ++frames;
        touchedPrize = touchedPrize || !m.claw().clampedModelList.empty();
      }
      if (m.logic().grabsFinished() == before) {
        ++stuck;
        break;
      }
      int got = m.logic().lastWonCount();
      won += got;
      touched += touchedPrize;
      success += touchedPrize && got > 0;
      m.Frames(30);
      for (auto& p : list) {
        Vec3 q = p->transform().position();
        if (std::fabs(q.x) > 5.3f || q.y < -7.05f || q.y > 9.5f) ++lost;
        // Still up in the closed claw at rest: not won, it falls back at the next opening.
        if (q.y > 2.5f) ++riders;
      }
    }
    state.counters["touched"] = touched;
    state.counters["brought_up"] = success;
    state.counters["success_rate"] = touched ? static_cast<double>(success) / touched : 0;
    state.counters["prizes_won"] = won;
    state.counters["escaped"] = lost;
    state.counters["stuck"] = stuck;
    state.counters["left_riding"] = riders;
  }
}
BENCHMARK(BM_FiftyScriptedGrabs)->Arg(7)->Arg(20261223)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fz

BENCHMARK_MAIN();
