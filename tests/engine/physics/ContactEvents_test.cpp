// Trigger and contact calls: each change reported once, after the step, to living objects.
#include "engine/routine/Routine.h"
#include "PhysicsFixture.h"

namespace fz::test {
namespace {

using test::operator<<;

// Moves its object by a fixed velocity every physics step, as the claw's motion does.
class Mover : public Component {
 public:
  // World units per second; the tests change it mid-run to reverse the claw.
  Vec2 velocity;
  void FixedUpdate() override {
    transform().SetPosition(transform().position() + Vec3(velocity * time().deltaTime()));
  }
};

// Destroys its own object on the first contact it hears of.
class DieOnContact : public Component, public ContactListener {
 public:
  // Both handlers are needed because the same component is used against a trigger ground and a
  // solid one, and each kind of contact arrives through its own call. The destroy is requested
  // while the contact is still being reported.
  void OnTriggerEnter2D(Collider2D&) override { engine().Destroy(&gameObject()); }
  void OnCollisionEnter2D(const Collision2D&) override { engine().Destroy(&gameObject()); }
};

// Switches a collider off for a while, as a prize does to drop out of the claw.
class ColliderPause : public Component {
 public:
  // The test polls paused after one step, so the flag has to be set by then or its waiting loop
  // would end at once.
  void Pause(Collider2D* c, double seconds) { StartRoutine(Run(c, seconds)); }
  bool paused = false;

 private:
  // The raw collider pointer is used again after the wait, so the collider must outlive the pause.
  // The routine belongs to the component that started it, which need not sit on the same object as
  // the collider.
  Routine Run(Collider2D* c, double seconds) {
    paused = true;
    c->SetEnabled(false);
    co_await Wait{seconds};
    c->SetEnabled(true);
    paused = false;
  }
};

struct PileCase {
  const char* name;
  BodyType pile;
};

class SensorIntoPile : public PhysicsTest, public ::testing::WithParamInterface<PileCase> {};

// A wide trigger sinks into four boxes and rises out again. Every box must give one enter and one
// exit on both sides, however many steps the overlap lasts.
TEST_P(SensorIntoPile, ReportsEachEnterAndExitOnce) {
  Floor();
  std::vector<std::string> boxes = {"left", "middle", "right", "top"};
  // The lower boxes stand 0.1 apart with their tops at y = 1, and the fourth rests on the middle
  // one, so together they span x from -1.6 to 1.6 and reach up to y = 2.
  Vec2 at[] = {{-1.1f, 0.5f}, {0, 0.5f}, {1.1f, 0.5f}, {0, 1.5f}};
  for (size_t i = 0; i < boxes.size(); ++i) Listen(Make(boxes[i], at[i], ColliderShape::Box({1, 1}), GetParam().pile));
  Seconds(1);  // let a dynamic pile settle
  // The claw spans x from -1.8 to 1.8, wider than the pile. Its lower edge starts at 3.75, clear
  // of the top box, so no enter can come before it moves.
  GameObject* claw = Make("claw", {0, 4}, ColliderShape::Box({3.6f, 0.5f}), BodyType::Kinematic, true);
  Listen(claw);
  auto* mover = claw->AddComponent<Mover>();

  // The descent stops with the centre at about 0.8, so the claw covers roughly y 0.55 to 1.05.
  // That overlaps the lower boxes (up to 1) and the top one (from 1) while staying clear of the
  // floor at 0.
  mover->velocity = {0, -2};
  while (claw->transform().position().y > 0.8f) Steps(1);
  // Counted at the deepest point, so the enters are known to arrive during the overlap and not
  // only on the way out.
  for (auto& b : boxes) EXPECT_EQ(Count("claw trigger-enter " + b), 1) << b;
  mover->velocity = {0, 2};
  while (claw->transform().position().y < 4) Steps(1);
  // Extra steps give a late or repeated event time to show up in the log.
  Seconds(0.5);

  for (auto& b : boxes) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Count("claw trigger-enter " + b), 1);
    EXPECT_EQ(Count("claw trigger-exit " + b), 1);
    // IndexOf gives -1 for a missing line, which would pass as "earlier"; the two counts above
    // rule that out.
    EXPECT_LT(IndexOf("claw trigger-enter " + b), IndexOf("claw trigger-exit " + b));
    EXPECT_EQ(Count(b + " trigger-enter claw"), 1);
    EXPECT_EQ(Count(b + " trigger-exit claw"), 1);
  }
  // The lower edge of the claw stops above the floor's top at 0, so an event here would be a false
  // overlap.
  EXPECT_EQ(Count("claw trigger-enter floor"), 0);
  // A trigger moves nothing.
  EXPECT_NEAR(engine.Find("top")->transform().position().y, 1.5f, 0.05f);
}

