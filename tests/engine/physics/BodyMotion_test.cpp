// How bodies move: freezes, forces, teleports, simulation off, kinematic carrying.
#include <cmath>

#include "PhysicsFixture.h"

namespace fz::test {
namespace {

using test::operator<<;

// Moves its object by setting the transform and never touches the body, so a kinematic body has to
// follow by itself.
class Mover : public Component {
 public:
  Vec2 velocity;
  void FixedUpdate() override {
    transform().SetPosition(transform().position() + Vec3(velocity * time().deltaTime()));
  }
};

// The flags name the coordinates that must not change at all; the others have to move.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool holdsX, holdsY, holdsRotation;
};

class Freezes : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezes, HoldTheFrozenAxesUnderGravityAndLetTheOthersMove) {
  const FreezeCase& p = GetParam();
  GameObject* box = Make("box", {0, 5}, ColliderShape::Box({1, 1}));
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetConstraints(p.constraints);
  rb->SetVelocity({2, 0});
  rb->SetAngularVelocity(90);
  // In 25 steps of 0.02 s a free box slides 2 * 0.5 = 1 to the right, falls about 1.28 and turns
  // 45 degrees, which the bounds below leave room for.
  Seconds(0.5);
  Vec3 pos = box->transform().position();
  float rot = box->transform().rotation();
  // Compared exactly on purpose: a frozen axis may not drift by even a rounding error.
  EXPECT_EQ(pos.x == 0.0f, p.holdsX);
  EXPECT_EQ(pos.y == 5.0f, p.holdsY);
  EXPECT_EQ(rot == 0.0f, p.holdsRotation);
  EXPECT_NEAR(pos.x, p.holdsX ? 0.0f : 1.0f, 0.01f);
  EXPECT_LT(pos.y, p.holdsY ? 5.01f : 4.0f);
  EXPECT_GT(rot, p.holdsRotation ? -0.01f : 30.0f);
  EXPECT_EQ(rb->velocity().y == 0.0f, p.holdsY);
  // The body and the transform must hold the same pose after stepping.
  EXPECT_EQ(rb->position().x, pos.x);
  EXPECT_EQ(rb->position().y, pos.y);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Physics, Freezes,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints2D::None, false, false, false},
                      FreezeCase{"Vertical", RigidbodyConstraints2D::FreezePositionY, false, true, false},
                      FreezeCase{"Horizontal", RigidbodyConstraints2D::FreezePositionX, true, false, false},
                      FreezeCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, false, false, true},
                      FreezeCase{"All", RigidbodyConstraints2D::FreezeAll, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrozenHeightStillSlidesAlongTheFloorSideways) {
  // A vertically frozen body lying on a floor is pushed sideways by a wall-free shove.
  Floor();
  GameObject* box = Make("box", {0, 0.5f}, ColliderShape::Box({1, 1}));
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  rb->AddForce({20, 0}, ForceMode2D::Impulse);
  Seconds(0.5);
  // Exact again: neither gravity nor the contact with the floor may shift the frozen height.
  EXPECT_EQ(box->transform().position().y, 0.5f);
  EXPECT_GT(box->transform().position().x, 1.0f);
}

