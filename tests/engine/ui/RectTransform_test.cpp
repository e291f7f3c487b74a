// Rectangles placed by anchors, pivot and size; the size utilities; and moves made on the
// Transform itself.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransformExtensions.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Places child rectangles under one 400 x 200 parent and checks where they land, so expected
// numbers can be worked out from its edges at x -200..200 and y -100..100. Layout goes in through
// anchors, pivot, size and anchored position, and is read back as corners, offsets or the
// transform's local position. Results are read straight after the setters, with no frame run in
// between, so the layout must be current at once.
class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() {
    parent_ = scene_.MakeWidget("parent", nullptr, {0, 0}, {400, 200});  // centred on the origin
  }
  // Makes a new object on each call, so the cases of a loop cannot inherit anchors, pivot or size
  // from the case before.
  RectTransform& Child() {
    return RectTransform::Of(*scene_.engine().CreateGameObject("child", &parent_->transform()));
  }
  test::UiTestScene scene_;
  GameObject* parent_;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* what;
    Vec2 amin, amax, pivot, pos, size;
    Rect world;  // x, y of the lower-left corner, size
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {-190, 40, 100, 50}},
      {"bottom-right anchor, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}, {180, -120, 40, 40}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
      {"stretched with a smaller size", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, 40, 400, 60}},
  };
  // The pivot lands on the anchor point plus the position. For the top-left case that is (-200 +
  // 10, 100 - 10) = (-190, 90), and a height of 50 below it puts the lower edge at 40. With split
  // anchors the size is added to the span between them: 400 - 40 = 360.
  for (auto& c : cases) {
    RectTransform& rt = Child();
    rt.SetAnchors(c.amin, c.amax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.size);
    rt.SetAnchoredPosition(c.pos);
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their difference is the size.
    Rect got{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    EXPECT_EQ(got, c.world) << c.what;
  }
}

TEST_F(RectTransformTest, SetSizeGrowsAboutThePivot) {
  struct Case {
    float pivot;
    Vec2 minMove, maxMove;  // change of offsetMin and offsetMax
  } cases[] = {
      {0.5f, {-20, -10}, {20, 10}},
      {0, {0, 0}, {40, 20}},
      {1, {-40, -20}, {0, 0}},
  };
  for (auto& c : cases) {
    RectTransform& rt = Child();
    rt.SetPivot({c.pivot, c.pivot});
    rt.SetSizeDelta({100, 50});
    // Read after the size is set, so the differences below hold only what SetSize did. It adds 40
    // x 20, of which the pivot's share goes to the lower-left side and the rest to the
    // upper-right: pivot 1 moves offsetMin by (-40, -20) and leaves offsetMax alone.
    Vec2 min0 = rt.offsetMin(), max0 = rt.offsetMax();
    RectTransformExtensions::SetSize(rt, {140, 70});
    EXPECT_EQ(RectTransformExtensions::GetSize(rt), (Vec2{140, 70}));
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(rt), 140);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rt), 70);
    EXPECT_EQ(rt.offsetMin() - min0, c.minMove) << "pivot " << c.pivot;
    EXPECT_EQ(rt.offsetMax() - max0, c.maxMove) << "pivot " << c.pivot;
  }
}

TEST_F(RectTransformTest, SetSizeOfAStretchedRectangleChangesItsOffsets) {
  RectTransform& rt = Child();
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  // The anchors already span 400, so a width of 300 needs a size delta of -100, split evenly by
  // the centred pivot into 50 at the left and -50 at the right.
  RectTransformExtensions::SetSize(rt, {300, 200});
  EXPECT_EQ(rt.rect(), (Rect{-150, -100, 300, 200}));
  EXPECT_EQ(rt.offsetMin(), (Vec2{50, 0}));
  EXPECT_EQ(rt.offsetMax(), (Vec2{-50, 0}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& rt = Child();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition({30, 40});
  EXPECT_EQ(rt.transform().localPosition(), (Vec3{-170, -60, 0}));
  // The anchor sits at the parent's lower-left corner (-200, -100), so a transform at the origin
  // is (200, 100) away from it.
  rt.transform().SetPosition({0, 0, 0});
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{200, 100}));
}

TEST_F(RectTransformTest, ResizingTheParentMovesAnchoredChildren) {
  RectTransform& rt = Child();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetAnchoredPosition({-10, -10});
  // The parent grows about its centre and its top-right corner moves to (300, 150). The child
  // keeps its distance of (-10, -10) from that corner, so only its local position changes.
  RectTransform::Of(*parent_).SetSizeDelta({600, 300});
  EXPECT_EQ(rt.transform().localPosition(), (Vec3{290, 140, 0}));
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{-10, -10}));
}

}  // namespace
}  // namespace fz
