/*
 * Checks on which frame tweens start, step and end, with delays, time scale, loops and pauses, at
 * sixty frames a second. Callbacks store the frame number they run on, and the tests compare it
 * with seconds times sixty. Values are also read partway, since a right end frame alone would not
 * show a wrong course.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenFixture.h"

namespace fz {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, DelayedMoveStartsAndEndsOnItsExactFrames) {
  // -1 marks a callback that has not run yet.
  long long startFrame = -1, endFrame = -1;
  tweens.MoveX(tr, 3, 0.5f)
      .SetDelay(0.25f)
      .SetEase(Ease::Linear)
      .OnStart([&] { startFrame = frame(); })
      .OnComplete([&] { endFrame = frame(); });
  Frames(14);
  EXPECT_EQ(tr.position().x, 0.0f);
  EXPECT_EQ(startFrame, -1);
  Frames(1);  // 15 frames = the 0.25 s delay
  EXPECT_EQ(startFrame, 15);
  Frames(15);  // halfway through the half second
  EXPECT_NEAR(tr.position().x, 1.5f, 1e-3f);
  Frames(14);
  EXPECT_EQ(endFrame, -1);
  EXPECT_LT(tr.position().x, 3.0f);
  Frames(1);  // frame 45 = 0.25 s + 0.5 s
  EXPECT_EQ(endFrame, 45);
  EXPECT_EQ(tr.position().x, 3.0f);
  Frames(5);
  EXPECT_EQ(endFrame, 45);
  // A finished tween must also leave the manager.
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTiming, ATweenMadeDuringAFrameTakesItsFirstStepOnTheNext) {
  tweens.LocalMoveY(tr, 1, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(tr.localPosition().y, 0.0f);
  Frames(1);
  EXPECT_NEAR(tr.localPosition().y, 1.0f / 60, 1e-5f);
}

TEST_F(TweenTiming, GameTimeTweensFollowTheTimeScaleRealTimeOnesDoNot) {
  struct Case {
    bool unscaled;
    float timeScale;
    long long endFrame;
  };
  // One second of game time at half scale takes 120 frames; an unscaled tween needs 60 even when
  // game time stands still.
  const Case cases[] = {{false, 1.0f, 60}, {false, 0.5f, 120}, {true, 0.5f, 60}, {true, 0.0f, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unscaled " << c.unscaled << " scale " << c.timeScale);
    // A fresh engine for each case starts the frame count anew and keeps the time scale out of the
    // other cases.
    ManualTimeSource cl;
    Engine e(cl);
    auto& tw = e.Service<TweenManager>();
    GameObject* o = e.CreateGameObject("o");
    e.time().SetTimeScale(c.timeScale);
    long long end = -1;
    tw.Scale(o->transform(), 2.0f, 1.0f).SetUnscaled(c.unscaled).OnComplete([&] { end = e.time().frameCount(); });
    for (int i = 0; i < 130; ++i) e.Step(1.0 / 60);
    EXPECT_EQ(end, c.endFrame);
  }
}

TEST_F(TweenTiming, DelayedCallRunsOnceAfterItsSeconds) {
  int calls = 0;
  long long at = -1;
  tweens.DelayedCall(0.5f, [&] { ++calls; at = frame(); });
  // Twice the delay, so a repeated call would show up in the count.
  Frames(60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(at, 30);
}

TEST_F(TweenTiming, LoopsRepeatAndYoyoComesBack) {
  struct Case {
    LoopType type;
    int loops;
    long long endFrame;
    float endX;
  };
  // A round is 30 frames. Yoyo ends at the start after an even number of rounds and at the target
  // after an odd one.
  const Case cases[] = {{LoopType::Restart, 3, 90, 2.0f}, {LoopType::Yoyo, 2, 60, 0.0f}, {LoopType::Yoyo, 3, 90, 2.0f}};
  for (const Case& c : cases) {
    tr.SetPosition({});
    long long end = -1;
    // The fixture's frame count runs on through the cases, so the end is measured from here.
    long long start = frame();
    tweens.MoveX(tr, 2, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { end = frame(); });
    Frames(20);
    float midFirst = tr.position().x;
    Frames(20);  // 40 frames: in the second round
    float midSecond = tr.position().x;
    Frames(60);
    EXPECT_EQ(end - start, c.endFrame);
    EXPECT_EQ(tr.position().x, c.endX);
    EXPECT_NEAR(midFirst, 2.0f * 20 / 30, 1e-3f);
    // Round two at its 10th frame: restarted from 0, or coming back from 2.
    EXPECT_NEAR(midSecond, c.type == LoopType::Restart ? 2.0f * 10 / 30 : 2.0f - 2.0f * 10 / 30, 1e-3f);
  }
}

TEST_F(TweenTiming, EndlessLoopsRunUntilKilled) {
  auto h = tweens.Scale(tr, 2.0f, 0.25f).SetLoops(-1, LoopType::Yoyo);
  // Ten seconds, or 40 rounds of 15 frames.
  Frames(600);
  EXPECT_TRUE(h.IsActive());
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTiming, PausedTweensHoldTheirValue) {
  auto h = tweens.MoveX(tr, 1, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  h.Pause();
  float held = tr.position().x;
  Frames(30);
  EXPECT_EQ(tr.position().x, held);
  h.Play();
  // 30 frames before the pause and 30 after it make up the full second; the paused ones do not
  // count.
  Frames(30);
  EXPECT_EQ(tr.position().x, 1.0f);
}

}  // namespace
}  // namespace fz
