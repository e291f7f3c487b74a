// The world as a whole: repeatable runs, life with its scene, and odd input.
#include <cstring>

#include "engine/core/Log.h"
#include "PhysicsFixture.h"

namespace fz::test {
namespace {

// A machine of 10 x 20 units with 25 prizes of mixed shapes dropped in rows, placed by
// the engine's seeded random source.
std::vector<GameObject*> FillMachine(Engine& engine) {
  // A collider without a body, so these parts stay fixed.
  auto scenery = [&](const char* name, Vec2 pos, Vec2 size) {
    GameObject* o = engine.CreateGameObject(name);
    o->transform().SetPosition(pos);
    o->AddComponent<Collider2D>(ColliderShape::Box(size));
  };
  // The floor's top is at y = 0 and the walls' inner faces are at x = -5 and 5; the walls reach up
  // to 19.
  scenery("BotBox", {0, -0.5f}, {12, 1});
  scenery("LeftBox", {-5.5f, 9}, {1, 20});
  scenery("RightBox", {5.5f, 9}, {1, 20});
  std::vector<GameObject*> prizes;
  // The engine's own source makes the seed the only thing that differs between runs. Adding,
  // removing or reordering draws in the loop changes the poses and with them the recorded hash.
  Random& rng = engine.random();
  for (int i = 0; i < 25; ++i) {
    GameObject* p = engine.CreateGameObject("prize" + std::to_string(i));
    p->SetTag("Egg");
    // Heights run from 2 to 21.2, so the last prizes start above the walls, but x stays within 4
    // of the middle and they still drop between them.
    p->transform().SetPosition(Vec2{rng.Range(-4.0f, 4.0f), 2.0f + 0.8f * static_cast<float>(i)});
    p->transform().SetRotation(static_cast<float>(rng.Range(-45, 45)));
    p->AddComponent<Rigidbody2D>();
    // Boxes, circles and hexagons take turns, giving 9, 8 and 8 of the 25 prizes.
    switch (i % 3) {
      case 0: p->AddComponent<Collider2D>(ColliderShape::Box({0.9f, 0.7f})); break;
      case 1: p->AddComponent<Collider2D>(ColliderShape::Circle(0.45f)); break;
      default:
        p->AddComponent<Collider2D>(ColliderShape::Polygon({{0.5f, 0}, {0.25f, 0.43f}, {-0.25f, 0.43f}, {-0.5f, 0},
                                                            {-0.25f, -0.43f}, {0.25f, -0.43f}}));
    }
    prizes.push_back(p);
  }
  return prizes;
}

// Hashes the exact bits, so a difference in the last bit of one float shows. The order of the
// prizes counts too.
uint64_t HashPoses(const std::vector<GameObject*>& prizes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the bits of each pose
  auto mix = [&h](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      // Bytes are taken by shifting, lowest first, so the result does not depend on the byte order
      // of the machine.
      h ^= (bits >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  for (GameObject* p : prizes) {
    mix(p->transform().position().x);
    mix(p->transform().position().y);
    mix(p->transform().rotation());
  }
  return h;
}

// Each run builds its own clock and engine, so two runs share nothing through them. 300 frames of
// 1/60 s give five seconds of settling.
uint64_t SettleAndHash(uint64_t seed) {
  ManualTimeSource clock;
  Engine engine(clock, seed);
  auto prizes = FillMachine(engine);
  for (int i = 0; i < 5 * 60; ++i) engine.Step(1.0 / 60);
  return HashPoses(prizes);
}

TEST(PhysicsDeterminism, TwentyFivePrizesSettleToTheSamePosesBitForBit) {
  uint64_t first = SettleAndHash(20261223);
  // A repeat within the same process also catches state that leaks from one engine into the next.
  EXPECT_EQ(SettleAndHash(20261223), first);
  EXPECT_NE(SettleAndHash(20261224), first) << "the hash must notice a different drop";
  // Recorded on this build (GCC 12, x86-64, Debian's Box2D 2.4.1). A change here means the
  // physics now gives other poses: check why before recording the new value.
  EXPECT_EQ(first, 0xec40cd715d1b08dbull) << std::hex << "now 0x" << first;
}

TEST_F(PhysicsTest, SettledMachineKeepsEveryPrizeInside) {
  auto prizes = FillMachine(engine);
  Seconds(5);
  for (GameObject* p : prizes) {
    Vec3 at = p->transform().position();
    // The floor's top is at 0 and the walls stand at 5, so a centre beyond either has been pushed
    // through.
    EXPECT_GT(at.y, 0) << p->name();
    EXPECT_LT(std::fabs(at.x), 5) << p->name();
    // Sleeping shows that the pile has come to rest and is not still jittering.
    EXPECT_TRUE(p->GetComponent<Rigidbody2D>()->IsSleeping()) << p->name();
  }
}

// Two objects leave scene A before B replaces it. A's world must go with A, B must begin empty,
// and the two survivors must go on colliding in the survivors' world.
TEST_F(PhysicsTest, WorldDiesWithItsSceneAndSurvivorsMoveToTheirOwn) {
  engine.scenes().Register("A", [](Scene& s) {
    GameObject* floor = s.CreateGameObject("floorA");
    floor->AddComponent<Collider2D>(ColliderShape::Box({10, 1}));
    GameObject* box = s.CreateGameObject("boxA");
    box->transform().SetPosition(Vec2{0, 2});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<Collider2D>(ColliderShape::Box({1, 1}));
  });
  engine.scenes().Register("B", [](Scene&) {});
  ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
  Steps(5);
  Scene& survivors = engine.scenes().survivors();
  // Made in scene A, which is active at this point; the DontDestroyOnLoad calls below take both
  // objects out of it before it is replaced.
  GameObject* keeper = Make("keeper", {20, 5}, ColliderShape::Box({1, 1}));
  GameObject* ledge = Make("ledge", {20, 0}, ColliderShape::Box({4, 1}), std::nullopt);
  Listen(keeper);
  engine.DontDestroyOnLoad(keeper);
  engine.DontDestroyOnLoad(ledge);

  ASSERT_TRUE(engine.scenes().LoadSceneNow("B"));
  EXPECT_EQ(engine.Find("boxA"), nullptr);
  // The helper looks up the active scene on each call, so this is B's world. A reference taken
  // before the load must not be used here.
  PhysicsWorld& fresh = world();
  EXPECT_EQ(fresh.bodyCount(), 0);
  EXPECT_EQ(fresh.colliderCount(), 0);
  // Steps are counted on B's empty world, yet the same frames must also advance the survivors'
  // world.
  Seconds(2);
  // The ledge's top is at 0.5 and the keeper is 0.5 from centre to edge.
  EXPECT_NEAR(keeper->transform().position().y, 1, 0.03f) << "the survivors' world still runs";
  EXPECT_EQ(Count("keeper hit ledge"), 1);
  // Only the keeper has a body, while both objects have a collider.
  EXPECT_EQ(survivors.System<PhysicsWorld>().bodyCount(), 1);
  EXPECT_EQ(survivors.System<PhysicsWorld>().colliderCount(), 2);
}

TEST_F(PhysicsTest, OddShapesAndNumbersAreReportedNotFatal) {
  std::vector<std::string> warnings;
  // Registered before the odd objects are made, so warnings given at creation are caught. The
  // lambda refers to a local vector and must be removed before the test returns.
  int id = Log::AddListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  Log::SetStderr(false);
  Floor();
  // Three points on one line, a zero radius and a zero height: each encloses no area.
  GameObject* flat = Make("flat", {0, 2}, ColliderShape::Polygon({{0, 0}, {1, 0}, {2, 0}}));
  Make("dot", {1, 2}, ColliderShape::Circle(0));
  Make("sliver", {2, 2}, ColliderShape::Box({1, 0}));
  GameObject* lost = Make("lost", {3, 2}, ColliderShape::Box({1, 1}));
  lost->transform().SetPosition(Vec2{std::nanf(""), 2});
  lost->GetComponent<Rigidbody2D>()->AddForce({std::nanf(""), 0});
  lost->GetComponent<Rigidbody2D>()->SetMass(-1);
  flat->GetComponent<Collider2D>()->SetBounciness(3);
  // Stepping gives the bad values a chance to reach the solver.
  Seconds(0.5);
  Log::RemoveListener(id);
  Log::Reset();

  auto mentions = [&](const std::string& what) {
    return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("'flat' has no usable shape"));
  EXPECT_TRUE(mentions("'dot' has no usable shape"));
  EXPECT_TRUE(mentions("'sliver' has no usable shape"));
  EXPECT_TRUE(mentions("'lost': its transform is not a number"));
  EXPECT_TRUE(mentions("force is not a number"));
  EXPECT_TRUE(mentions("mass -1 must be above 0"));
  EXPECT_TRUE(mentions("bounciness 3 is out of range; using 1"));
  // The refused mass leaves the earlier value of 1 in place.
  EXPECT_EQ(lost->GetComponent<Rigidbody2D>()->mass(), 1);
  EXPECT_TRUE(std::isfinite(lost->GetComponent<Rigidbody2D>()->position().y));
}

// A collider first stands alone as scenery, joins a body added later to the same object, and turns
// back into scenery when only that body is destroyed.
TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
  GameObject* box = engine.CreateGameObject("box");
  box->transform().SetPosition(Vec2{0, 3});
  auto* c = box->AddComponent<Collider2D>(ColliderShape::Box({1, 1}));
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  auto* rb = box->AddComponent<Rigidbody2D>();
  EXPECT_EQ(c->attachedRigidbody(), rb);
  Floor();
  Seconds(1);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  engine.Destroy(rb);
  Steps(2);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  // The box had come to rest at 0.5, and the collider must still be found there.
  EXPECT_EQ(world().OverlapPoint({0, 0.5f}), c) << "without its body it stays as scenery";
}

}  // namespace
}  // namespace fz::test