struct ForceCase {
  const char* name;
  ForceMode2D mode;
  float before;  // velocity x at once
  float after;   // after one and after two steps
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// With mass 2, a force of 10 adds 10 / 2 * 0.02 = 0.1 in the next step and is then used up, so a
// second step adds nothing. The impulse changes the speed by 10 / 2 = 5 immediately, before any
// step.
TEST_P(Forces, ForceActsOverOneStepAndImpulseAtOnce) {
  GameObject* box = Make("box", {0, 0}, ColliderShape::Box({1, 1}));
  auto* rb = box->GetComponent<Rigidbody2D>();
  // Without gravity the push is the only thing that changes the velocity.
  rb->SetGravityScale(0);
  rb->SetMass(2);
  rb->AddForce({10, 0}, GetParam().mode);
  EXPECT_FLOAT_EQ(rb->velocity().x, GetParam().before);
  Steps(1);
  EXPECT_FLOAT_EQ(rb->velocity().x, GetParam().after);
  Steps(1);
  EXPECT_FLOAT_EQ(rb->velocity().x, GetParam().after);
  EXPECT_FLOAT_EQ(rb->velocity().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, Forces,
                         ::testing::Values(ForceCase{"Force", ForceMode2D::Force, 0, 10.0f / 2 * 0.02f},
                                           ForceCase{"Impulse", ForceMode2D::Impulse, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MassIsSpreadOverTheShapeAndKeptWhileTheColliderIsOff) {
  GameObject* box = Make("box", {0, 0}, ColliderShape::Box({1, 1}));
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
  // Unit mass box of side 1: inertia 1/6, so an impulse of 1 at arm 0.5 spins it at 3 rad/s.
  EXPECT_NEAR(rb->angularVelocity(), 3 * kRad2Deg, 0.01f);
  box->GetComponent<Collider2D>()->SetEnabled(false);
  // Stops the spin so the second impulse is measured from zero. No step has run, so the arm is
  // still 0.5.
  rb->SetAngularVelocity(0);
  rb->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->angularVelocity(), 3 * kRad2Deg, 0.01f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsADynamicBodyThatFallsOnFromThere) {
  GameObject* box = Make("box", {0, 0}, ColliderShape::Box({1, 1}));
  auto* rb = box->GetComponent<Rigidbody2D>();
  Seconds(0.5);
  float fallSpeed = rb->velocity().y;
  // Makes sure there is a real speed for the teleport to preserve.
  ASSERT_LT(fallSpeed, -4);
  box->transform().SetPosition(Vec2{3, 10});
  box->transform().SetRotation(30);
  Steps(1);
  EXPECT_EQ(rb->position().x, 3);
  // The speed is updated first and the position then moves with the new one: -4.905 becomes about
  // -5.101, which takes y from 10 to about 9.898 in one step.
  EXPECT_NEAR(rb->position().y, 10 + (fallSpeed - 9.81f * 0.02f) * 0.02f, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
  EXPECT_EQ(box->transform().position().y, rb->position().y) << "the step wrote the pose back";
}

TEST_F(PhysicsTest, BodyWithSimulationOffKeepsItsPlaceAndTouchesNothing) {
  GameObject* shelf = Make("shelf", {0, 2}, ColliderShape::Box({2, 0.5f}));
  auto* rb = shelf->GetComponent<Rigidbody2D>();
  rb->SetSimulated(false);
  GameObject* ball = Make("ball", {0, 4}, ColliderShape::Circle(0.3f));
  Listen(ball);
  // One second of free fall is about 5 units, enough to take the ball from 4 past the shelf at 2
  // and below 0.
  Seconds(1);
  EXPECT_EQ(shelf->transform().position().y, 2);
  EXPECT_LT(ball->transform().position().y, 0) << "the ball fell through the switched-off shelf";
  EXPECT_TRUE(log.empty());
  // Queries skip the switched-off body too, not just contacts.
  EXPECT_TRUE(world().OverlapPointAll({0, 2}).empty());

  shelf->transform().SetPosition(Vec2{5, 3});
  rb->SetSimulated(true);
  // Found before any step has run, so switching on has to take over the moved transform at once.
  EXPECT_EQ(world().OverlapPoint({5, 3}), shelf->GetComponent<Collider2D>());
  Seconds(0.5);
  EXPECT_LT(shelf->transform().position().y, 2) << "back on, it falls from where code put it";
  EXPECT_EQ(shelf->transform().position().x, 5);
}

struct CarryCase {
  const char* name;
  Vec2 hookVelocity;
  float tolerance;  // how far the rider may lag the hook after one second
};

class KinematicCarry : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(KinematicCarry, HookMovedThroughItsTransformCarriesTheBoxOnIt) {
  GameObject* hook = Make("hook", {0, 1}, ColliderShape::Box({3, 0.2f}), BodyType::Kinematic);
  GameObject* box = Make("box", {0, 1.36f}, ColliderShape::Box({0.5f, 0.5f}));
  // The hook's top is at 1.1 and the box's half height 0.25, so the box starts 0.01 too high. It
  // has to settle before the gap is measured.
  Seconds(0.5);
  Vec2 gap = box->transform().position().xy() - hook->transform().position().xy();
  hook->AddComponent<Mover>()->velocity = GetParam().hookVelocity;
  Seconds(1);
  Vec2 hookPos = hook->transform().position().xy();
  // The box's weight must not slow the hook: it ends exactly where its velocity takes it.
  EXPECT_NEAR(hookPos.x, GetParam().hookVelocity.x, 1e-4f);
  EXPECT_NEAR(hookPos.y, 1 + GetParam().hookVelocity.y, 1e-4f);
  Vec2 now = box->transform().position().xy() - hookPos;
  EXPECT_NEAR(now.y, gap.y, 0.03f) << "the box neither sinks into the hook nor is left behind";
  EXPECT_NEAR(now.x, gap.x, GetParam().tolerance);
  EXPECT_NEAR(hook->GetComponent<Rigidbody2D>()->position().y, hookPos.y, 1e-4f);
}

// Sideways the box slips until friction (0.4) has brought it up to the hook's speed.
INSTANTIATE_TEST_SUITE_P(Physics, KinematicCarry,
                         ::testing::Values(CarryCase{"Rising", {0, 2}, 0.01f}, CarryCase{"Sinking", {0, -1}, 0.01f},
                                           CarryCase{"Sideways", {2, 0}, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HookParentedUnderAMovingHolderFollowsItAndStillCarries) {
  GameObject* holder = Make("holder", {0, 3}, ColliderShape::Box({0.4f, 0.4f}), BodyType::Kinematic);
  // As a trigger the holder pushes nothing, so only the hook can carry the box.
  holder->GetComponent<Collider2D>()->SetTrigger(true);
  auto* mover = holder->AddComponent<Mover>();
  GameObject* hook = Make("hook", {0, 1}, ColliderShape::Box({3, 0.2f}), BodyType::Kinematic);
  GameObject* box = Make("box", {0, 1.36f}, ColliderShape::Box({0.5f, 0.5f}));
  Seconds(0.5);
  float gap = box->transform().position().y - hook->transform().position().y;

  // Keeps the hook at world height 1, which is 2 below the holder. Rising 1.5 then brings it to
  // 2.5.
  hook->transform().SetParent(&holder->transform(), true);
  mover->velocity = {0, 1.5f};
  Seconds(1);
  EXPECT_NEAR(hook->transform().position().y, 2.5f, 1e-4f);
  EXPECT_NEAR(hook->GetComponent<Rigidbody2D>()->position().y, 2.5f, 1e-4f);
  EXPECT_NEAR(box->transform().position().y - hook->transform().position().y, gap, 0.03f);

  hook->transform().SetParent(nullptr, true);
  // The holder moves on to 5.25 in this time, so a hook still tied to it would leave 2.5.
  Seconds(0.5);
  EXPECT_NEAR(hook->transform().position().y, 2.5f, 1e-4f) << "unparented, it stays where it was left";
  EXPECT_NEAR(box->transform().position().y - hook->transform().position().y, gap, 0.03f);
}

TEST_F(PhysicsTest, KinematicSnappedToItsTransformJumpsWithoutSweeping) {
  Floor();
  GameObject* box = Make("box", {0, 0.5f}, ColliderShape::Box({1, 1}));
  GameObject* paddle = Make("paddle", {-5, 0.5f}, ColliderShape::Box({0.2f, 1}), BodyType::Kinematic);
  Seconds(0.5);
  paddle->transform().SetPosition(Vec2{5, 0.5f});
  // Has to come before the next step. Otherwise the body would cover the 10 units within that
  // step, at 500 units a second, straight through the box.
  paddle->GetComponent<Rigidbody2D>()->SnapToTransform();
  Seconds(0.5);
  EXPECT_NEAR(box->transform().position().x, 0, 1e-3f) << "the box was not swept along";
}

TEST_F(PhysicsTest, KinematicTurnsTheShortWayRoundToItsTransform) {
  GameObject* arm = Make("arm", {0, 0}, ColliderShape::Box({1, 0.2f}), BodyType::Kinematic);
  arm->transform().SetRotation(170);
  // Starts the body at 170, so that the step below measures only the turn from there.
  arm->GetComponent<Rigidbody2D>()->SnapToTransform();
  arm->transform().SetRotation(-170);
  Steps(1);
  auto* rb = arm->GetComponent<Rigidbody2D>();
  // From 170 to -170 is 20 degrees forward across 180, not 340 back, and it is done in one step.
  EXPECT_NEAR(rb->angularVelocity(), 20 / 0.02f, 0.5f);
  // The body's angle may read as 190 rather than -170, so the difference is taken modulo 360.
  EXPECT_NEAR(std::remainder(rb->rotation() + 170, 360.0f), 0, 1e-3f);
  EXPECT_EQ(arm->transform().rotation(), -170) << "the transform stays as code left it";
}

TEST_F(PhysicsTest, PooledBodyComesBackAtRestWhereItIsPut) {
  // Made without a body and as a trigger: it reports who enters and leaves but holds nothing up.
  GameObject* area = Make("area", {0, 0}, ColliderShape::Box({20, 20}), std::nullopt, true);
  Listen(area);
  GameObject* prize = Make("prize", {0, 5}, ColliderShape::Circle(0.4f));
  Seconds(0.5);
  ASSERT_EQ(Count("area trigger-enter prize"), 1);
  prize->SetActive(false);
  // The exit is looked for after a step, while the prize is already inactive.
  Steps(1);
  EXPECT_EQ(Count("area trigger-exit prize"), 1);
  prize->transform().SetPosition(Vec2{2, 6});
  prize->SetActive(true);
  auto* rb = prize->GetComponent<Rigidbody2D>();
  // Checked before stepping: the fall speed of nearly 5 from before the deactivation must be gone.
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(rb->position(), (Vec2{2, 6}));
  Steps(1);
  EXPECT_EQ(Count("area trigger-enter prize"), 2) << "back on, it is a new arrival";
  // Exactly one step of gravity from rest, about -0.196.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);
}

struct EdgeCase {
  const char* name;
  float gravityScale;
  float startY;
};

// Negative gravity lifts the ball from below, so both cases strike the rail at speed, each from
// its own side.
class EdgeChain : public PhysicsTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeChain, HoldsABallFromEitherSide) {
  Make("rail", {0, 0}, ColliderShape::Edge({{-3, 0}, {0, 0}, {3, 0}}), std::nullopt);
  // At x 0.2 with radius 0.25 the ball spans the joint at 0 and so rests on two segments at once.
  GameObject* ball = Make("ball", {0.2f, GetParam().startY}, ColliderShape::Circle(0.25f));
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(GetParam().gravityScale);
  Seconds(2);
  float y = ball->transform().position().y;
  EXPECT_NEAR(std::fabs(y), 0.25f, 0.05f);
  // Resting one radius away is not enough; the ball must also still be on the side it came from.
  EXPECT_EQ(y > 0, GetParam().startY > 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, EdgeChain,
                         ::testing::Values(EdgeCase{"FromAbove", 1, 2}, EdgeCase{"FromBelow", -1, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fz::test
