// Taps on the machine: the MoveClaw message, pushing and tapping prizes, the cat on the claw,
// presses that begin on the UI, and swipes over a UI rectangle.
#include <gtest/gtest.h>

#include "MachineRig.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/machine/ModelPools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SoundCollection.h"
#include "game/machine/EggController.h"
#include "game/machine/SwipeDetection.h"

namespace fz::test {
namespace {

// Drives taps, drags and swipes through a simulated machine and checks the messages, speeds,
// sounds and sprites that follow. The PlayTaps fixture copies the orientation out of the MoveClaw
// messages it hears into moves, so the effect of an input can be read as a list. Settled brings a
// prize to rest before a press acts on it, and time passes when a test steps frames or seconds.
// The later tests use the rig directly, and the Swipes fixture puts a rectangle on a canvas and
// records the names of its callbacks in order.
struct PlayTaps : ::testing::Test {
  MachineRig rig{RigOptions().Player()};
  std::vector<Orientation> moves;
  SoundCollection sounds;

  void SetUp() override {
    MessageBus::Register(MessageType::MoveClaw, MessageHandler::FromFunction([this](IMessage& m) {
                           moves.push_back(DataMessage<InputInfo>::From(m)->PayloadData().orient);
                         }));
  }
  // The prize can shift while it settles, so callers read its position afterwards instead of
  // reusing x.
  ClampedModel* Settled(ModelType kind, float x) {
    ClampedModel* m = rig.logic().GetModelFromFactory(kind, {x, -6.4f, 0}, {});
    rig.logic().activeModelList.emplace_back(m);
    rig.Frames(90);
    return m;
  }
  void Tap(Vec2 world) {
    rig.Press(world);
    rig.Release(world);
  }
  // A screen point over the GRAB button, a UI element.
  static Vec2 OverGrabButton() { return {540, 1920 - 64 - 100}; }
};

TEST_F(PlayTaps, ATapOnEmptySpacePostsOneMoveClawAndStopsTheClaw) {
  // A downward speed is set first, so the zero afterwards shows that the tap stopped the claw and
  // not that it was already still.
  rig.claw().currVeloc = {0, -3};
  Tap({-2, 2});
  EXPECT_EQ(moves, std::vector<Orientation>{Orientation::None});
  EXPECT_EQ(rig.claw().currVeloc, Vec2{});
  EXPECT_FALSE(rig.claw().DoMove);
}

TEST_F(PlayTaps, AfterARiseWithAnEggTapsPostNothingUntilARiseWithout) {
  // The payload says whether an egg came up. True locks taps out until a false arrives, so the
  // first tap leaves moves empty and the second adds its single entry.
  auto startDrag = [](bool egg) {
    MessageBus::DispatchImmidiate(*std::make_shared<DataMessage<bool>>(MessageType::StartClawDrag, egg));
  };
  startDrag(true);
  Tap({-2, 2});
  EXPECT_TRUE(moves.empty());
  startDrag(false);
  Tap({-2, 2});
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(PlayTaps, ATapOnACoinPushesItAwayWithAForceAndPlaysItsSound) {
  ClampedModel* coin = Settled(ModelType::MCoin, 0);
  Vec3 at = coin->transform().position();
  rig.audio().Clear();
  // Pressing 0.2 left of the centre makes the push, which goes away from the touch, show up as a
  // positive x speed.
  rig.Press({at.x - 0.2f, at.y});
  rig.Frames(2);
  Vec2 v = coin->Rigid2D->velocity();
  // 40 N over one 0.02 s step moves 0.6 kg by about 1.3 units per second; an impulse of 40
  // would fling it at 66.
  EXPECT_GT(v.x, 0.8f);
  EXPECT_LT(v.x, 2.0f);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.receiveCoin), 1);
  EXPECT_EQ(moves.size(), 1u) << "the tap posts MoveClaw too";
}

TEST_F(PlayTaps, ATapOnAnEggsCentreShowsItTappedWithoutAPush) {
  auto* egg = dynamic_cast<EggController*>(Settled(ModelType::MEgg2, 1));
  ASSERT_NE(egg, nullptr);
  Vec3 at = egg->transform().position();
  rig.audio().Clear();
  // A press exactly on the centre gives no direction to push in. The limit of 0.05 leaves room for
  // what is left of the settling motion.
  rig.Press(at.xy());
  rig.Frames(2);
  EXPECT_LT(egg->Rigid2D->velocity().Length(), 0.05f);
  EXPECT_EQ(egg->spriteRenderer->sprite(), egg->tapedSprite);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.tapOnEgg), 1);
  // The tapped picture lasts about 1.5 s: it is still there after 1.4 s and gone 0.2 s later.
  rig.Seconds(1.4);
  EXPECT_EQ(egg->spriteRenderer->sprite(), egg->tapedSprite);
  rig.Seconds(0.2);
  EXPECT_EQ(egg->spriteRenderer->sprite(), egg->normalSprite);
}

TEST_F(PlayTaps, APressOnTheUIPostsNothingPushesNothingAndNeverMovesTheClaw) {
  float x = rig.claw().transform().position().x;
  rig.audio().Clear();
  // Where the press begins decides who owns the gesture. The moves that follow, from x 560 to 940,
  // lie over the machine and must still not count.
  rig.input().InjectPointerDown(OverGrabButton());
  rig.Frames(1);
  for (int i = 1; i <= 20; ++i) {
    rig.input().InjectPointerMove({540.0f + 20 * i, 1000});  // dragged onto the machine
    rig.Frames(1);
  }
  rig.input().InjectPointerUp({940, 1000});
  rig.Frames(1);
  EXPECT_TRUE(moves.empty());
  EXPECT_FLOAT_EQ(rig.claw().transform().position().x, x);
}

