// The creatures on the menu's island: who walks, how they walk and hop, being carried by the
// pointer and let go (on the ground, high above it, below its centre line), and a carry cut
// short by a lost window focus.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/menu/MenuScreenRig.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

using test::MenuScreenRig;

bool InBox(const Rect& box, Vec3 p) {
  constexpr float e = 1e-4f;
  return p.x >= box.x - e && p.x <= box.x + box.w + e && p.y >= box.y - e && p.y <= box.y + box.h + e;
}

TEST(MenuWalkersTest, ThreeOwnedCreaturesWalkHopAndStayOnTheIsland) {
  MenuScreenRig rig;
  rig.PutInSlot(0, 1, 3);
  rig.PutInSlot(1, 9, 2);
  rig.PutInSlot(2, 18, 4);
  rig.Open();
  const Rect box = rig.manager->fuzzletMovementArea->bounds();
  for (int i = 0; i < 3; ++i) {
    FuzzletController& w = rig.Walker(i);
    ASSERT_TRUE(w.gameObject().activeSelf());
    EXPECT_TRUE(w.DoRun);
    EXPECT_EQ(w.icon->sprite(), rig.catalog->fuzzletInfos.Find(w.gameObject().name() == "fuzzlet1" ? 1
                                                                  : w.gameObject().name() == "fuzzlet2" ? 9
                                                                                                         : 18)
                                    ->icon);
  }
  float travelled[3] = {};
  int hops[3] = {};
  bool wasJumping[3] = {};
  Vec3 last[3];
  for (int i = 0; i < 3; ++i) last[i] = rig.Walker(i).transform().position();
  for (int frame = 0; frame < 90 * 60; ++frame) {
    rig.Frames(1);
    for (int i = 0; i < 3; ++i) {
      FuzzletController& w = rig.Walker(i);
      const Vec3 p = w.transform().position();
      ASSERT_TRUE(InBox(box, p)) << w.gameObject().name() << " left the island at " << p.x << ", " << p.y;
      ASSERT_FLOAT_EQ(p.z, p.y / 10) << "lower creatures are drawn in front";
      // Never mid-hop and walking at once.
      if (w.isJumping && wasJumping[i]) ASSERT_EQ(p, last[i]) << w.gameObject().name() << " walked in a hop";
      if (w.isJumping && !wasJumping[i]) ++hops[i];
      wasJumping[i] = w.isJumping;
      travelled[i] += Vec3::Distance(p, last[i]);
      last[i] = p;
    }
  }
  for (int i = 0; i < 3; ++i) {
    // A tenth of the ground's width a second, less the hops: far more than one crossing.
    EXPECT_GT(travelled[i], 3 * box.w) << i;
    // A hop every 2 or 3 s plus its own 2 s: between 18 and 23 in 90 s.
    EXPECT_GE(hops[i], 17) << i;
    EXPECT_LE(hops[i], 23) << i;
  }
}

TEST(MenuWalkersTest, OnlyUnlockedSlotsHoldingACatalogFormWalk) {
  struct Case {
    const char* what;
    bool unlocked;
    int fuzzletId;
    bool walks;
  };
  const Case cases[] = {
      {"a creature", true, 9, true},
      {"an empty slot", true, 0, false},
      {"a locked slot", false, 9, false},
      {"a form the catalog lacks", true, 9999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuScreenRig rig;
    test::LogCapture log;
    rig.PutInSlot(1, 1);  // the middle slot always walks
    auto& slot = rig.data().fuzzletDatas[0];
    slot->isUnlocked = c.unlocked;
    slot->fuzzletId = c.fuzzletId;
    rig.data().fuzzletDatas[2]->isUnlocked = false;
    rig.Open();
    EXPECT_EQ(rig.Walker(0).gameObject().activeSelf(), c.walks);
    EXPECT_TRUE(rig.Walker(1).gameObject().activeSelf());
    EXPECT_FALSE(rig.Walker(2).gameObject().activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning, "9999"), c.fuzzletId == 9999 ? 1 : 0);
    rig.Seconds(3);
    if (!c.walks) EXPECT_EQ(rig.Walker(0).transform().position(), rig.Walker(0).startPoint);
  }
}

