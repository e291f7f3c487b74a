// Cost of one physics step of a claw machine with 25 prizes, settled and falling, next to
// the bare solver stepping the same bodies in the same run. Prints both and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace fz;
using Clock = std::chrono::steady_clock;

constexpr int kPrizes = 25;
constexpr float kStep = 0.02f;
constexpr uint64_t kSeed = 20261223;

struct Prize {
  Vec2 pos;
  float degrees;
  int shape;  // 0 box, 1 circle, 2 hexagon
};

// Listed counter-clockwise. BareMachine copies the corners into an array of six, so a change in
// their number must be made there too.
const std::vector<Vec2> kHexagon = {{0.5f, 0}, {0.25f, 0.43f}, {-0.25f, 0.43f}, {-0.5f, 0}, {-0.25f, -0.43f}, {0.25f, -0.43f}};

std::vector<Prize> Layout(float baseHeight) {
  Random rng(kSeed);
  std::vector<Prize> out;
  for (int i = 0; i < kPrizes; ++i) {
    Vec2 pos{rng.Range(-4.0f, 4.0f), baseHeight + 0.8f * static_cast<float>(i)};
    out.push_back({pos, static_cast<float>(rng.Range(-45, 45)), i % 3});
  }
  return out;
}

// The machine as the game builds it: objects with bodies and colliders in a scene.
struct OurMachine {
  ManualTimeSource clock;
  // Takes clock, so it must stay declared after it: members are built in this order and destroyed
  // in reverse.
  Engine engine{clock, kSeed};
  PhysicsWorld* world = nullptr;

  explicit OurMachine(const std::vector<Prize>& prizes) {
    auto scenery = [&](Vec2 pos, Vec2 size) {
      GameObject* o = engine.CreateGameObject("Box");
      o->transform().SetPosition(pos);
      o->AddComponent<Collider2D>(ColliderShape::Box(size));
    };
    // The floor's top lies at y = 0 and the walls' inner faces at x = -5 and 5. BareMachine
    // repeats these numbers, and both must change together.
    scenery({0, -0.5f}, {12, 1});
    scenery({-5.5f, 19}, {1, 40});
    scenery({5.5f, 19}, {1, 40});
    for (const Prize& p : prizes) {
      GameObject* o = engine.CreateGameObject("prize");
      o->transform().SetPosition(p.pos);
      o->transform().SetRotation(p.degrees);
      o->AddComponent<Rigidbody2D>();
      if (p.shape == 0) o->AddComponent<Collider2D>(ColliderShape::Box({0.9f, 0.7f}));
      else if (p.shape == 1) o->AddComponent<Collider2D>(ColliderShape::Circle(0.45f));
      else o->AddComponent<Collider2D>(ColliderShape::Polygon(kHexagon));
    }
    world = &engine.scenes().activeScene()->System<PhysicsWorld>();
  }
  // Steps the physics world alone, so the rest of an engine frame stays out of the timing.
  void Step() { world->FixedStep(kStep); }
};

// The same bodies handed straight to the solver, each prize of mass 1 like ours.
struct BareMachine {
  b2World world{b2Vec2(0, -9.81f)};

