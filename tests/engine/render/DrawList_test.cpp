// What a frame would draw, before any pixels: order, 9-slice pieces, fills, flips and the
// sources that go away.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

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
  for (auto& i : in) list.AddFill({0, 0, 1, 1}, id, Color::White(), i.key);
  list.Sort();
  const char* want[] = {"back", "far", "first", "second", "near", "front", "ui"};
  ASSERT_EQ(list.items().size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_STREQ(in[list.items()[i].seq].name, want[i]) << i;
}

TEST(DrawList, ASlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
  DrawList list;
  SpriteDef panel = Def("ui/panel", 100, 80, 20);
  panel.x = 10;
  panel.y = 5;
  list.AddSprite(panel, {0, 0, 400, 200}, {}, Color::White(), {}, true);
  ASSERT_EQ(list.items().size(), 9u);
  // Bottom-left piece: 20 x 20 local units from the sprite's bottom-left 20 x 20 pixels.
  const DrawItem& bl = list.items()[0];
  EXPECT_EQ(bl.local, (Rect{0, 0, 20, 20}));
  EXPECT_EQ(bl.src, (Rect{10, 65, 20, 20}));
  // Centre piece stretches.
  const DrawItem& mid = list.items()[4];
  EXPECT_EQ(mid.local, (Rect{20, 20, 360, 160}));
  EXPECT_EQ(mid.src, (Rect{30, 25, 60, 40}));
  // Top-right piece.
  const DrawItem& tr = list.items()[8];
  EXPECT_EQ(tr.local, (Rect{380, 180, 20, 20}));
  EXPECT_EQ(tr.src, (Rect{90, 5, 20, 20}));
}

TEST(DrawList, ASlicedSpriteSmallerThanItsBordersShrinksThem) {
  DrawList list;
  list.AddSprite(Def("ui/bar", 64, 40, 19), {0, 0, 20, 40}, {}, Color::White(), {}, true);
  float width = 0;
  for (auto& it : list.items())
    if (it.local.y == 0) width += it.local.w;
  EXPECT_FLOAT_EQ(width, 20);  // the bottom row still spans exactly the rectangle
}

TEST(DrawList, FilledSpritesAndInvisibleThingsAddOnlyWhatShows) {
  DrawList list;
  SpriteDef bar = Def("ui/bar_fill", 200, 40);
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
  CameraView v;
  EXPECT_NEAR(std::max(a.x, b.x), v.WorldToScreen({1, 0}).x, 0.01f);
  EXPECT_NEAR(std::min(a.x, b.x), v.WorldToScreen({-1, 0}).x, 0.01f);
  // Gone from the frame once disabled or destroyed.
  sr->SetEnabled(false);
  scene.renderer().BuildFrame(list);
  EXPECT_TRUE(list.items().empty());
  sr->SetEnabled(true);
  scene.engine().Destroy(go);
  scene.Frames();
  scene.renderer().BuildFrame(list);
  EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace fz
