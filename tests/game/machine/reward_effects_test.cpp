// The reward flights and floating texts on a manual clock: how many pictures fly, when the
// callbacks run, the bag button's press, the touch blocker and the texts' spacing.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "game/machine/FuzzletFlyEffectController.h"
#include "game/machine/RewardEffects.h"
#include "game/machine/RewardFlightPlan.h"
#include "game/machine/TextEffectController.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// --- The rules alone ---

TEST(RewardFlightPlanTest, IconCountsFollowTheReward) {
  // The item column fits three icons per unit held between 40 and 60 once the quantity passes 10:
  // 11 gives 33, raised to 40, 15 gives 45 and 100 is cut to 60. Up to 10 it stays at 10, even for
  // zero and negative quantities. Gems differ by showing the quantity itself up to 10, and stones
  // show one picture per stone with no upper limit, but neither shows a picture for zero or less.
  struct Case { int quantity, item, gem, stone; };
  const Case cases[] = {
      {-1, 10, 0, 0}, {0, 10, 0, 0}, {1, 10, 1, 1}, {3, 10, 3, 3}, {10, 10, 10, 10},
      {11, 40, 40, 11}, {15, 45, 45, 15}, {19, 57, 57, 19}, {20, 60, 60, 20}, {100, 60, 60, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    EXPECT_EQ(RewardFlightPlan::ItemIconCount(c.quantity), c.item);
    EXPECT_EQ(RewardFlightPlan::GemIconCount(c.quantity), c.gem);
    EXPECT_EQ(RewardFlightPlan::StoneIconCount(c.quantity), c.stone);
  }
}

TEST(RewardFlightPlanTest, PathsStayWithinTheirScatter) {
  // A fixed seed makes the 200 rounds repeat exactly, so a failure can be reproduced.
  Random random(7);
  const Vec3 start{1, -2, 0}, target{-3, 8, 0};
  for (int i = 0; i < 200; ++i) {
    // The path runs from p[0] to p[3], both already scattered. The fractions below are therefore
    // measured between these drawn ends, not between start and target.
    auto p = RewardFlightPlan::ItemPath(start, target, random);
    EXPECT_LE(std::fabs(p[0].x - start.x), 1.0f);
    EXPECT_LE(std::fabs(p[0].y - start.y), 1.0f);
    EXPECT_LE(std::fabs(p[3].x - target.x), 0.15f);
    EXPECT_LE(std::fabs(p[3].y - target.y), 0.15f);
    // The mid points lie 20-30 % and 50-70 % of the way up, only wobbling sideways.
    float f1 = (p[1].y - p[0].y) / (p[3].y - p[0].y), f2 = (p[2].y - p[0].y) / (p[3].y - p[0].y);
    EXPECT_GE(f1, 0.2f - 1e-4f);
    EXPECT_LE(f1, 0.3f + 1e-4f);
    EXPECT_GE(f2, 0.5f - 1e-4f);
    EXPECT_LE(f2, 0.7f + 1e-4f);

    // The gem path reaches its target at index 2, one point earlier than the item path.
    auto g = RewardFlightPlan::GemPath(start, target, 20, random);
    EXPECT_LE(std::fabs(g[0].x - start.x), 0.5f);  // 20 icons scatter by 20/40
    EXPECT_LE(std::fabs(g[2].y - target.y), 0.15f);

    // A start left of the middle turns by a positive angle and one to the right by a negative
    // angle, in both cases by less than three full turns of 360 degrees.
    float turnLeft = RewardFlightPlan::CarrotTurn({-1, 0, 0}, random);
    float turnRight = RewardFlightPlan::CarrotTurn({1, 0, 0}, random);
    EXPECT_TRUE(turnLeft >= 0 && turnLeft < 1080) << turnLeft;
    EXPECT_TRUE(turnRight > -1080 && turnRight <= 0) << turnRight;

    // The start at 5.6 is already beyond the limit of 5.36 (5.76 less 0.4), so the piece has to be
    // pulled back inside.
    auto e = RewardFlightPlan::ExpPieceScatter({5.6f, 0, 0}, 5.76f, random);
    EXPECT_LE(e.point.x, 5.76f - 0.4f + 1e-4f);  // never off the right edge
    float up = e.point.y;
    EXPECT_TRUE(up == -1 || up == 0 || up == 1 || up == 2) << up;
  }
}

// The height is the same in both cases: the drop from 6 to 0 is 6, a sixth of it is 1, and the
// carrot first rises to 7.
TEST(RewardFlightPlanTest, CarrotTurnsAtASixthOfTheDropAndHalfwayAtMost) {
  // Far to the right: the step toward the slot is capped at half a unit.
  EXPECT_EQ(RewardFlightPlan::CarrotMidPoint({0, 6, 0}, {4, 0, 0}), (Vec3{0.5f, 7, 0}));
  // To the left: half the way.
  EXPECT_EQ(RewardFlightPlan::CarrotMidPoint({0, 6, 0}, {-4, 0, 0}), (Vec3{-2, 7, 0}));
  EXPECT_FLOAT_EQ(RewardFlightPlan::HalfVisibleWidth(1080, 1920), 5.76f);
  // The delay shrinks as the index grows. The two values fit 0.025 s for each piece still to come:
  // 29 of them give 0.725 s and the last piece does not wait.
  EXPECT_FLOAT_EQ(RewardFlightPlan::ExpHomeDelay(0, 30), 0.725f);
  EXPECT_FLOAT_EQ(RewardFlightPlan::ExpHomeDelay(29, 30), 0.0f);
}

// --- Flights in a scene ---

class RewardEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine& e = scene_.engine();
    auto audio = std::make_unique<RecordingAudio>();
    // The pointer is taken before the move below hands the recorder to the SoundManager, which
    // owns it from then on.
    audio_ = audio.get();
    e.AddService(std::make_unique<SoundManager>(e, std::move(audio))).LoadIndex(FUZZLET_ASSET_DIR);
    e.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");

    GameObject* hud = scene_.MakeCanvas("Hud", Canvas::RenderMode::ScreenSpaceCamera);
    GameObject* gold = scene_.MakeWidget("iconGold", hud, {-400, 880}, {80, 80});
    GameObject* diamond = scene_.MakeWidget("iconDiamond", hud, {0, 880}, {80, 80});
    bag_ = scene_.MakeWidget("btnBag", hud, {460, -600}, {140, 140});
    bag_->AddComponent<Image>();
    bagButton_ = bag_->AddComponent<Button>();
    GameObject* creatureBag = scene_.MakeWidget("btnFuzzletBag", hud, {460, -780}, {140, 140});
    bagIcon_ = scene_.MakeWidget("Icon", creatureBag, {0, 0}, {120, 120});
    mask_ = scene_.MakeWidget("blockInteractionMask", hud, {0, 0}, {1080, 1920});
    // Hidden at the start, so that an active mask later can be put down to a flight or an explicit
    // Show.
    mask_->SetActive(false);

    GameObject* manager = e.CreateGameObject("PSGameManager");
    fx_ = manager->AddComponent<RewardEffects>();
    fx_->UseDefaultTemplates();
    auto& t = fx_->targets;
    t.iconGold = gold;
    t.iconDiamond = diamond;
    t.btnBag = bag_;
    t.btnFuzzletBag = creatureBag;
    t.overUICanvas = hud;
    t.blockInteractionMask = mask_;
    // The slots stand at x -3, 0 and 3. The landing test relies on slot 0 being at (-3, -7).
    for (int i = 0; i < 3; ++i) {
      GameObject* slot = e.CreateGameObject(fmt::format("fuzzlet{}", i + 1));
      slot->transform().SetPosition({-3.0f + 3.0f * static_cast<float>(i), -7, 0});
      t.slots[static_cast<size_t>(i)] = slot;
    }
    // Stands in for the level-up animation. It calls done at once, so a flight's callback is not
    // held up by it, and done may be empty.
    t.playLevelUp = [this](int index, RewardEffects::Callback done) {
      levelUps_.push_back(index);
      if (done) done();
    };
    scene_.Frames(1);
  }

  void Frames(int n) { scene_.Frames(n); }
  // Rounds to the nearest frame at 60 a second: 0.08 s is 4.8 frames and becomes 5.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Pictures still flying (a landed one waits only for the end of its frame).
  int Flying() {
    int n = 0;
    for (auto* f : fx_->gameObject().GetComponentsInChildren<FuzzletFlyEffectController>(true))
      if (!f->gameObject().destroyRequested()) ++n;
    return n;
  }
  std::vector<TextEffectController*> Texts() {
    return fx_->targets.overUICanvas->GetComponentsInChildren<TextEffectController>(true);
  }

  // The pointers below refer to objects that live in this scene and do not own them.
  test::UiTestScene scene_;
  RecordingAudio* audio_ = nullptr;
  RewardEffects* fx_ = nullptr;
  GameObject* bag_ = nullptr;
  Button* bagButton_ = nullptr;
  GameObject* bagIcon_ = nullptr;
  GameObject* mask_ = nullptr;
  std::vector<int> levelUps_;
};