  explicit BareMachine(const std::vector<Prize>& prizes) {
    auto scenery = [&](Vec2 pos, Vec2 size) {
      b2BodyDef def;
      def.position.Set(pos.x, pos.y);
      b2PolygonShape box;
      // SetAsBox takes half extents: the 12 by 1 floor becomes 6 and 0.5.
      box.SetAsBox(size.x / 2, size.y / 2);
      world.CreateBody(&def)->CreateFixture(&box, 0);
    };
    scenery({0, -0.5f}, {12, 1});
    scenery({-5.5f, 19}, {1, 40});
    scenery({5.5f, 19}, {1, 40});
    for (const Prize& p : prizes) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.pos.x, p.pos.y);
      def.angle = p.degrees * kDeg2Rad;
      // Box2D's defaults are 0 for this damping and 0.2 for friction, so both are set explicitly.
      def.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fd;
      fd.friction = 0.4f;
      // Both shapes outlive the branches because fd.shape only points at one until CreateFixture
      // clones it.
      b2PolygonShape poly;
      b2CircleShape circle;
      if (p.shape == 0) {
        poly.SetAsBox(0.45f, 0.35f);
        fd.shape = &poly;
        // Mass is density times area, so 1 / 0.63, about 1.59, gives mass 1.
        fd.density = 1 / (0.9f * 0.7f);
      } else if (p.shape == 1) {
        circle.m_radius = 0.45f;
        fd.shape = &circle;
        fd.density = 1 / (kPi * 0.45f * 0.45f);
      } else {
        b2Vec2 v[6];
        for (int i = 0; i < 6; ++i) v[i].Set(kHexagon[i].x, kHexagon[i].y);
        poly.Set(v, 6);
        fd.shape = &poly;
        b2MassData md;
        // At density 1 the computed mass equals the area, about 0.645 here, and its inverse is the
        // density for mass 1.
        poly.ComputeMass(&md, 1);
        fd.density = 1 / md.mass;
      }
      body->CreateFixture(&fd);
    }
  }
  void Step() { world.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations); }
};

// Times one step of each, side by side, and reports ours (as the benchmark's own time),
// the bare solver's, and ours divided by the bare one.
struct SideBySide {
  double ours = 0, bare = 0;
  long long steps = 0;
  // The reading t1 ends a's interval and starts b's. Returns a's time in seconds, the unit
  // SetIterationTime expects.
  template <class A, class B>
  double Time(A& a, B& b) {
    auto t0 = Clock::now();
    a.Step();
    auto t1 = Clock::now();
    b.Step();
    auto t2 = Clock::now();
    double o = std::chrono::duration<double>(t1 - t0).count();
    ours += o;
    bare += std::chrono::duration<double>(t2 - t1).count();
    ++steps;
    return o;
  }
  // Needs at least one Time call before it, since it divides by steps. The ratio is taken from the
  // totals, so long steps weigh more than in a mean of per-step ratios.
  void Report(benchmark::State& state) const {
    state.counters["ours_us"] = ours / static_cast<double>(steps) * 1e6;
    state.counters["box2d_us"] = bare / static_cast<double>(steps) * 1e6;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
  }
};

void BM_StepSettled25(benchmark::State& state) {
  auto prizes = Layout(2.0f);
  OurMachine ours(prizes);
  BareMachine bare(prizes);
  // Untimed settling: 400 steps of 0.02 are 8 simulated seconds, while a free fall from 21.2 takes
  // about 2.1.
  for (int i = 0; i < 400; ++i) {
    ours.Step();
    bare.Step();
  }
  SideBySide clock;
  for (auto _ : state) state.SetIterationTime(clock.Time(ours, bare));
  clock.Report(state);
}
// Without manual time the reported figure would include the bare solver's step as well.
BENCHMARK(BM_StepSettled25)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StepFalling25(benchmark::State& state) {
  // Prizes high in the machine fall freely for the 40 steps of a drop.
  constexpr int kDropSteps = 40;
  // A drop lasts 40 * 0.02 = 0.8 s, about 3.1 units of free fall, so prizes starting at 10 or
  // higher end well above the floor.
  auto prizes = Layout(10.0f);
  SideBySide clock;
  std::unique_ptr<OurMachine> ours;
  std::unique_ptr<BareMachine> bare;
  int left = 0;
  for (auto _ : state) {
    // Starting left at 0 makes the first iteration build the machines. Rebuilding happens outside
    // Time and is not measured.
    if (left == 0) {
      ours = std::make_unique<OurMachine>(prizes);
      bare = std::make_unique<BareMachine>(prizes);
      left = kDropSteps;
    }
    --left;
    state.SetIterationTime(clock.Time(*ours, *bare));
  }
  clock.Report(state);
}
BENCHMARK(BM_StepFalling25)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TapQuery(benchmark::State& state) {
  OurMachine ours(Layout(2.0f));
  for (int i = 0; i < 400; ++i) ours.Step();
  // Queries don't step the world, so each iteration asks about the same settled pile.
  for (auto _ : state) benchmark::DoNotOptimize(ours.world->OverlapPointAll({0.3f, 0.6f}));
}
BENCHMARK(BM_TapQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
