/*
 * Checks how a sequence lays tweens, callbacks and gaps on one timeline and plays them back at
 * sixty frames a second. A test builds a sequence, steps a counted number of frames and compares
 * the transform or the shared callback log at that moment. Frame counts are chosen to land on the
 * border of an item or inside it, so changing a duration means recounting them. Items are added
 * before the first frame, because a sequence that is playing refuses more.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenFixture.h"

namespace fz {
namespace {

using Log = std::vector<std::string>;

class TweenSequence : public TweenFixture {
 protected:
  // move 0..0.5 s, callback "a" at 0.5, "inserted" at 0.25, scale 0.5..1.0 with its own
  // start and end callbacks, an interval to 1.25 and "end" there.
  Sequence Build();
};

Sequence TweenSequence::Build() {
  TweenSequence& f = *this;
  Sequence s = tweens.NewSequence();
  // AppendCallback takes no time, so "a" and the start of the scale both fall at 0.5 s and the
  // order of adding decides which runs first.
  s.Append(tweens.MoveX(tr, 4, 0.5f).SetEase(Ease::Linear).OnComplete(f.Note("move done")))
      .AppendCallback(f.Note("a"))
      .InsertCallback(0.25f, f.Note("inserted"))
      .Append(tweens.Scale(tr, 3.0f, 0.5f).SetEase(Ease::Linear).OnStart(f.Note("scale start")).OnComplete(f.Note("scale done")))
      .AppendInterval(0.25f)
      .AppendCallback(f.Note("end"));
  s.OnComplete(f.Note("sequence done"));
  return s;
}

TEST_F(TweenSequence, CallbacksRunInTimelineOrderOnTheirFrames) {
  Sequence s = Build();
  // 0.5 + 0.5 + 0.25; the callbacks and the insert at 0.25 add no length.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Frames(15);
  EXPECT_EQ(log, (Log{"inserted"}));
  Frames(15);  // 0.5 s
  // Three things meet on frame 30: the ending move reports first, then "a", then the scale starts.
  EXPECT_EQ(log, (Log{"inserted", "move done", "a", "scale start"}));
  EXPECT_EQ(tr.position().x, 4.0f);
  Frames(15);
  EXPECT_NEAR(tr.localScale().x, 2.0f, 1e-3f);  // halfway from 1 to 3
  Frames(15);  // 1.0 s
  EXPECT_EQ(log.back(), "scale done");
  Frames(15);  // 1.25 s
  EXPECT_EQ(log, (Log{"inserted", "move done", "a", "scale start", "scale done", "end", "sequence done"}));
  // Half a second past the end, to show that no callback runs twice.
  Frames(30);
  EXPECT_EQ(log.size(), 7u);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, CompletingAtOnceRunsEveryRemainingCallbackInOrder) {
  Sequence s = Build();
  Frames(10);
  // Ten frames are about 0.17 s, before the insert at 0.25, so all seven callbacks are still to
  // come.
  s.Complete();
  EXPECT_EQ(log, (Log{"inserted", "move done", "a", "scale start", "scale done", "end", "sequence done"}));
  EXPECT_EQ(tr.position().x, 4.0f);
  EXPECT_EQ(tr.localScale().x, 3.0f);
}

TEST_F(TweenSequence, JoinRunsWithTheLastAppendedAndInsertPlacesByTime) {
  GameObject* other = engine.CreateGameObject("other");
  Sequence s = tweens.NewSequence();
  // The x move fills 0 to 0.5 s, the y move and the joined scale 0.5 to 1.0, and the inserted move
  // 0.25 to 0.5.
  s.Append(tweens.MoveX(tr, 1, 0.5f).SetEase(Ease::Linear))
      .Append(tweens.MoveY(tr, 1, 0.5f).SetEase(Ease::Linear))
      .Join(tweens.Scale(tr, 2.0f, 0.5f).SetEase(Ease::Linear))
      .Insert(0.25f, tweens.MoveX(other->transform(), 1, 0.25f).SetEase(Ease::Linear));
  Frames(30);
  EXPECT_EQ(tr.position().y, 0.0f);
  EXPECT_EQ(tr.localScale().x, 1.0f);  // the joined scale waits for the second move
  EXPECT_EQ(other->transform().position().x, 1.0f);
  Frames(15);
  EXPECT_NEAR(tr.position().y, 0.5f, 1e-3f);
  EXPECT_NEAR(tr.localScale().x, 1.5f, 1e-3f);
  Frames(15);
  EXPECT_EQ(tr.localScale().x, 2.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, ConsecutiveMovesOfOnePropertyPickUpWhereTheLastEnded) {
  // The carrot's flight: to a mid point, then on to the slot.
  Sequence s = tweens.NewSequence();
  // 0.4 s is 24 frames and 1.6 s is 96, while the rotation inserted at 0 spans all 120.
  s.Append(tweens.Move(tr, {1, 2, 0}, 0.4f).SetEase(Ease::OutSine))
      .Append(tweens.Move(tr, {5, -3, 0}, 1.6f).SetEase(Ease::InSine))
      .Insert(0, tweens.LocalRotate(tr, 720, 2.0f, RotateMode::Full).SetEase(Ease::Linear));
  Frames(24);
  EXPECT_NEAR(tr.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(tr.position().y, 2.0f, 1e-4f);
  Frames(1);
  // The second move must read its start when its turn comes; a start taken while building would
  // put x back near 0.
  EXPECT_NEAR(tr.position().x, 1.0f, 0.01f);  // no jump back to the start
  Frames(95);
  EXPECT_EQ(tr.position(), (Vec3{5, -3, 0}));
  EXPECT_EQ(tr.localRotation(), 720.0f);
}

TEST_F(TweenSequence, RestartLoopsReplayFromTheFirstValues) {
  int a = 0;
  Sequence s = tweens.NewSequence();
  s.Append(tweens.MoveX(tr, 1, 0.25f).SetEase(Ease::Linear))
      .Append(tweens.Scale(tr, 2.0f, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++a; });
  s.SetLoops(3);
  Frames(30);  // one round done
  EXPECT_EQ(a, 1);
  Frames(5);  // into round two: both back to their starts, the move under way
  EXPECT_NEAR(tr.position().x, 5.0f / 15, 1e-3f);
  // The scale's turn comes only at frame 15 of the round, yet its value must already be rewound.
  EXPECT_EQ(tr.localScale().x, 1.0f);
  Frames(60);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(tr.position().x, 1.0f);
  EXPECT_EQ(tr.localScale().x, 2.0f);
}

TEST_F(TweenSequence, ASequenceInsideASequencePlaysAsOneStep) {
  Sequence inner = tweens.NewSequence();
  inner.Append(tweens.MoveX(tr, 1, 0.25f).SetEase(Ease::Linear)).AppendCallback(Note("inner end"));
  Sequence outer = tweens.NewSequence();
  outer.AppendCallback(Note("outer start")).Append(inner).Append(tweens.MoveY(tr, 1, 0.25f)).AppendCallback(Note("outer end"));
  // The inner sequence counts with its whole 0.25 s, followed by the 0.25 s of the y move.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
  Frames(15);
  EXPECT_EQ(log, (Log{"outer start", "inner end"}));
  EXPECT_EQ(tr.position().x, 1.0f);
  EXPECT_EQ(tr.position().y, 0.0f);
  Frames(15);
  EXPECT_EQ(log, (Log{"outer start", "inner end", "outer end"}));
  EXPECT_EQ(tr.position().y, 1.0f);
}

TEST_F(TweenSequence, AYoyoSequenceComesBackAndRunsItsCallbacksGoingForward) {
  int calls = 0;
  Sequence s = tweens.NewSequence();
  s.Append(tweens.MoveX(tr, 1, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .Append(tweens.Scale(tr, 2.0f, 0.25f).SetEase(Ease::Linear));
  s.SetLoops(2, LoopType::Yoyo);
  Frames(30);
  EXPECT_EQ(tr.localScale().x, 2.0f);
  // Frame 38 is 8 of 15 frames into the scale's way back, about 1.47.
  Frames(8);  // on the way back: the scale shrinks first, the move waits
  EXPECT_LT(tr.localScale().x, 2.0f);
  EXPECT_EQ(tr.position().x, 1.0f);
  Frames(22);
  EXPECT_EQ(tr.position().x, 0.0f);
  EXPECT_EQ(tr.localScale().x, 1.0f);
  // The playhead passes the callback at 0.25 s twice, but the backward pass does not count.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, ACallbackOnlySequenceRunsOnTheNextFrame) {
  Sequence s = tweens.NewSequence();
  s.AppendCallback(Note("first")).AppendCallback(Note("second"));
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(TweenSequence, AStartedSequenceTakesNoNewItemsAndATweenSitsInOneSequenceOnly) {
  TweenHandle move = tweens.MoveX(tr, 1, 0.5f);
  Sequence s1 = tweens.NewSequence();
  Sequence s2 = tweens.NewSequence();
  s1.Append(move);
  s2.Append(move);  // refused: already in s1
  // A refused append leaves the length untouched.
  EXPECT_FLOAT_EQ(s2.Duration(), 0.0f);
  Frames(1);
  s1.AppendCallback(Note("late"));  // refused: s1 is playing
  Frames(60);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tr.position().x, 1.0f);
}

}  // namespace
}  // namespace fz
