// What a frame would draw, before any pixels: order, 9-slice pieces, fills, flips and the
// sources that go away.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Gives all four sides the same border. Tests that need an atlas position or a pivot set it on the
// result.
SpriteDef Def(const char* name, int w, int h, float border = 0) {
  SpriteDef d;
  d.name = name;
  d.w = w;
  d.h = h;
  for (float& b : d.border) b = border;
  return d;
}

TEST(DrawList, SortsByLayerThenOrderThenFarthestFirstThenArrival) {
  DrawList list;
  Affine2 id;
  struct In {
    const char* name;
    SortKey key;
  } in[] = {
      {"ui", {3, 0, 0}},   {"near", {1, 0, -1}}, {"far", {1, 0, 5}},    {"front", {1, 2, 0}},
      {"back", {0, 9, 0}}, {"first", {1, 0, 0}}, {"second", {1, 0, 0}},
  };
  // The keys hold layer, order and depth. "back" has order 9 yet comes first, because its layer 0
  // is compared before its order. "far" with depth 5 precedes the two at 0, and "near" at -1
  // follows them.
  for (auto& i : in) list.AddFill({0, 0, 1, 1}, id, Color::White(), i.key);
  list.Sort();
  const char* want[] = {"back", "far", "first", "second", "near", "front", "ui"};
  ASSERT_EQ(list.items().size(), 7u);
  // seq is the arrival number counted from 0, so after sorting it still leads back to the entry of
  // the in table that made the item. That also settles "first" before "second", whose keys are
  // equal.
  for (size_t i = 0; i < 7; ++i) EXPECT_STREQ(in[list.items()[i].seq].name, want[i]) << i;
}

TEST(DrawList, ASlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
  DrawList list;
  SpriteDef panel = Def("ui/panel", 100, 80, 20);
  panel.x = 10;
  panel.y = 5;
  // The nine pieces come out row by row from the bottom, left to right, so index 0 is the
  // bottom-left, 4 the centre and 8 the top-right.
  list.AddSprite(panel, {0, 0, 400, 200}, {}, Color::White(), {}, true);
  ASSERT_EQ(list.items().size(), 9u);
  // Bottom-left piece: 20 x 20 local units from the sprite's bottom-left 20 x 20 pixels.
  const DrawItem& bl = list.items()[0];
  EXPECT_EQ(bl.local, (Rect{0, 0, 20, 20}));
  // Local y grows upwards but atlas y grows downwards, so the bottom border starts at 5 + 80 - 20
  // = 65.
  EXPECT_EQ(bl.src, (Rect{10, 65, 20, 20}));
  // Centre piece stretches.
  const DrawItem& mid = list.items()[4];
  // The borders keep their 20 units and the middle takes the rest: 400 - 40 = 360 wide and 200 -
  // 40 = 160 high, from the 60 x 40 source pixels between the borders.
  EXPECT_EQ(mid.local, (Rect{20, 20, 360, 160}));
  EXPECT_EQ(mid.src, (Rect{30, 25, 60, 40}));
  // Top-right piece.
  const DrawItem& tr = list.items()[8];
  EXPECT_EQ(tr.local, (Rect{380, 180, 20, 20}));
  EXPECT_EQ(tr.src, (Rect{90, 5, 20, 20}));
}

TEST(DrawList, ASlicedSpriteSmallerThanItsBordersShrinksThem) {
  DrawList list;
  // The two side borders ask for 19 + 19 = 38 units in a rectangle 20 wide.
  list.AddSprite(Def("ui/bar", 64, 40, 19), {0, 0, 20, 40}, {}, Color::White(), {}, true);
  float width = 0;
  for (auto& it : list.items())
    if (it.local.y == 0) width += it.local.w;
  EXPECT_FLOAT_EQ(width, 20);  // the bottom row still spans exactly the rectangle
}

