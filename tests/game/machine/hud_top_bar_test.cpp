// The top bar's counters: written at once, or counted up and stretched when they change;
// and the time texts of the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/machine/PlayScreenRig.h"
#include "support/TextInk.h"

namespace fz {
namespace {

using test::PlayScreenRig;

// The amounts are set before Open, so the first checks cover what opening itself writes. The last
// check runs no frame after RefreshTopBar(false): the text must be right when the call returns.
TEST(HudTopBarTest, WritesGoldAndDiamondsAtOnceWithoutAnimation) {
  PlayScreenRig rig;
  rig.data().SetGold(1234);
  rig.data().SetDiamond(56);
  rig.Open();
  EXPECT_EQ(rig.hud->txtGold->text(), "1234");
  EXPECT_EQ(rig.hud->txtDiamond->text(), "56");
  rig.data().SetGold(7);
  rig.hud->RefreshTopBar(false);
  EXPECT_EQ(rig.hud->txtGold->text(), "7");
}

// The count starts from the text on screen, not from an earlier amount in the data, which is why
// each row sets the text by hand. The diamond counter is made to agree with its data and serves as
// the one that must not move.
TEST(HudTopBarTest, AChangedCounterCountsUpAndStretchesAnUnchangedOneRestsStill) {
  struct Case {
    const char* shown;
    int value;
    bool moves;
  };
  const Case cases[] = {
      {"120", 120, false},  // already right: neither counted nor stretched
      {"100", 250, true},
      {"900", 40, true},    // counts down just the same
      {"Gold!", 30, true},  // not a number: counts from 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PlayScreenRig rig;
    rig.Open();
    auto& tweens = rig.engine.Service<TweenManager>();
    rig.hud->txtGold->SetText(c.shown);
    rig.hud->txtDiamond->SetText(std::to_string(rig.data().Diamond()));
    rig.data().SetGold(c.value);
    rig.hud->RefreshTopBar(true);
    // The stretch runs on the text's transform, so a tween on that transform tells whether the
    // counter was judged changed.
    EXPECT_EQ(tweens.IsTweening(&rig.hud->txtGold->transform()), c.moves);
    EXPECT_FALSE(tweens.IsTweening(&rig.hud->txtDiamond->transform()));
    // A quarter of a second falls near the peak of the stretch, where the scale is about 1.3, and
    // before the count has reached its end.
    rig.Seconds(0.25);
    const float stretch = rig.hud->txtGold->transform().localScale().y;
    const std::string midway = rig.hud->txtGold->text();
    if (c.moves) {
      EXPECT_NEAR(stretch, 1.3f, 0.03f);
      EXPECT_NE(midway, std::to_string(c.value));  // still counting
      EXPECT_NE(midway, c.shown);
    } else {
      // Compared exactly, unlike the moving case: nothing may have touched the scale of a counter
      // that was already right.
      EXPECT_EQ(stretch, 1.0f);
      EXPECT_EQ(midway, c.shown);
    }
    EXPECT_EQ(rig.hud->txtDiamond->transform().localScale().y, 1.0f);
    // By now 0.55 seconds have passed since the refresh, and both the count and the stretch must
    // be finished.
    rig.Seconds(0.3);
    EXPECT_EQ(rig.hud->txtGold->text(), std::to_string(c.value));
    EXPECT_NEAR(rig.hud->txtGold->transform().localScale().y, 1.0f, 1e-4f);
  }
}

// The second refresh comes at 0.2 seconds, while the first count is still running. The first must
// not write 1000 over the newer amount, and the interrupted stretch must still end at scale 1 and
// not at some enlarged size.
TEST(HudTopBarTest, ANewCountTakesOverFromTheNumberShown) {
  PlayScreenRig rig;
  rig.Open();
  rig.data().SetGold(1000);
  rig.hud->RefreshTopBar(true);
  rig.Seconds(0.2);
  rig.data().SetGold(1500);
  rig.hud->RefreshTopBar(true);
  rig.Seconds(0.6);
  EXPECT_EQ(rig.hud->txtGold->text(), "1500");
  EXPECT_NEAR(rig.hud->txtGold->transform().localScale().y, 1.0f, 1e-4f);
}

// Six digits of gold once ran over the coin icon. Every count up to the caps must draw
// between its icon and the end of its bar (for gold, the shop button's place), whether it
// fits at its own size or has to shrink.
TEST(HudTopBarTest, EveryCountUpToTheCapDrawsInsideItsBarBesideItsIcon) {
  // The caps go in before Open, and the two checks on the texts make sure that the counts measured
  // below really are the longest ones the data allows.
  PlayScreenRig rig;
  rig.data().SetGold(DataManager::MAX_GOLD);
  rig.data().SetDiamond(DataManager::MAX_DIAMOND);
  rig.Open();
  ASSERT_EQ(rig.hud->txtGold->text(), "999999");
  ASSERT_EQ(rig.hud->txtDiamond->text(), "9999");
  Renderer& renderer = rig.engine.Service<Renderer>();
  // Uses EXPECT and an empty Rect for a missing object, because ASSERT returns without a value and
  // cannot be used in a lambda that returns one.
  auto bounds = [&](const std::string& name) {
    GameObject* o = rig.engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? UiSystem::ScreenBounds(RectTransform::Of(*o)) : Rect{};
  };
  struct Counter {
    Text* text;
    const char* bar;
    const char* icon;
    const char* endsBefore;  // null: the bar's own end
    std::vector<std::string> counts;
  };
  const Counter counters[] = {
      {rig.hud->txtGold, "goldBar", "iconGold", "goldBar/btnGold", {"0", "99999", "999999"}},
      {rig.hud->txtDiamond, "diamondBar", "iconDiamond", nullptr, {"0", "999", "9999"}},
  };
  for (const Counter& c : counters) {
    Rect bar = bounds(c.bar), icon = bounds(c.icon);
    float right = bar.x + bar.w;
    if (c.endsBefore) {
      GameObject* button = nullptr;
      // Searched by the end of the path so that only a btnGold directly under goldBar is taken.
      // The button's left edge then replaces the bar's right edge as the limit.
      for (GameObject* o : rig.engine.objects())
        if (o->path().ends_with(c.endsBefore)) button = o;
      ASSERT_NE(button, nullptr) << c.endsBefore;
      right = UiSystem::ScreenBounds(RectTransform::Of(*button)).x;
    }
    for (const std::string& count : c.counts) {
      SCOPED_TRACE(std::string(c.bar) + " " + count);
      // Measures what the digits actually draw, not the text's layout box, which could lie inside
      // the bar while the glyphs run out of it.
      auto ink = test::TextInk(renderer, *c.text, count);
      ASSERT_TRUE(ink) << "the count drew nothing";
      // The far edges are the last pixels covered, hence the minus one: ink at x 100 with width 50
      // covers 100 to 149 and fits before a limit of 150.
      const float x0 = ink->x, x1 = ink->x + ink->w - 1, y0 = ink->y, y1 = ink->y + ink->h - 1;
      EXPECT_GE(x0, icon.x + icon.w) << "over the icon";
      EXPECT_LT(x1, right) << "past the end of the bar";
      EXPECT_GE(y0, bar.y);
      EXPECT_LT(y1, bar.y + bar.h);
    }
  }
}

// Both forms show hours only from 3600 seconds on. The countdown pads its first part to two digits
// and the widget does not: 65 gives 01:05 and 1:05. Hours are not turned into days, so 90061,
// which is 25 hours, 1 minute and 1 second, gives 25:01:01 in both.
TEST(HudTopBarTest, TimeTextsKeepTheirForms) {
  struct Case {
    int64_t seconds;
    const char* countdown;  // UpdateTextTime
    const char* widget;     // the reset widget
  };
  const Case cases[] = {
      {0, "00:00", "0:00"},         {5, "00:05", "0:05"},          {65, "01:05", "1:05"},
      {600, "10:00", "10:00"},      {3599, "59:59", "59:59"},      {3600, "01:00:00", "1:00:00"},
      {3665, "01:01:05", "1:01:05"},   {90061, "25:01:01", "25:01:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Text text;
    PlayScreenMainUIController::UpdateTextTime(static_cast<double>(c.seconds), &text);
    EXPECT_EQ(text.text(), c.countdown);
    EXPECT_EQ(PlayScreenMainUIController::ResetTimeText(c.seconds), c.widget);
  }
}

}  // namespace
}  // namespace fz