// A walk drawn to the point the creature stands on divided by a zero distance: the creature
// vanished (its position was not a number) and never walked again.
TEST(MenuWalkersTest, AWalkWhoseTwoPointsCoincideIsDroppedForAnother) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 1);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  const Rect box = w.movementBound;
  w.transform().SetPosition({box.x + box.w / 2, box.y + box.h / 2, 0});
  // The next two draws land on the box's centre, where the creature stands.
  rig.engine.random().ForceNext(0.5);
  rig.engine.random().ForceNext(0.5);
  w.step = 2;
  rig.Frames(1);
  EXPECT_EQ(w.lastPos, w.prevPos);
  EXPECT_EQ(w.moveSpeed, 0);
  rig.Frames(1);
  const Vec3 p = w.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NE(w.lastPos, w.prevPos) << "the next frame draws a new walk";
  EXPECT_GT(w.moveSpeed, 0);
  rig.Seconds(2);
  EXPECT_GT(Vec3::Distance(w.transform().position(), p), 0.2f);
}

TEST(MenuWalkersTest, ACreatureDroppedHighAboveTheIslandGlidesBackToTheCentreLineThenWalks) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  rig.audio->Clear();
  rig.CarryBy(w, {0.5f, 5.0f});
  EXPECT_TRUE(w.isPaused);
  EXPECT_FALSE(w.DoRun);
  EXPECT_TRUE(w.anim->GetBool("isTaped"));
  EXPECT_EQ(rig.manager->selectedFuzzlet.get(), &w);
  EXPECT_EQ(rig.audio->CountPlayed("tapOnEgg"), 1);
  const Vec3 high = w.transform().position();
  EXPECT_GT(high.y, w.movementBound.y + w.movementBound.h + 3);
  EXPECT_FALSE(w.shadow->enabled()) << "no shadow in the air";

  rig.Release(w);
  EXPECT_TRUE(w.isMovingBackToIsland);
  EXPECT_FALSE(w.anim->GetBool("isTaped"));
  EXPECT_EQ(rig.manager->selectedFuzzlet.get(), nullptr);
  rig.Seconds(0.5);
  const Vec3 half = w.transform().position();
  EXPECT_LT(half.y, high.y);
  EXPECT_GT(half.y, w.centreY());
  EXPECT_FALSE(w.DoRun);
  int frames = 30;
  while (w.isMovingBackToIsland && frames < 120) {
    rig.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 2) << "the glide takes a second";
  EXPECT_TRUE(w.DoRun);
  EXPECT_FALSE(w.isPaused);
  const Vec3 landed = w.transform().position();
  EXPECT_FLOAT_EQ(landed.x, high.x) << "straight down";
  EXPECT_FLOAT_EQ(landed.y, w.centreY());
  rig.Frames(1);
  EXPECT_TRUE(w.shadow->enabled());
}

TEST(MenuWalkersTest, ACreatureDroppedOnTheGroundWalksOnAtOnce) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  w.transform().SetPosition({0, w.centreY() - 0.2f, 0});
  rig.CarryBy(w, {-1.0f, 0.1f});
  rig.Release(w);
  EXPECT_FALSE(w.isMovingBackToIsland);
  EXPECT_TRUE(w.DoRun);
  EXPECT_FALSE(w.isPaused);
}

