// Which leading items a backend may keep in one picture: only a run that has looked the same
// for a while, cut at the first item that changes, and forgotten with the output size, the sky
// or the art.
#include "engine/render/StaticPrefix.h"

#include <gtest/gtest.h>

namespace fz {
namespace {

constexpr int kW = 540, kH = 960;
// The frame that first shows an item, then the frames it must stay the same.
constexpr int kToSettle = StaticPrefix::kSettleFrames + 1;

// n fills, one a unit apart; item `moving` (if any) moves by `shift` reference pixels.
DrawList Frame(int n, int moving = -1, float shift = 0) {
  DrawList list;
  for (int i = 0; i < n; ++i)
    list.AddFill({0, 0, 10, 10}, Affine2::Translate({i * 20.0f + (i == moving ? shift : 0), 0}), Color::White(),
                 {0, i, 0});
  list.Sort();
  return list;
}

// Feeds frames until the first run has settled; returns the plan of the last one.
StaticPrefix::Plan Settle(StaticPrefix& p, int n) {
  StaticPrefix::Plan plan;
  for (int f = 0; f < kToSettle; ++f) plan = p.Next(Frame(n), kW, kH);
  return plan;
}

TEST(StaticPrefix, KeepsARunOnlyOnceItHasSettledAndDrawsItOnce) {
  StaticPrefix p;
  for (int f = 0; f + 1 < kToSettle; ++f) {
    auto plan = p.Next(Frame(5), kW, kH);
    EXPECT_EQ(plan.items, 0u) << "frame " << f;
  }
  auto first = p.Next(Frame(5), kW, kH);
  EXPECT_EQ(first.items, 5u);
  EXPECT_TRUE(first.redraw);
  for (int f = 0; f < 3; ++f) {
    auto plan = p.Next(Frame(5), kW, kH);
    EXPECT_EQ(plan.items, 5u);
    EXPECT_FALSE(plan.redraw) << "the picture is drawn again without a change, frame " << f;
  }
}

TEST(StaticPrefix, AnItemThatMovesEndsTheRunAtItsPlace) {
  struct Case {
    const char* what;
    int moving;
    size_t kept;
  } cases[] = {
      {"the first item moves: nothing is kept", 0, 0},
      {"the third item moves: the two before it", 2, 2},
      {"the last item moves: all the others", 5, 5},
  };
  for (const Case& c : cases) {
    StaticPrefix p;
    StaticPrefix::Plan plan;
    for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) plan = p.Next(Frame(6, c.moving, float(f)), kW, kH);
    EXPECT_EQ(plan.items, c.kept) << c.what;
    EXPECT_FALSE(plan.redraw) << c.what << ": drawn again every frame";
  }
}

TEST(StaticPrefix, AChangeInsideThePictureDrawsItAgainWithTheItemsBeforeIt) {
  StaticPrefix p;
  ASSERT_EQ(Settle(p, 6).items, 6u);
  auto changed = p.Next(Frame(6, 3, 50), kW, kH);
  EXPECT_EQ(changed.items, 3u);
  EXPECT_TRUE(changed.redraw);
  // The moved item stays where it went: it joins again once it has settled there.
  StaticPrefix::Plan plan;
  int redraws = 0;
  for (int f = 0; f < StaticPrefix::kSettleFrames; ++f) {
    plan = p.Next(Frame(6, 3, 50), kW, kH);
    redraws += plan.redraw;
  }
  EXPECT_EQ(plan.items, 6u);
  EXPECT_EQ(redraws, 1);
}

TEST(StaticPrefix, TextsCountAsTheSameOnlyWithTheSameStyle) {
  auto frame = [](const char* text) {
    DrawList list;
    list.AddFill({0, 0, 10, 10}, {}, Color::White(), {0, 0, 0});
    TextStyle st;
    st.text = text;
    list.AddTextItem(st, {0, 0, 100, 20}, {}, 1, {0, 1, 0});
    list.AddFill({0, 0, 10, 10}, {}, Color::White(), {0, 2, 0});
    list.Sort();
    return list;
  };
  StaticPrefix same, counting;
  StaticPrefix::Plan a, b;
  for (int f = 0; f < StaticPrefix::kSettleFrames + 1; ++f) {
    a = same.Next(frame("3:00"), kW, kH);
    b = counting.Next(frame(f % 2 ? "2:59" : "2:58"), kW, kH);
  }
  EXPECT_EQ(a.items, 3u);
  EXPECT_EQ(b.items, 1u) << "a text that changes stops the run";
}

TEST(StaticPrefix, ANewOutputSizeOrSkyOrArtForgetsThePicture) {
  struct Case {
    const char* what;
    int w, h;
    bool newSky, invalidate;
  } cases[] = {
      {"another output size", 1080, 1920, false, false},
      {"another sky", kW, kH, true, false},
      {"the art reloaded", kW, kH, false, true},
  };
  for (const Case& c : cases) {
    StaticPrefix p;
    ASSERT_EQ(Settle(p, 4).items, 4u) << c.what;
    if (c.invalidate) p.Invalidate();
    DrawList next = Frame(4);
    if (c.newSky) next.backgroundTop = Color::Black();
    EXPECT_EQ(p.Next(next, c.w, c.h).items, 0u) << c.what;
  }
}

}  // namespace
}  // namespace fz
