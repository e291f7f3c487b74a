/*
 * Drives UI components on a test canvas with stepped time and pointer taps: a notice that fades
 * and hides itself, an effect that returns to its pool after its clip, and press sounds. The first
 * two run twice, because what the first showing leaves behind must not spoil the second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/AutoFadeOutAndDisable.h"
#include "game/core/ReturnToPoolAfterAnim.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/core/SoundOnTouchDown2.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

struct SelfActingUiTest : ::testing::Test {
  test::UiTestScene ui;
  Engine& engine = ui.engine();
  // Adding 0.5 before the cast rounds to the nearest frame, so 0.15 s gives 9 even if the product
  // comes out a hair below.
  void Seconds(double s) { for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0 / 60); }
};

TEST_F(SelfActingUiTest, FadeOutNoticeFadesAgainFromFullEachTimeItIsShown) {
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* notice = ui.MakeWidget("notice", canvas, {540, 960}, {400, 100});
  auto* group = notice->AddComponent<CanvasGroup>();
  // Hidden before the component is added, so its first enabling is the one in the loop, with group
  // and duration already set.
  notice->SetActive(false);
  auto* fade = notice->AddComponent<AutoFadeOutAndDisable>();
  fade->canvasGroup = group;
  fade->duration = 1;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    notice->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Seconds(1.0);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "no fade before the duration";
    // Nine frames after the duration the fade must be under way; the wide bounds leave its exact
    // curve open.
    Seconds(0.15);
    EXPECT_GT(group->alpha(), 0.05f);
    EXPECT_LT(group->alpha(), 0.95f);
    Seconds(0.3);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "put back whole for the next showing";
  }
}

TEST_F(SelfActingUiTest, AnimatedEffectGoesBackToItsPoolWhenItsClipHasPlayed) {
  std::string err;
  auto clip = AnimatorController::Parse(
      R"({"defaultState": "Pop", "states": [{"name": "Pop", "length": 0.35, "loop": false, "tracks": []}]})",
      "pop", &err);
  ASSERT_TRUE(clip) << err;
  int returned = 0;
  // The prefab's lambda refers to clip and returned, so both are declared before the pool.
  ObjectPool pool(engine, Prefab{"Pop", [&](GameObject& o) {
                                   o.AddComponent<Animator>(clip);
                                   o.AddComponent<ReturnToPoolAfterAnim>()->onReturnedToPool = [&] { ++returned; };
                                 }});
  GameObject* fx = pool.Take();
  Seconds(0.3);
  EXPECT_TRUE(fx->activeSelf());
  Seconds(0.2);  // the clip ended at 0.35 s; the next 0.1 s check sees it
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(returned, 1);
  // This take starts the second playing, and the half second below covers the 0.35 s clip plus the
  // next check.
  EXPECT_EQ(pool.Take(), fx) << "reused, and it goes back again";
  Seconds(0.5);
  EXPECT_EQ(returned, 2);
}

TEST_F(SelfActingUiTest, PressSoundsPlayOnPointerDownAndRespectTheButton) {
  auto audio = std::make_unique<RecordingAudio>();
  // Ownership moves to the sound manager below; this pointer keeps a way to read what was played.
  RecordingAudio* rec = audio.get();
  engine.AddService(std::make_unique<SoundManager>(engine, std::move(audio))).LoadIndex(FUZZLET_ASSET_DIR);
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* a = ui.MakeWidget("a", canvas, {300, 900}, {200, 200});
  a->AddComponent<Image>();
  auto* btn = a->AddComponent<Button>();
  a->AddComponent<SoundOnTouchDown>()->clip = "buttonClick";
  GameObject* b = ui.MakeWidget("b", canvas, {800, 900}, {200, 200});
  b->AddComponent<Image>();
  b->AddComponent<SoundOnTouchDown2>()->clip = "tapOnEgg";
  ui.Tap(ui.CenterOf(a));
  ui.Tap(ui.CenterOf(b));
  btn->SetInteractable(false);
  // The disabled button keeps this press silent, so the list below still has two entries.
  ui.Tap(ui.CenterOf(a));
  EXPECT_EQ(rec->played(), (std::vector<std::string>{"buttonClick", "tapOnEgg"}));
}

}  // namespace
}  // namespace fz