TEST_F(RewardEffectsTest, GoldAndGemFlightsShowTheirIconCounts) {
  struct Case { bool gem; int quantity; int icons; };
  const Case cases[] = {{false, 3, 10}, {false, 15, 45}, {false, 100, 60}, {true, 3, 3}, {true, 15, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.gem ? "gem " : "gold ") << c.quantity);
    audio_->Clear();
    int started = 0, peak = 0;
    if (c.gem) {
      fx_->ShowEffectGemFlying(c.quantity, {0, 0, 0});
    } else {
      fx_->ShowEffectItemFlying(c.quantity, ItemType::Gold, {0, 0, 0});
    }
    // 150 frames are 2.5 s, long enough for the 60-icon flight to come and go. The peak has to be
    // sampled on the way because the count is back at zero by the end.
    for (int f = 0; f < 150; ++f) {
      peak = std::max(peak, Flying());
      Frames(1);
    }
    started = audio_->CountPlayed(c.gem ? "receiveGem" : "receiveCoin");
    EXPECT_EQ(started, c.icons);  // one sound per icon as it starts
    EXPECT_EQ(peak, c.icons);
    EXPECT_EQ(Flying(), 0);
  }
}

TEST_F(RewardEffectsTest, ItemFlightFinishesOnceWithItsLastIcon) {
  int calls = 0, flyingAtCall = -1;
  long long firstLanding = -1, callFrame = -1;
  // The callback must see no flying picture, so the last icon has to be marked for destruction
  // before it runs.
  fx_->ShowEffectItemFlying(3, ItemType::Diamond, {0, -5, 0}, [&] {
    ++calls;
    flyingAtCall = Flying();
    callFrame = scene_.engine().time().frameCount();
  });
  int before = Flying();
  for (int f = 0; f < 120; ++f) {
    Frames(1);
    int now = Flying();
    // The first drop in the count marks the first landing, and -1 means that none has been seen
    // yet.
    if (firstLanding < 0 && now < before) firstLanding = scene_.engine().time().frameCount();
    before = now;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(flyingAtCall, 0);
  // Ten icons start a frame apart, so the last lands nine frames after the first.
  EXPECT_EQ(callFrame - firstLanding, 9);
  // Diamonds sent as items follow the item rule, so 3 of them show 10 icons, where
  // ShowEffectGemFlying would show 3.
  EXPECT_EQ(audio_->CountPlayed("receiveGem"), 10);
}

TEST_F(RewardEffectsTest, StoneFlightFinishesAtTheFirstStoneAndPressesTheBag) {
  int calls = 0;
  bool pressedAtCall = false;
  fx_->ShowEffectStoneFlying(4, "stone/Water", {0, 0, 0}, [&] {
    ++calls;
    // A pressed bag button is not interactable, and the press has to come before the callback.
    pressedAtCall = !bagButton_->interactable();
  });
  Frames(1);
  EXPECT_EQ(Flying(), 4);
  EXPECT_EQ(audio_->CountPlayed("receiveStone"), 4);
  auto* fly = fx_->gameObject().GetComponentInChildren<FuzzletFlyEffectController>();
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->icon->sprite(), "stone/Water");
  int frames = 0;
  // The limit of 120 frames makes a missing callback fail the test instead of hanging it.
  while (calls == 0 && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(pressedAtCall);
  EXPECT_EQ(Flying(), 0);  // they all landed together and are gone
  // The press lasts between 0.5 s and 0.7 s. Checking calls again afterwards shows that the other
  // stones do not report a second time.
  Seconds(0.5);
  EXPECT_FALSE(bagButton_->interactable());
  Seconds(0.2);
  EXPECT_TRUE(bagButton_->interactable());
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardEffectsTest, NothingToFlyStillReportsFinished) {
  int calls = 0;
  // Callers may wait for the callback before going on, so a flight without pictures must still run
  // it. The bag button stays untouched because nothing landed.
  fx_->ShowEffectGemFlying(0, {0, 0, 0}, [&] { ++calls; });
  fx_->ShowEffectStoneFlying(-2, "stone/Fire", {0, 0, 0}, [&] { ++calls; });
  Frames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(bagButton_->interactable());
}

TEST_F(RewardEffectsTest, CarrotLevelsUpItsSlotUnlessAtMaximumLevel) {
  struct Case { bool isMaxLevel; std::vector<int> levelUps; };
  const Case cases[] = {{true, {}}, {false, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isMaxLevel);
    levelUps_.clear();
    int calls = 0;
    // At the highest level the callback still runs and the mask still goes. The level-up is the
    // one step left out.
    fx_->ShowEffectCarrotFlying({-2, 5, 0}, 2, [&] { ++calls; }, c.isMaxLevel);
    Frames(1);
    EXPECT_TRUE(mask_->activeSelf());
    // The flight takes between 2.0 s and 2.2 s, and the two waits check either side of the
    // landing.
    Seconds(2.0);
    EXPECT_EQ(calls, 0);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(levelUps_, c.levelUps);
    EXPECT_FALSE(mask_->activeSelf());
    EXPECT_EQ(Flying(), 0);
  }
}

TEST_F(RewardEffectsTest, CarrotLandsOnItsSlotTurnedAndScaledByBothTweens) {
  FuzzletFlyEffectController* carrot = nullptr;
  Vec3 landed, rootScale, iconScale;
  float turn = 0;
  // The lambda reads carrot, which is assigned after this call returns, so the callback must not
  // run before time is stepped. The values are copied inside it because the picture is destroyed
  // once it has landed.
  fx_->ShowEffectCarrotFlying({2, 5, 0}, 0, [&] {
    landed = carrot->transform().position();
    rootScale = carrot->transform().localScale();
    iconScale = carrot->icon->transform().localScale();
    turn = carrot->transform().localRotation();
  }, true);
  carrot = fx_->gameObject().GetComponentInChildren<FuzzletFlyEffectController>();
  ASSERT_NE(carrot, nullptr);
  // Read before a frame passes, while the icon still has its starting scale.
  const float startIcon = carrot->icon->transform().localScale().x;
  Seconds(2.3);
  EXPECT_NEAR(landed.x, -3, 1e-3f);
  EXPECT_NEAR(landed.y, -7, 1e-3f);
  // Two transforms are scaled separately: the root ends at 1.1 and the icon below it at 0.9 of its
  // starting scale.
  EXPECT_NEAR(rootScale.x, 1.1f, 0.02f);
  EXPECT_NEAR(iconScale.x, startIcon * 0.9f, 1e-3f);
  EXPECT_LE(turn, 0.0f);  // it started right of the middle
}

TEST_F(RewardEffectsTest, OverlappingCarrotsKeepTheBlockerUntilTheLastLands) {
  fx_->ShowEffectCarrotFlying({-2, 5, 0}, 0, {}, true);
  Seconds(1.0);
  // The second carrot starts a second after the first. At 2.3 s the first is down and the second
  // is 1.3 s old, so the mask must stay. At 3.3 s both have landed.
  fx_->ShowEffectCarrotFlying({-2, 5, 0}, 1, {}, true);
  Seconds(1.3);  // the first has landed
  EXPECT_EQ(Flying(), 1);
  EXPECT_TRUE(mask_->activeSelf());
  Seconds(1.0);
  EXPECT_FALSE(mask_->activeSelf());
  // An explicit Show stays until its own Hide.
  fx_->ShowBlockInteractionMask();
  fx_->ShowEffectCarrotFlying({-2, 5, 0}, 1, {}, true);
  Seconds(2.5);
  EXPECT_TRUE(mask_->activeSelf());
  fx_->HideBlockInteractionMask();
  EXPECT_FALSE(mask_->activeSelf());
}

TEST_F(RewardEffectsTest, ExperiencePiecesScatterThenHomeInAndLevelUpOnce) {
  int calls = 0;
  fx_->ShowEffectFuzzletExpFlying(nullptr, {0, 2, 0}, 1, [&] { ++calls; });
  Frames(1);
  EXPECT_EQ(Flying(), RewardFlightPlan::kExpPieces);
  EXPECT_TRUE(mask_->activeSelf());
  // Scatter ends at 2.0 s; the first home leg waits 0.725 s more and takes 0.75 s.
  Seconds(3.3);
  // The piece with the longest wait arrives at 2.0 + 0.725 + 0.75 = 3.475 s. The callback waits
  // for it, so it has not run at 3.3 s but has by 3.6 s.
  EXPECT_EQ(calls, 0);
  EXPECT_GT(Flying(), 0);
  Seconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(levelUps_, std::vector<int>{1});
  EXPECT_FALSE(mask_->activeSelf());
  // Ten sounds are expected for every piece, counted over the whole flight.
  EXPECT_EQ(audio_->CountPlayed("petReceiveStar"), 10 * RewardFlightPlan::kExpPieces);
}

TEST_F(RewardEffectsTest, CreatureFliesIntoTheBagWhichPopsAfterwards) {
  int calls = 0;
  fx_->ShowEffectFuzzletFlyToClawBag(nullptr, {0, 0, 0}, [&] { ++calls; });
  // The sound is due at once, before any frame has passed.
  EXPECT_EQ(audio_->CountPlayed("receiveStone"), 1);
  Seconds(1.9);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(bagButton_->interactable());
  // Stepping single frames stops right at the landing, so the short waits below are measured from
  // there.
  for (int f = 0; f < 30 && calls == 0; ++f) Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bagButton_->interactable());
  Seconds(0.08);
  // Two widgets answer the landing: the button on btnBag is locked, while the icon under
  // btnFuzzletBag swells past 1.1 and is back at 1 soon after.
  EXPECT_GT(bagIcon_->transform().localScale().x, 1.1f);
  Seconds(0.3);
  EXPECT_NEAR(bagIcon_->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(RewardEffectsTest, FloatingTextsAskedTogetherStartFifthsOfASecondApart) {
  Seconds(1.0);
  const double t0 = scene_.engine().time().time();
  for (int i = 0; i < 5; ++i) fx_->ShowTextEffect("Coins", fmt::format("+{}", i), {0, 0, 0});
  // Holds the start of the text queued last, which may lie in the future: five texts start at 0,
  // 0.2, 0.4, 0.6 and 0.8 s.
  EXPECT_DOUBLE_EQ(fx_->lastShowTextEffectTime, t0 + 0.8);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  // The texts are destroyed during the test. A handle then tests as false, where a plain pointer
  // would dangle.
  std::vector<Handle<CanvasGroup>> groups;
  for (auto* t : texts) groups.emplace_back(t->canvasGroup);
  EXPECT_EQ(texts[3]->text2->text(), "+3");
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // Just before its start it is still invisible; a little after, fading in.
    while (scene_.engine().time().time() < t0 + 0.2 * k - 0.05) Frames(1);
    // For the first text the wait above is already over, so it is checked in the very frame it was
    // asked for.
    EXPECT_EQ(groups[static_cast<size_t>(k)]->alpha(), 0.0f);
    while (scene_.engine().time().time() < t0 + 0.2 * k + 0.1) Frames(1);
    EXPECT_GT(groups[static_cast<size_t>(k)]->alpha(), 0.0f);
  }
  // Each is gone two seconds after its start.
  while (scene_.engine().time().time() < t0 + 2.1) Frames(1);
  EXPECT_FALSE(groups[0]);
  EXPECT_TRUE(groups[4]);
  while (scene_.engine().time().time() < t0 + 2.9) Frames(1);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace fz