TEST(MenuWalkersTest, ACarryBelowTheCentreLineOffTheGroundIsRefused) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  w.transform().SetPosition({0, w.centreY(), 0});
  // Down through the ground's bottom edge: the creature stops at the last point allowed.
  rig.CarryBy(w, {0, -4.0f}, 40);
  const Vec3 held = w.transform().position();
  EXPECT_TRUE(rig.manager->fuzzletMovementArea->OverlapPoint({held.x, held.y}));
  EXPECT_GT(held.y, w.movementBound.y - 0.01f);
  EXPECT_LT(held.y, w.movementBound.y + 0.3f);
  // Sideways past the edge below the centre line: refused too; above it: allowed.
  EXPECT_FALSE(w.TryMoveToPosition(w.movementBound.x - 0.5f, w.centreY() - 0.1f));
  EXPECT_EQ(w.transform().position(), held);
  EXPECT_FALSE(w.TryMoveToPosition(w.movementBound.x - 0.5f, w.centreY() + 2));
  EXPECT_TRUE(w.TryMoveToPosition(w.movementBound.x + 0.01f, w.centreY() + 2));
  EXPECT_EQ(w.transform().position().z, 0);
  rig.Release(w);
}

TEST(MenuWalkersTest, AHeldCreatureDoesNotHopAndATakenHopEnds) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  // Wait for a hop, then take the creature up in it.
  for (int i = 0; i < 5 * 60 && !w.isJumping; ++i) rig.Frames(1);
  ASSERT_TRUE(w.isJumping);
  rig.CarryBy(w, {0, 0.05f}, 1);
  EXPECT_FALSE(w.isJumping);
  for (int i = 0; i < 8 * 60; ++i) {
    rig.Frames(1);
    ASSERT_FALSE(w.isJumping) << "a held creature hopped";
  }
  EXPECT_EQ(w.anim->currentStateName(), "Held");
  rig.Release(w);
  rig.Frames(2);
  EXPECT_EQ(w.anim->currentStateName(), "Idle");
}

// The window lost its focus mid-carry and never heard of the release: the creature stayed
// stuck to a pointer that was no longer there.
TEST(MenuWalkersTest, LosingTheWindowsFocusLetsACarriedCreatureGo) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  rig.CarryBy(w, {0, 4.0f});
  ASSERT_TRUE(w.isPaused);
  rig.engine.ApplicationPause(true);
  EXPECT_EQ(rig.manager->selectedFuzzlet.get(), nullptr);
  EXPECT_TRUE(w.isMovingBackToIsland);
  rig.engine.ApplicationPause(false);
  const Vec3 before = w.transform().position();
  // The pointer still reads as held: moving it carries nothing.
  rig.PointerMoveTo(before + Vec3{2, 2, 0});
  EXPECT_LE(w.transform().position().y, before.y);
  rig.Seconds(1.1);
  EXPECT_NEAR(w.transform().position().y, w.centreY(), 0.05f);
  EXPECT_TRUE(w.DoRun);
}

TEST(MenuWalkersTest, APressOverAPopupOrOnBareGroundPicksNothing) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  FuzzletController& w = rig.Walker(1);
  // Bare ground, far from the creature.
  w.transform().SetPosition({-2.5f, w.centreY(), 0});
  rig.PointerDownAt({2.5f, w.centreY() + 0.5f, 0});
  EXPECT_EQ(rig.manager->selectedFuzzlet.get(), nullptr);
  rig.PointerUpAt({2.5f, w.centreY() + 0.5f, 0});
  // The settings' veil covers the island.
  rig.ui->OnShowMenuClick();
  rig.Click(&rig.ui->ButtonOf(MenuScreenMainUIController::Popup::Setting)->gameObject());
  rig.Seconds(0.5);
  ASSERT_TRUE(rig.Active("PopupSetting"));
  rig.CarryBy(w, {0, 2.0f}, 2);
  EXPECT_EQ(rig.manager->selectedFuzzlet.get(), nullptr);
  EXPECT_FALSE(w.isPaused);
}

TEST(MenuWalkersTest, PickingACreatureUpFoldsTheSideMenu) {
  MenuScreenRig rig;
  rig.PutInSlot(1, 9);
  rig.Open();
  rig.ui->OnShowMenuClick();
  ASSERT_TRUE(rig.ui->isButtonsShowed);
  rig.CarryBy(rig.Walker(1), {0, 0.1f}, 1);
  EXPECT_FALSE(rig.ui->isButtonsShowed);
  rig.Release(rig.Walker(1));
}

}  // namespace
}  // namespace fz