// The loading bar once had a see-through band: its borders met in the middle of the sprite,
// so there was no middle piece to stretch.
TEST(DrawList, ASlicedSpriteCoversItsRectangleWithoutHolesAtAnySize) {
  struct Case {
    const char* name;
    int w, h;
    float border;
    Rect rect;
    float borderScale;
  };
  // In the last three cases the 20-pixel borders use up all 40 rows of the sprite, so the source
  // has no middle row left to stretch.
  const Case cases[] = {
      {"larger than its borders", 100, 80, 20, {5, 7, 400, 200}, 1},
      {"narrower than its borders", 100, 80, 20, {0, 0, 30, 200}, 1},
      {"shorter than its borders", 100, 80, 20, {0, 0, 300, 25}, 1},
      {"smaller both ways", 100, 80, 20, {-3, 2, 11, 9}, 1},
      {"borders that meet, drawn taller", 96, 40, 20, {0, 0, 720, 56}, 1},
      {"borders that meet, drawn at scale", 96, 40, 20, {0, 0, 300, 96}, 0.8f},
      {"borders that meet, drawn smaller", 96, 40, 20, {0, 0, 30, 16}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteDef sprite = Def("ui/bar", c.w, c.h, c.border);
    sprite.x = 50;
    sprite.y = 30;
    DrawList list;
    list.AddSprite(sprite, c.rect, {}, Color::White(), {}, true, c.borderScale);
    ASSERT_FALSE(list.items().empty());
    float area = 0;
    const auto& items = list.items();
    for (size_t i = 0; i < items.size(); ++i) {
      const Rect& p = items[i].local;
      const Rect& src = items[i].src;
      area += p.w * p.h;
      EXPECT_GE(p.x, c.rect.x - 1e-3f);
      EXPECT_GE(p.y, c.rect.y - 1e-3f);
      EXPECT_LE(p.x + p.w, c.rect.x + c.rect.w + 1e-3f);
      EXPECT_LE(p.y + p.h, c.rect.y + c.rect.h + 1e-3f);
      // A piece with an empty source would show nothing while its local area still counted towards
      // the sum, so the area check alone would miss that hole.
      EXPECT_GT(src.w, 0);
      EXPECT_GT(src.h, 0);
      // The sprite sits at 50, 30 in its atlas, so a piece that ignored this offset, or reached
      // past the sprite into a neighbour's pixels, fails here.
      EXPECT_GE(src.x, sprite.x);
      EXPECT_GE(src.y, sprite.y);
      EXPECT_LE(src.x + src.w, sprite.x + sprite.w);
      EXPECT_LE(src.y + src.h, sprite.y + sprite.h);
      for (size_t j = 0; j < i; ++j) {
        const Rect& q = items[j].local;
        // The shared width and height of two pieces, negative when they lie apart. Both must pass
        // the tolerance to count as an overlap, so pieces that merely share an edge are fine.
        float ox = std::min(p.x + p.w, q.x + q.w) - std::max(p.x, q.x);
        float oy = std::min(p.y + p.h, q.y + q.h) - std::max(p.y, q.y);
        EXPECT_FALSE(ox > 1e-3f && oy > 1e-3f) << "pieces " << j << " and " << i << " overlap";
      }
    }
    // Inside, not overlapping, and as large as the rectangle: it is covered.
    EXPECT_NEAR(area, c.rect.w * c.rect.h, 1e-2f);
  }
}

TEST(DrawList, FilledSpritesAndInvisibleThingsAddOnlyWhatShows) {
  DrawList list;
  SpriteDef bar = Def("ui/bar_fill", 200, 40);
  // A quarter fill cuts the rectangle and the source alike, 400 to 100 and 200 to 50, so the
  // visible part keeps its scale instead of squeezing the whole sprite.
  list.AddFilledSprite(bar, {0, 0, 400, 40}, {}, Color::White(), {}, 0.25f, false);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].local, (Rect{0, 0, 100, 40}));
  EXPECT_EQ(list.items()[0].src, (Rect{0, 0, 50, 40}));
  list.AddFilledSprite(bar, {0, 0, 400, 40}, {}, Color::White(), {}, 0, false);
  list.AddFill({0, 0, 5, 5}, {}, Color::Clear(), {});
  list.AddTextItem({}, {0, 0, 5, 5}, {}, 1, {});
  EXPECT_EQ(list.items().size(), 1u);
}

TEST(SpriteRenderer, FlipsAboutThePivotAndSortsByItsLayer) {
  test::UiTestScene scene;
  SpriteDef s = Def("fuzzlet/1", 200, 100);
  s.pivot = {0, 0};  // bottom-left pivot: flipping must mirror about it
  scene.renderer().sprites().Add(s);
  GameObject* go = scene.engine().CreateGameObject("creature");
  go->transform().SetPosition({1, 0, 0});
  auto* sr = go->AddComponent<SpriteRenderer>("fuzzlet/1");
  sr->SetSortingLayer("Foreground");
  sr->SetFlipX(true);
  DrawList list;
  scene.renderer().BuildFrame(list);
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& it = list.items()[0];
  EXPECT_EQ(it.key.layer, scene.renderer().SortingLayerIndex("Foreground"));
  // The sprite now extends 2 units to the left of x = 1, so its right edge is at x = 1.
  Vec2 a = it.toScreen.Apply({it.local.x, it.local.y}), b = it.toScreen.Apply({it.local.x + it.local.w, it.local.y});
  // No camera was created, so the expected positions come from a default view.
  CameraView v;
  // Flipping swaps which end of the local rectangle lands on the left, hence max and min rather
  // than a and b directly.
  EXPECT_NEAR(std::max(a.x, b.x), v.WorldToScreen({1, 0}).x, 0.01f);
  EXPECT_NEAR(std::min(a.x, b.x), v.WorldToScreen({-1, 0}).x, 0.01f);
  // Gone from the frame once disabled or destroyed.
  sr->SetEnabled(false);
  // The list still held the sprite from the last call, so coming out empty shows that BuildFrame
  // starts it afresh instead of appending.
  scene.renderer().BuildFrame(list);
  EXPECT_TRUE(list.items().empty());
  // Enabled again first, so that the empty frame below is due to the destruction and not to the
  // renderer being off.
  sr->SetEnabled(true);
  scene.engine().Destroy(go);
  scene.Frames();
  scene.renderer().BuildFrame(list);
  EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace fz
