// The top bar's counters: written at once, or counted up and stretched when they change;
// and the time texts of the HUD.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "game/machine/PlayScreenRig.h"

namespace fz {
namespace {

using test::PlayScreenRig;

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
    EXPECT_EQ(tweens.IsTweening(&rig.hud->txtGold->transform()), c.moves);
    EXPECT_FALSE(tweens.IsTweening(&rig.hud->txtDiamond->transform()));
    rig.Seconds(0.25);
    const float stretch = rig.hud->txtGold->transform().localScale().y;
    const std::string midway = rig.hud->txtGold->text();
    if (c.moves) {
      EXPECT_NEAR(stretch, 1.3f, 0.03f);
      EXPECT_NE(midway, std::to_string(c.value));  // still counting
      EXPECT_NE(midway, c.shown);
    } else {
      EXPECT_EQ(stretch, 1.0f);
      EXPECT_EQ(midway, c.shown);
    }
    EXPECT_EQ(rig.hud->txtDiamond->transform().localScale().y, 1.0f);
    rig.Seconds(0.3);
    EXPECT_EQ(rig.hud->txtGold->text(), std::to_string(c.value));
    EXPECT_NEAR(rig.hud->txtGold->transform().localScale().y, 1.0f, 1e-4f);
  }
}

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

TEST(HudTopBarTest, TimeTextsKeepTheirForms) {
  struct Case {
    int64_t seconds;
    const char* countdown;  // UpdateTextTime
    const char* widget;     // the reset widget
  };
  const Case cases[] = {
      {0, "00:00", "0:00"},         {5, "00:05", "0:05"},          {65, "01:05", "1:05"},
      {600, "10:00", "10:00"},      {3599, "59:59", "59:59"},      {3600, "01:00:00", "0:00"},
      {3665, "01:01:05", "1:05"},   {90061, "25:01:01", "1:01"},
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
