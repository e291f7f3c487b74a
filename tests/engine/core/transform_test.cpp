/*
 * Checks how an object's local placement, its parent's and the resulting world placement relate.
 * Objects are made through a real engine but no frame is stepped, so each setter has to show its
 * effect at once. Positions are compared with a small tolerance because turning goes through
 * floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
  ManualTimeSource clock;
  Engine engine{clock};
};

TEST_F(TransformTest, ChildPlacementComposesParentMoveTurnAndScale) {
  GameObject* p = engine.CreateGameObject("p");
  p->transform().SetLocalPosition({2, 1, 0});
  p->transform().SetLocalRotation(90);
  p->transform().SetLocalScale({2, 2, 1});
  GameObject* c = engine.CreateGameObject("c", &p->transform());
  c->transform().SetLocalPosition({1, 0, 0});
  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (2, 1)
  // to (2, 3). Another order would give another point.
  ExpectNear(c->transform().position(), {2, 3, 0});
  EXPECT_NEAR(c->transform().rotation(), 90, 1e-4f);
  c->transform().SetPosition({0, 0, 0});
  ExpectNear(c->transform().position(), {0, 0, 0});
  // The same steps undone in reverse: (2, 3) less (2, 1) is (0, 2), turned back (2, 0), halved (1,
  // 0).
  ExpectNear(p->transform().InverseTransformPoint({2, 3, 0}), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
  GameObject* a = engine.CreateGameObject("a");
  a->transform().SetLocalPosition({5, 0, 0});
  GameObject* b = engine.CreateGameObject("b");
  b->transform().SetLocalPosition({1, 1, 0});
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {1, 1, 0});
  ExpectNear(b->transform().localPosition(), {-4, 1, 0});
  // With false the local (-4, 1, 0) is kept and, without a parent, becomes the world position.
  b->transform().SetParent(nullptr, false);
  ExpectNear(b->transform().position(), {-4, 1, 0});
}

TEST_F(TransformTest, EulerAnglesKeepAllThreeAndCyclesAreRefused) {
  GameObject* a = engine.CreateGameObject("a");
  a->transform().SetLocalEulerAngles({10, 20, 30});
  EXPECT_EQ(a->transform().localEulerAngles(), (Vec3{10, 20, 30}));
  GameObject* b = engine.CreateGameObject("b", &a->transform());
  // b is already a's child, so this would close a loop; the call leaves a without a parent.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().Find("x"), nullptr);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
  GameObject* off = engine.CreateGameObject("off");
  off->SetActive(false);
  GameObject* c = engine.CreateGameObject("c");
  c->transform().SetParent(&off->transform());
  EXPECT_FALSE(c->activeInHierarchy());
  c->transform().SetParent(nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
}

}  // namespace
}  // namespace fz
