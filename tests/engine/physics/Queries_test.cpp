// Point queries, collider geometry and ray casts.
#include "PhysicsFixture.h"

namespace fz::test {
namespace {

class Queries : public PhysicsTest {
 protected:
  // Without gravity the dynamic pieces stay where they are put. Make takes only x and y, so depth
  // is set afterwards: coin at -1, wall at 0, tagged at 0.5, area at 1, with lower values in
  // front.
  void SetUp() override {
    world().SetGravity({0, 0});
    Make("wall", {0, 0}, ColliderShape::Box({2, 2}), std::nullopt);
    Make("coin", {0.5f, 0}, ColliderShape::Circle(0.5f))->transform().SetLocalPosition({0.5f, 0, -1});
    Make("area", {0, 0}, ColliderShape::Box({4, 1}), BodyType::Static, true)->transform().SetLocalPosition({0, 0, 1});
    GameObject* tagged = Make("tagged", {-0.5f, 0}, ColliderShape::Circle(0.3f));
    tagged->transform().SetLocalPosition({-0.5f, 0, 0.5f});
    tagged->SetLayer(5);
    // This one and the next cover the origin and would turn up in most queries below if a
    // switched-off collider or body were still counted.
    Make("ghost", {0, 0}, ColliderShape::Box({3, 3}))->GetComponent<Collider2D>()->SetEnabled(false);
    Make("off", {0, 0}, ColliderShape::Box({3, 3}))->GetComponent<Rigidbody2D>()->SetSimulated(false);
    Make("L", {5, 0}, ColliderShape::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), std::nullopt);
    // The rail runs through several of the queried points, but a line has no inside and must not
    // be listed.
    Make("rail", {0, 0}, ColliderShape::Edge({{-1, 0}, {1, 0}}), std::nullopt);
  }
  std::vector<std::string> NamesAt(Vec2 p, uint32_t mask = PhysicsWorld::kAllLayers) {
    std::vector<std::string> out;
    for (Collider2D* c : world().OverlapPointAll(p, mask)) out.push_back(c->name());
    return out;
  }
};

TEST_F(Queries, PointFindsExactlyTheCollidersUnderItFrontToBack) {
  struct Row {
    Vec2 point;
    std::vector<std::string> names;
  };
  // Names are compared in order, front to back. The point (1.8, 0.3) lies beyond the wall, which
  // ends at 1, but within the area, which is 2 from centre to edge sideways and 0.5 upwards.
  const Row rows[] = {
      {{0.5f, 0}, {"coin", "wall", "area"}},
      {{-0.5f, 0}, {"wall", "tagged", "area"}},
      {{1.8f, 0.3f}, {"area"}},
      {{0, 3}, {}},
      {{5.5f, 1.5f}, {"L"}},   // the upright arm
      {{6.5f, 1.5f}, {}},      // the notch of the L
      {{6.5f, 0.5f}, {"L"}},
  };
  for (const Row& r : rows) EXPECT_EQ(NamesAt(r.point), r.names) << r.point.x << "," << r.point.y;
}

TEST_F(Queries, FirstColliderOnALayerMask) {
  // The wall is in front at this point, but the mask lets only layer 5 through.
  EXPECT_EQ(world().OverlapPoint({-0.5f, 0}, 1u << 5)->name(), "tagged");
  EXPECT_EQ(world().OverlapPoint({0.5f, 0}, 1u << 5), nullptr);
  EXPECT_EQ(world().OverlapPoint({-0.5f, 0}, ~(1u << 5))->name(), "wall");
}

TEST_F(Queries, PointSeesWhereCodeMovedABodyBeforeAnyStep) {
  // No step runs before the queries, so they must pick up the new transform themselves, both where
  // the coin is now and where it was.
  engine.Find("coin")->transform().SetPosition({10, 10, -1});
  EXPECT_EQ(NamesAt({10, 10}), std::vector<std::string>{"coin"});
  EXPECT_EQ(NamesAt({0.5f, 0}), (std::vector<std::string>{"wall", "area"}));
}

TEST_F(Queries, ColliderCoversPointsOfItsOwnShapeOnly) {
  auto* l = engine.Find("L")->GetComponent<Collider2D>();
  EXPECT_TRUE(l->OverlapPoint({5.5f, 1.5f}));
  EXPECT_FALSE(l->OverlapPoint({6.5f, 1.5f}));
  EXPECT_TRUE(l->OverlapPoint({6.9f, 0.1f}));
  EXPECT_FALSE(engine.Find("rail")->GetComponent<Collider2D>()->OverlapPoint({0, 0}));
  EXPECT_FALSE(engine.Find("ghost")->GetComponent<Collider2D>()->OverlapPoint({0, 0})) << "switched off";
  EXPECT_FALSE(engine.Find("off")->GetComponent<Collider2D>()->OverlapPoint({0, 0})) << "simulation off";
}

TEST_F(Queries, BoundsFollowRotationAndScale) {
  GameObject* plank = Make("plank", {1, 1}, ColliderShape::Box({2, 1}), std::nullopt);
  // A 2 by 1 box turned by 90 degrees is 1 wide and 2 high. Around (1, 1) its lower left corner is
  // (0.5, 0).
  plank->transform().SetRotation(90);
  Rect b = plank->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.y, 0, 1e-5f);
  EXPECT_NEAR(b.w, 1, 1e-5f);
  EXPECT_NEAR(b.h, 2, 1e-5f);