// Box2D makes no contact between a kinematic and a static body by itself, so the StaticPile row
// checks that the engine reports this pair as well. Row names become test names and must stay
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Physics, SensorIntoPile,
                         ::testing::Values(PileCase{"DynamicPile", BodyType::Dynamic},
                                           PileCase{"StaticPile", BodyType::Static}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeathCase {
  const char* name;
  bool trigger;       // the ground is a trigger area instead of solid
  bool boxDies;       // the falling box dies in its own handler; else the ground is destroyed
};

class DestroyedMidContact : public PhysicsTest, public ::testing::WithParamInterface<DeathCase> {};

// One side of a touching pair is destroyed, either from inside its own handler or by the test. The
// survivor must get a matching exit, and the dead side must not be called again.
TEST_P(DestroyedMidContact, SurvivorHearsOneExitAndTheDeadHearNothing) {
  const DeathCase& p = GetParam();
  // A trigger ground is deep enough for the box to come to rest inside it, on a floor.
  GameObject* ground = p.trigger ? Make("ground", {0, -1.5f}, ColliderShape::Box({6, 4}), std::nullopt, true)
                                 : Make("ground", {0, -0.5f}, ColliderShape::Box({6, 1}), std::nullopt);
  // The trigger covers y from -3.5 to 0.5 and this floor's top is at -2.5, so the box rests at -2,
  // wholly inside the trigger, and does not leave it by falling through.
  if (p.trigger) Floor({0, -3});
  // The box starts above either ground, so its enter comes from falling and not from being created
  // in place.
  GameObject* box = Make("box", {0, 2}, ColliderShape::Box({1, 1}));
  Listen(ground);
  Listen(box);
  if (p.boxDies) box->AddComponent<DieOnContact>();
  // These match the recorder's words, with the spaces that join receiver, event and other into one
  // log line.
  std::string enter = p.trigger ? " trigger-enter " : " hit ";
  std::string exit = p.trigger ? " trigger-exit " : " leave ";

  // Taken while the box lives, since the raw pointer may not be used once the box has died. The
  // handle turns false then.
  Handle<GameObject> boxAlive(box);
  Seconds(1);
  if (!p.boxDies) {
    // An assert, because an exit after the destroy means nothing unless the two had met first.
    ASSERT_EQ(Count("ground" + enter + "box"), 1);
    engine.Destroy(ground);
    Steps(1);  // the destroy happens at the end of this frame
  }
  Seconds(1);

  std::string survivor = p.boxDies ? "ground" : "box";
  std::string dead = p.boxDies ? "box" : "ground";
  EXPECT_EQ(Count(survivor + enter + dead), 1);
  EXPECT_EQ(Count(survivor + exit + dead), 1);
  // The dead side did hear its enter: in the handler cases that call is what killed it.
  EXPECT_EQ(Count(dead + enter + survivor), 1);
  EXPECT_EQ(Count(dead + exit + survivor), 0);
  EXPECT_EQ(static_cast<bool>(boxAlive), !p.boxDies);
  // Only the solid case can show a fall. With a trigger ground the box already rests at -2 on the
  // floor, so the check would pass without proving anything.
  if (!p.boxDies && !p.trigger) {
    // The box rested at 0.5. A second of free fall takes it several units down, while a body left
    // asleep would still hang at 0.5.
    EXPECT_LT(box->transform().position().y, -1.0f) << "a resting box falls once its ground is gone";
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, DestroyedMidContact,
                         ::testing::Values(DeathCase{"SolidBoxDiesInHandler", false, true},
                                           DeathCase{"TriggerBoxDiesInHandler", true, true},
                                           DeathCase{"SolidGroundDestroyed", false, false},
                                           DeathCase{"TriggerGroundDestroyed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  const char* name;
  bool pauseHook;  // switch off the hook's collider instead of the prize's
};

class ColliderSwitchedOff : public PhysicsTest, public ::testing::WithParamInterface<PauseCase> {};

// A prize lies on a hook, one of the two colliders is switched off for half a second, and the
// prize must drop past the hook and then land on the floor.
TEST_P(ColliderSwitchedOff, HeldBodyFallsThroughAndContactResumesAfter) {
  Listen(Floor({0, -0.5f}));
  GameObject* hook = Make("hook", {0, 3}, ColliderShape::Box({2, 0.2f}), BodyType::Kinematic);
  // The hook's top is at 3.1 and the prize is 0.25 from centre to edge, so it rests at 3.35;
  // starting at 3.36 leaves only a tiny drop.
  GameObject* prize = Make("prize", {0, 3.36f}, ColliderShape::Box({0.5f, 0.5f}));
  Listen(hook);
  Listen(prize);
  Seconds(0.5);
  ASSERT_EQ(Count("hook hit prize"), 1);
  ASSERT_NEAR(prize->transform().position().y, 3.36f, 0.02f);

  // The routine runs on the prize in both cases; only the collider handed to it differs.
  auto* pause = prize->AddComponent<ColliderPause>();
  GameObject* paused = GetParam().pauseHook ? hook : prize;
  pause->Pause(paused->GetComponent<Collider2D>(), 0.5);
  Steps(1);
  EXPECT_EQ(Count("hook leave prize"), 1) << "the exit comes right after the next step";
  EXPECT_EQ(Count("prize leave hook"), 1);
  while (pause->paused) Steps(1);
  // Half a second of free fall is about 1.2 units, so the prize ends near 2.1, well under the
  // hook's underside at 2.9. Switching the collider back on there cannot touch the hook again.
  EXPECT_LT(prize->transform().position().y, 2.8f) << "it fell through the hook";

  Seconds(1.5);
  EXPECT_EQ(Count("prize hit floor"), 1) << "the prize collides again once the pause ends";
  EXPECT_EQ(Count("floor hit prize"), 1);
  EXPECT_NEAR(prize->transform().position().y, 0.25f, 0.03f);
  // Still one each, so the resumed collider made no second contact with the hook.
  EXPECT_EQ(Count("hook hit prize"), 1);
  EXPECT_EQ(Count("hook leave prize"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderSwitchedOff,
                         ::testing::Values(PauseCase{"PrizeCollider", false}, PauseCase{"HookCollider", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerSwitchedOffStopsReportingAndReportsAfreshWhenBackOn) {
  GameObject* area = Make("area", {0, 0}, ColliderShape::Box({4, 4}), std::nullopt, true);
  Listen(area);
  // The floor's top is at -0.5, exactly under the box, so the box stays inside the area
  // throughout. Each event below therefore comes from a switch, not from movement.
  Floor({0, -1});
  Make("box", {0, 0}, ColliderShape::Box({1, 1}));
  Seconds(1);
  ASSERT_EQ(Count("area trigger-enter box"), 1);
  auto* c = area->GetComponent<Collider2D>();
  // Only the collider goes off; its object is still active and so hears the exit.
  c->SetEnabled(false);
  Seconds(1);
  EXPECT_EQ(Count("area trigger-exit box"), 1);
  c->SetEnabled(true);
  Seconds(1);
  // The box has not moved since the first enter, so the overlap must be found anew when the
  // collider returns.
  EXPECT_EQ(Count("area trigger-enter box"), 2);
  EXPECT_EQ(Count("area trigger-exit box"), 1);
  // Here the receiver itself goes inactive, so unlike the switched-off collider above it gets no
  // exit and the count stays at 1.
  area->SetActive(false);
  Seconds(0.2);
  EXPECT_EQ(Count("area trigger-exit box"), 1) << "an inactive object hears nothing";
}

TEST_F(PhysicsTest, CollisionTellsEachSideHowTheyMet) {
  GameObject* floor = Floor();
  GameObject* box = Make("box", {0, 2}, ColliderShape::Box({1, 1}));
  auto* onBox = Listen(box);
  auto* onFloor = Listen(floor);
  Seconds(1);
  // Both optionals are dereferenced next, so a missing hit has to stop the test here.
  ASSERT_TRUE(onBox->lastHit && onFloor->lastHit);
  const Collision2D& b = *onBox->lastHit;
  const Collision2D& f = *onFloor->lastHit;
  // Each receiver gets its own view: collider is the other side and ownCollider its own.
  EXPECT_EQ(b.collider, floor->GetComponent<Collider2D>());
  EXPECT_EQ(b.ownCollider, box->GetComponent<Collider2D>());
  // This is the other side's body, and the floor is scenery without one.
  EXPECT_EQ(b.rigidbody(), nullptr);
  EXPECT_EQ(f.rigidbody(), box->GetComponent<Rigidbody2D>());
  // Falling about 1.5 units gives about 5.4 units per second at impact.
  EXPECT_GT(b.relativeVelocity.y, 4.5f);
  // The velocity is the other side's minus the receiver's: the box falling at -5.4 sees the floor
  // come at +5.4, and the floor sees the reverse.
  EXPECT_NEAR(b.relativeVelocity.y, -f.relativeVelocity.y, 1e-6f);
  // The normal points from the receiver towards the other collider, so down for the box and up for
  // the floor.
  EXPECT_NEAR(b.normal.y, -1, 1e-4f);
  EXPECT_NEAR(f.normal.y, 1, 1e-4f);
  // A flat box meets a flat floor along an edge, which gives two points, both near the floor's top
  // at 0.
  EXPECT_EQ(b.pointCount, 2);
  EXPECT_NEAR(b.points[0].y, 0, 0.05f);
}

// The cart has a body but no collider, and its child a collider but no body. The contact must
// reach both objects, while the floor is told of the child, whose collider it touched.
TEST_F(PhysicsTest, BodyObjectHearsTheCollidersOfItsChildren) {
  Floor();  // found by name below
  GameObject* cart = engine.CreateGameObject("cart");
  cart->transform().SetPosition(Vec2{0, 2});
  cart->AddComponent<Rigidbody2D>();
  GameObject* bumper = engine.CreateGameObject("bumper", &cart->transform());
  bumper->transform().SetLocalPosition({0, -0.5f, 0});
  bumper->AddComponent<Collider2D>(ColliderShape::Box({1, 0.2f}));
  Listen(cart);
  Listen(bumper);
  Listen(engine.Find("floor"));
  Seconds(1);
  EXPECT_EQ(Count("cart hit floor"), 1);
  EXPECT_EQ(Count("bumper hit floor"), 1);
  EXPECT_EQ(Count("floor hit bumper"), 1);
  // The child sits 0.5 below the cart and is 0.1 from centre to edge, so the cart rests at 0.6.
  EXPECT_NEAR(cart->transform().position().y, 0.6f, 0.03f) << "the child's shape holds the parent's body up";
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
  Floor()->SetLayer(8);
  GameObject* ghost = Make("ghost", {-2, 1}, ColliderShape::Box({1, 1}));
  ghost->SetLayer(9);
  GameObject* solid = Make("solid", {2, 1}, ColliderShape::Box({1, 1}));
  // Placed under the floor in the ghost's path, covering y from -3 to -1, so the ghost crosses it
  // while the layers are still ignored.
  GameObject* area = Make("area", {-2, -2}, ColliderShape::Box({2, 2}), std::nullopt, true);
  area->SetLayer(8);
  Listen(area);
  world().IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and read as (9, 8): the order of the layers must not matter.
  EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
  Seconds(1);
  EXPECT_LT(ghost->transform().position().y, -1);
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(Count("area trigger-enter ghost"), 0);

  world().IgnoreLayerCollision(8, 9, false);
  // Put back in the middle of the area, because the ghost has fallen past it by now.
  ghost->transform().SetPosition(Vec2{-2, -2});
  Steps(2);
  EXPECT_EQ(Count("area trigger-enter ghost"), 1);
}

}  // namespace
}  // namespace fz::test
