/*
 * Checks what is left behind when tweens are ended early: by handle, by target, all at once, or
 * because their target was destroyed. Each test starts tweens on the fixture's manager, steps some
 * frames, ends them, and then steps past their natural end to show that nothing moves or completes
 * later. The last tests cover the records behind the handles, which are reused once a tween has
 * finished.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenFixture.h"

namespace fz {
namespace {

using TweenKill = TweenFixture;

TEST_F(TweenKill, KillLeavesTheValueKillWithCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float x;
    int completions;
  };
  for (const Case& c : {Case{false, 1.0f, 0}, Case{true, 4.0f, 1}}) {
    SCOPED_TRACE(c.complete);
    tr.SetPosition({});
    int completions = 0;
    auto h = tweens.MoveX(tr, 4, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Fifteen frames are 0.25 s of a one-second linear move to 4, so x stands at 1. A plain kill
    // leaves it there, and a completing kill puts it at 4 and runs the callback.
    Frames(15);
    h.Kill(c.complete);
    EXPECT_FALSE(h.IsActive());
    EXPECT_NEAR(tr.position().x, c.x, 1e-4f);
    Frames(60);
    EXPECT_NEAR(tr.position().x, c.x, 1e-4f);
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(TweenKill, KillByTargetStopsOnlyThatTargetsTweens) {
  struct Case {
    bool complete;
    float scaleAfter;
  };
  for (const Case& c : {Case{false, 1.25f}, Case{true, 2.0f}}) {
    SCOPED_TRACE(c.complete);
    tr.SetPosition({});
    tr.SetLocalScale({1, 1, 1});
    GameObject* other = engine.CreateGameObject("other");
    tweens.MoveX(tr, 1, 1.0f);
    tweens.Scale(tr, 2.0f, 1.0f).SetEase(Ease::Linear);
    auto keep = tweens.MoveX(other->transform(), 1, 1.0f);
    Frames(15);
    EXPECT_TRUE(tweens.IsTweening(&tr));
    EXPECT_TRUE(tweens.IsTweening(obj));
    // A tween can be found by its transform or by the game object that owns it, and each round
    // tries one. The cast gives both pointers a common type, which the conditional needs. The
    // result counts the tweens killed: the move and the scale.
    EXPECT_EQ(tweens.Kill(c.complete ? static_cast<const void*>(&tr) : obj, c.complete), 2);
    EXPECT_FALSE(tweens.IsTweening(&tr));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_NEAR(tr.localScale().x, c.scaleAfter, 1e-4f);
    keep.Kill();
  }
}

TEST_F(TweenKill, KillAllWithCompleteRunsEveryCompletionOnce) {
  int done = 0;
  // Durations run from 1 to 5 seconds, so none has ended after three frames. The 300 frames below
  // cover the longest, and a second completion would show there.
  for (int i = 0; i < 5; ++i) tweens.FloatValue(0, 1, 1.0f + i, [](float) {}).OnComplete([&] { ++done; });
  Frames(3);
  EXPECT_EQ(tweens.KillAll(true), 5);
  EXPECT_EQ(done, 5);
  EXPECT_EQ(tweens.activeCount(), 0);
  Frames(300);
  EXPECT_EQ(done, 5);
}

TEST_F(TweenKill, ACompletionThatStartsATweenOnTheSameTargetKeepsIt) {
  // Chained steps restart themselves from OnComplete; Kill(target, true) must not eat the new one.
  TweenHandle next;
  // The callback runs inside Kill, so the new tween joins the manager while the kill is still at
  // work.
  tweens.MoveX(tr, 1, 1.0f).OnComplete([&] { next = tweens.MoveX(tr, 2, 1.0f); });
  Frames(2);
  tweens.Kill(&tr, true);
  EXPECT_TRUE(next.IsActive());
  Frames(61);
  EXPECT_EQ(tr.position().x, 2.0f);
}

TEST_F(TweenKill, ATweenWhoseTargetWasDestroyedEndsQuietly) {
  int completions = 0, steps = 0;
  GameObject* doomed = engine.CreateGameObject("doomed");
  auto move = tweens.Move(doomed->transform(), {3, 3, 0}, 1.0f).OnComplete([&] { ++completions; });
  // A value tween has no object of its own. Setting a target ties its life to that object, so it
  // ends along with it.
  auto fade = tweens.FloatValue(0, 1, 1.0f, [&](float) { ++steps; }).SetTarget(*doomed).OnComplete([&] { ++completions; });
  Frames(10);
  int stepsBefore = steps;
  engine.Destroy(doomed);
  Frames(1);  // destroyed at the end of this frame
  Frames(90);
  EXPECT_EQ(completions, 0);
  EXPECT_LE(steps, stepsBefore + 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
  EXPECT_EQ(tweens.Kill(nullptr, true), 0);
}

TEST_F(TweenKill, ASequenceGoesOnWithoutAStepWhoseTargetDied) {
  GameObject* doomed = engine.CreateGameObject("doomed");
  Sequence s = tweens.NewSequence();
  // The scale and the move run side by side. When the scaled object goes, the move must still
  // reach its end, and the callback still waits its turn after it.
  s.Append(tweens.Scale(doomed->transform(), 2.0f, 0.5f))
      .Join(tweens.MoveX(tr, 1, 0.5f))
      .AppendCallback(Note("after"));
  Frames(5);
  engine.Destroy(doomed);
  Frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
  EXPECT_EQ(tr.position().x, 1.0f);
}

TEST_F(TweenKill, AnOldHandleDoesNotReachTheTweenThatReusedItsRecord) {
  auto old = tweens.MoveX(tr, 1, 0.1f);
  Frames(10);
  EXPECT_FALSE(old.IsActive());
  int pooled = tweens.pooledCount();
  auto fresh = tweens.MoveX(tr, 5, 1.0f);
  EXPECT_EQ(tweens.pooledCount(), pooled);  // the finished record was reused
  // Both calls go through the stale handle. If they reached the reused record, the new tween would
  // be killed, or delayed by ten seconds and still short of 5 after 60 frames.
  old.Kill();
  old.SetDelay(10);
  EXPECT_TRUE(fresh.IsActive());
  Frames(60);
  EXPECT_EQ(tr.position().x, 5.0f);
}

TEST_F(TweenKill, FinishedTweensAreReusedSoThePoolStopsGrowing) {
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 20; ++i) tweens.Scale(tr, 1.0f + i, 0.1f);
    Sequence s = tweens.NewSequence();
    s.Append(tweens.MoveX(tr, 1, 0.05f)).AppendCallback([] {});
    Frames(10);
  }
  EXPECT_EQ(tweens.activeCount(), 0);
  // One round makes 20 scale tweens, one move and one sequence, 22 in all. The same number after
  // five rounds shows that later rounds took their records from the pool.
  EXPECT_EQ(tweens.pooledCount(), 22);
}

TEST_F(TweenKill, HandlesOutliveTheirManagerSafely) {
  TweenHandle h;
  {
    ManualTimeSource cl;
    Engine e(cl);
    GameObject* o = e.CreateGameObject("o");
    h = e.Service<TweenManager>().MoveX(o->transform(), 1, 1.0f);
    EXPECT_TRUE(h.IsActive());
  }
  // The engine and its tween manager went away with the inner scope, so the handle has to notice
  // that without reaching into them, and a completing kill must do nothing.
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);
}

}  // namespace
}  // namespace fz