  GameObject* ball = Make("ball", {0, 0}, ColliderShape::Circle(0.5f), std::nullopt);
  ball->transform().SetLocalScale({2, 3, 1});
  ball->GetComponent<Collider2D>()->SetOffset({1, 0});
  // A circle stays a circle and takes the larger scale: 0.5 x 3 = 1.5. The offset follows the x
  // scale, so the centre is at 1 x 2 = 2 and the left edge at 2 - 1.5 = 0.5.
  EXPECT_EQ(ball->GetComponent<Collider2D>()->bounds(), (Rect{0.5f, -1.5f, 3, 3}));
  EXPECT_EQ(engine.Find("L")->GetComponent<Collider2D>()->bounds(), (Rect{5, 0, 2, 2}));
}

// The ray runs at y = 0.1 so that it does not slide along the rail at 0. Order follows distance
// and not depth: the area is furthest back but its edge at -2 comes first, 8 units from the start.
TEST_F(Queries, RayMeetsCollidersNearestFirst) {
  auto hits = world().RaycastAll({-10, 0.1f}, {1, 0});
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.collider->name());
  EXPECT_EQ(names, (std::vector<std::string>{"area", "wall", "tagged", "coin", "L"}));
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_NEAR(hits[0].distance, 8, 1e-4f);
  EXPECT_NEAR(hits[1].point.x, -1, 1e-4f);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);

  // The area is met at 8 and the wall at 9, so a limit of 8.5 reaches only the first and 7.5
  // reaches neither.
  EXPECT_EQ(world().Raycast({-10, 0.1f}, {1, 0}, 8.5f).collider->name(), "area");
  EXPECT_FALSE(world().Raycast({-10, 0.1f}, {1, 0}, 7.5f));
  EXPECT_EQ(world().Raycast({-10, 0.1f}, {1, 0}, PhysicsWorld::kInfinity, 1u << 5).collider->name(), "tagged");
  EXPECT_FALSE(world().Raycast({-10, 0.1f}, {0, 0})) << "no direction, no hit";

  // A ray that starts inside a collider hits it at once, with fraction 0.
  RaycastHit2D inside = world().Raycast({5.5f, 0.5f}, {1, 0});
  EXPECT_EQ(inside.collider->name(), "L");
  EXPECT_EQ(inside.fraction, 0);

  // The wall's top is at 1, so the distance is 4. The switched-off boxes reach up to 1.5 and would
  // have been met first.
  RaycastHit2D down = world().Raycast({0.3f, 5}, {0, -1});
  EXPECT_EQ(down.collider->name(), "wall");
  EXPECT_NEAR(down.distance, 4, 1e-4f);
}

}  // namespace
}  // namespace fz::test