TEST_F(PlayTaps, TappingTheClawMakesOnlyTheCatAnswer) {
  struct Case { int character; int mews; };
  for (Case c : {Case{CharacterInfos::CAT_ID, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.character);
    // The rig is not rebuilt between the cases, so the claw has to answer for the character
    // equipped at the time of the tap.
    DataManager::Instance().characterData->equipedCharacter = c.character;
    rig.audio().Clear();
    Tap(rig.claw().tfBody->transform().position().xy() + Vec2{0, 0.2f});
    EXPECT_EQ(rig.audio().CountPlayed(sounds.characterCatTap), c.mews);
  }
}

TEST(PrizeKinds, EggsAreKindsZeroAndThreeToSix) {
  for (const auto& [kind, name] : kModelTypeNames) {
    SCOPED_TRACE(name);
    ClampedModel m(kind);
    int v = ToValue(kind);
    // Values 0, 3, 4, 5 and 6 must count as eggs and the rest must not, so renumbering the kinds
    // breaks this.
    EXPECT_EQ(m.isEgg(), v == 0 || (v >= 3 && v <= 6));
  }
}

TEST(PrizeTaps, EachKindSoundsItsOwnWay) {
  MachineRig rig;
  const SoundCollection s;
  struct Case { ModelType kind; std::string sound; };
  const Case cases[] = {{ModelType::MCoin, s.receiveCoin},   {ModelType::MGem, s.receiveGem},
                        {ModelType::MStone9, s.receiveStone}, {ModelType::MCarrot, s.tapOnEgg},
                        {ModelType::MEgg4, s.tapOnEgg}};
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.kind));
    ClampedModel* m = rig.logic().GetModelFromFactory(c.kind, {0, -6, 0}, {});
    rig.audio().Clear();
    m->ChangeToStateTaped();
    // Comparing the whole list also catches a second, unwanted sound.
    EXPECT_EQ(rig.audio().played(), std::vector<std::string>{c.sound});
    // Returned before the next kind is taken, so prizes do not pile up on the same spot.
    rig.logic().pools().GiveBack(*m);
  }
}

TEST(PrizePause, APausedPrizeFallsThroughTheClosedHooksForHalfASecond) {
  MachineRig rig;
  Vec3 holder = rig.claw().tfHolder->transform().position();
  ClampedModel* stone = rig.logic().GetModelFromFactory(ModelType::MStone4, {holder.x, holder.y - 1.2f, 0}, {});
  rig.Seconds(1);
  float resting = stone->transform().position().y;
  EXPECT_GT(resting, holder.y - 2.2f) << "the closed hooks hold it";
  stone->DisableAndEnableCollider();
  // The checks at 0.45 s and 0.55 s lie on either side of the half second.
  rig.Seconds(0.45);
  EXPECT_TRUE(stone->colliderPaused());
  EXPECT_LT(stone->transform().position().y, holder.y - 2.2f) << "it fell through the hooks";
  rig.Seconds(0.1);
  EXPECT_FALSE(stone->colliderPaused());
  EXPECT_TRUE(stone->collider2D->enabled());
}

struct Swipes : ::testing::Test {
  MachineRig rig;
  SwipeDetection* swipe = nullptr;
  std::vector<std::string> seen;
  void SetUp() override {
    GameObject* canvas = rig.engine().CreateGameObject("SwipeCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* area = rig.engine().CreateGameObject("SwipeArea", &canvas->transform());
    RectTransform& rt = RectTransform::Of(*area);
    rt.SetSizeDelta({600, 600});
    swipe = area->AddComponent<SwipeDetection>();
    swipe->OnSwipeUp = [this] { seen.push_back("up"); };
    swipe->OnSwipeDown = [this] { seen.push_back("down"); };
    swipe->OnSwipeLeft = [this] { seen.push_back("left"); };
    swipe->OnSwipeRight = [this] { seen.push_back("right"); };
    rig.Frames(1);
  }
  // A gesture from the centre of the screen by (dx, dy) pixels, dy up, taking seconds.
  void Gesture(Vec2 from, float dx, float dy, double seconds) {
    rig.input().InjectPointerDown(from);
    rig.Frames(1);
    // Even a gesture shorter than a frame gets one move.
    int frames = std::max(1, static_cast<int>(seconds / MachineRig::kFrame));
    for (int i = 1; i <= frames; ++i) {
      // Screen y grows downwards while dy points up, so it is subtracted: from 960 with dy 100 the
      // pointer ends at 860.
      rig.input().InjectPointerMove({from.x + dx * i / frames, from.y - dy * i / frames});
      rig.Frames(1);
    }
    rig.input().InjectPointerUp({from.x + dx, from.y - dy});
    rig.Frames(1);
  }
};

TEST_F(Swipes, ReleasesReportTheirDirections) {
  struct Case { const char* name; Vec2 from; float dx, dy; double seconds; std::vector<std::string> seen; };
  const Vec2 centre{540, 960};
  const Case cases[] = {
      {"a diagonal reports up and right", centre, 100, 100, 0.5, {"up", "right"}},
      {"down and left", centre, -100, -100, 0.5, {"down", "left"}},
      {"too slow", centre, 100, 100, 1.2, {}},
      {"too short", centre, 8, 8, 0.2, {}},
      {"begun outside the rectangle", {100, 200}, 100, 100, 0.5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    Gesture(c.from, c.dx, c.dy, c.seconds);
    // The order counts: a diagonal reports its vertical direction before its horizontal one.
    EXPECT_EQ(seen, c.seen);
  }
}

}  // namespace
}  // namespace fz::test
