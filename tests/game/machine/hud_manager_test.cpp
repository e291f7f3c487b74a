// The play screen's manager in its scene: start-up, the slots and their locks, recovery of
// defeated creatures, the mode, the quit dialog and the way back to the menu.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Message.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/creatures/UnlockFuzzletButtonController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/machine/PlayScreenRig.h"
#include "game/creatures/CreaturePorts.h"
#include "game/scenes/PlayScreenCreatures.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/ui/PopupPorts.h"
#include "game/tutorial/GamePlayTutorialController.h"

namespace fz {
namespace {

using test::PlayScreenRig;

// Makes the data of one slot as a save would hold it, with id and level written directly and no
// attack or hp rolled. Tests put it into the player's data, usually before the screen opens, so
// start-up finds it there.
std::shared_ptr<FuzzletData> Creature(int id, int level, bool unlocked = true) {
  auto f = std::make_shared<FuzzletData>(unlocked);
  f->fuzzletId = id;
  f->level = level;
  return f;
}

TEST(PlayScreenManagerTest, StartsTheMachineAndMusicThenReportsInited) {
  PlayScreenRig rig;
  // Opened without running on, so the state before the manager's first frame can be seen.
  rig.Open(0);
  EXPECT_FALSE(rig.manager->isInited);
  rig.Frames(1);
  EXPECT_TRUE(rig.manager->isInited);
  // The order is part of the check: the configuration is set before the logic starts, and input
  // comes last.
  EXPECT_EQ(rig.machine->calls,
            (std::vector<std::string>{"SetConfiguration", "InitLogic", "InitInput 45 0"}));
  EXPECT_EQ(rig.engine.Service<SoundManager>().currentMusic(), "BGMusic");
  EXPECT_NE(MessageBus::Instance(), nullptr);
  ASSERT_TRUE(rig.manager->playScreenConfig);
  // The recovery test below counts on this wait of 300 seconds.
  EXPECT_EQ(rig.manager->playScreenConfig->defeatedFuzzletRecoverTime, 300);
  // Input and logic every frame, the claw every physics step (0.02 s).
  const int frames = rig.machine->frames, steps = rig.machine->fixedSteps;
  rig.Seconds(1.0);
  EXPECT_EQ(rig.machine->frames - frames, 60);
  // One second holds 1 / 0.02 = 50 physics steps. Time carried over from earlier frames can move a
  // step across the edge, so one more or less is allowed.
  EXPECT_NEAR(rig.machine->fixedSteps - steps, 50, 1);
}

TEST(PlayScreenManagerTest, ThePlayScreensPartsAreThePortsWhileItLivesAndTheDefaultsAfter) {
  PlayScreenRig rig;
  rig.Open();
  CreaturePorts& ports = rig.engine.Service<CreaturePorts>();
  PopupPorts& popups = rig.engine.Service<PopupPorts>();
  auto* creatures = rig.manager->gameObject().GetComponent<PlayScreenCreatures>();
  ASSERT_NE(creatures, nullptr);
  // The manager alone serves as the flight, slot, claw and mask ports. Each check casts to the
  // port's own interface, so that the addresses compared are those of the same base.
  EXPECT_EQ(&ports.hud.get(), static_cast<HudPort*>(rig.hud));
  EXPECT_EQ(&ports.flights.get(), static_cast<RewardFlightPort*>(rig.manager));
  EXPECT_EQ(&ports.slots.get(), static_cast<SlotPort*>(rig.manager));
  EXPECT_EQ(&ports.claw.get(), static_cast<ClawStatePort*>(rig.manager));
  EXPECT_EQ(&ports.popups.get(), static_cast<FeaturePopupPort*>(creatures));
  EXPECT_EQ(&popups.mask.get(), static_cast<InteractionMaskPort*>(rig.manager));
  auto* battle = rig.manager->gameObject().GetComponent<PlayScreenBattle>();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(&ports.battle.get(), static_cast<BattlePort*>(battle));
  ASSERT_NE(GamePlayTutorialController::Instance(), nullptr);
  EXPECT_EQ(&ports.tutorial.get(), static_cast<TutorialPort*>(GamePlayTutorialController::Instance()));
  // The claw's state is the machine's.
  rig.machine->idle = false;
  EXPECT_TRUE(ports.claw->isClawBusy());

  ASSERT_TRUE(rig.engine.scenes().LoadSceneNow("MenuScreen"));
  rig.Frames(1);
  // The port services belong to the engine and are used again below, after the scene is gone. A
  // port left attached would point at a destroyed component, so each one has to be let go.
  EXPECT_FALSE(ports.hud.attached() || ports.flights.attached() || ports.slots.attached() ||
               ports.claw.attached() || ports.popups.attached() || popups.mask.attached() || ports.battle.attached() ||
               ports.tutorial.attached());
  // A payout's flight with no screen lands at once.
  int landed = 0;
  // The callback must run even without a screen, or a payout waiting for its flight would never go
  // on.
  ports.flights->ShowEffectItemFlying(5, ItemType::Gold, {0, 0, 0}, [&] { ++landed; });
  EXPECT_EQ(landed, 1);
  // With no screen attached, the slot port answers null, so callers must be ready for that.
  EXPECT_EQ(ports.slots->GetFuzzletAtIndex(0), nullptr);
}

TEST(PlayScreenManagerTest, AStrandedBattleModeIsBackToNormalOnTheNextVisit) {
  PlayScreenRig rig;
  // The mode is static, so it survives the scene in which it was set; start-up has to put it back
  // itself.
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;  // left during a battle
  rig.Open();
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
}

TEST(PlayScreenManagerTest, SlotsShowUnlockedCreaturesAndLocksByTutorialStage) {
  struct Case {
    TutorialStage stage;
    bool lock1, lock3;
  };
  const Case cases[] = {
      {TutorialStage::Done, true, false},
      {TutorialStage::RefreshMachine, true, false},
      {TutorialStage::GrabEggForExp, false, false},  // even though slot 0 is locked
      {TutorialStage::Grab1stEgg, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    PlayScreenRig rig;
    auto& slots = rig.data().fuzzletDatas;
    // Slot 0 is locked and empty in all the cases, so the first lock differs only by the tutorial
    // stage. The lock and the creature are separate objects: fuzzlet1 stays hidden whether the
    // lock shows or not.
    slots[0] = std::make_shared<FuzzletData>(false);  // locked
    slots[1] = Creature(1, 3);
    slots[2] = Creature(9, 2);                         // bought, holds a creature
    rig.data().tutorialStage = c.stage;
    rig.Open();
    EXPECT_EQ(rig.Shown("unlockFuzzlet1"), c.lock1);
    EXPECT_EQ(rig.Shown("unlockFuzzlet3"), c.lock3);
    EXPECT_FALSE(rig.Shown("fuzzlet1"));
    EXPECT_TRUE(rig.Shown("fuzzlet2"));
    EXPECT_TRUE(rig.Shown("fuzzlet3"));
    // Compares the pointers: the slot works on the player's own data object, not on a copy, so a
    // change made elsewhere needs no copying back.
    EXPECT_EQ(rig.manager->GetFuzzletAtIndex(1)->data, slots[1]);
    EXPECT_EQ(rig.manager->GetFuzzletAtIndex(1)->txtLevel->text(), fmt::format("3/{}", slots[1]->maxLevel()));
  }
}

TEST(PlayScreenManagerTest, SlotIndexesMapToTheThreeSlots) {
  PlayScreenRig rig;
  rig.Open();
  EXPECT_EQ(rig.manager->GetFuzzletAtIndex(0), rig.manager->fuzzlet1.get());
  EXPECT_EQ(rig.manager->GetFuzzletAtIndex(1), rig.manager->fuzzlet2.get());
  EXPECT_EQ(rig.manager->GetFuzzletAtIndex(2), rig.manager->fuzzlet3.get());
  // An index outside 0 to 2 gives the third slot, not null, so a caller cannot detect a bad index
  // from the result.
  EXPECT_EQ(rig.manager->GetFuzzletAtIndex(7), rig.manager->fuzzlet3.get());
  EXPECT_EQ(rig.manager->GetFuzzletAtIndex(-1), rig.manager->fuzzlet3.get());
}

TEST(PlayScreenManagerTest, RefreshAtIndexShowsANewlyFilledSlot) {
  PlayScreenRig rig;
  rig.Open();
  EXPECT_FALSE(rig.Shown("fuzzlet2"));  // a new player's middle slot is empty
  // This replaces the shared pointer itself, so the refresh must fetch the slot's data again and
  // not rely on the object it showed before.
  rig.data().fuzzletDatas[1] = Creature(1, 1);
  rig.manager->RefreshFuzzletAtIndex(1);
  EXPECT_TRUE(rig.Shown("fuzzlet2"));
  rig.data().fuzzletDatas[1]->Reset();
  rig.manager->RefreshFuzzletAtIndex(1);
  rig.Seconds(0.4);  // a visible slot hides behind its "Hide" animation first
  EXPECT_FALSE(rig.Shown("fuzzlet2"));
}

TEST(PlayScreenManagerTest, ADefeatedCreatureRecoversAtTheFirstCheckAfterItsWait) {
  PlayScreenRig rig;
  auto creature = Creature(1, 4);
  creature->isDefeated = true;
  // The clock moves only through Clock, so the waits tested are exactly 299, 300 and 301 seconds.
  // Recovery needs more than 300, so it comes at the third.
  creature->defeatTime = rig.now.Now().AddSeconds(-299);
  rig.data().fuzzletDatas[1] = creature;
  rig.Open();
  auto* slot = rig.manager->GetFuzzletAtIndex(1);
  EXPECT_TRUE(slot->clock->activeSelf());
  // Long enough for at least one check to run, so a creature still defeated has really been looked
  // at.
  rig.Seconds(1.1);
  EXPECT_TRUE(creature->isDefeated);  // 299 s
  rig.Clock(1);
  rig.Seconds(1.1);
  EXPECT_TRUE(creature->isDefeated);  // 300 s: not yet past the wait
  rig.Clock(1);
  // The wait is over, but no frame has run since the clock moved: recovery happens in the periodic
  // check, not by reading the time.
  EXPECT_TRUE(creature->isDefeated);
  rig.Seconds(1.05);                  // the next check, on the same screen
  EXPECT_FALSE(creature->isDefeated);
  EXPECT_FALSE(slot->clock->activeSelf());
}

TEST(PlayScreenManagerTest, EquippedCharacterRidesTheClaw) {
  // Adds a place on the claw for the character and records the cat flag; everything else stays as
  // in the fake machine.
  struct Holder : test::FakeMachine {
    using FakeMachine::FakeMachine;
    Transform* characterPlaceHolder() override { return place; }
    void SetCharacterIsCat(bool cat) override { isCat = cat; }
    Transform* place = nullptr;
    bool isCat = false;
  };
  PlayScreenRig rig;
  // The scene is loaded directly, and no frame runs before the special machine is attached, so the
  // manager starts with that one.
  ASSERT_TRUE(rig.engine.scenes().LoadSceneNow(PlayScreenScene::kName));
  auto* gm = PSGameManager::Instance();
  GameObject* claw = rig.engine.CreateGameObject("characterPlaceHolder");
  claw->transform().SetPosition({1, 5, 0});
  auto machine = std::make_unique<Holder>(rig.machine);
  // The manager takes ownership below, so this plain pointer is good only while the manager keeps
  // the machine.
  Holder* holder = machine.get();
  holder->place = &claw->transform();
  gm->AttachMachine(std::move(machine));
  rig.Frames(2);
  ASSERT_TRUE(gm->equipedCharacter);
  // A handle turns false once its object is destroyed, so the old figure can be checked after the
  // change, where a plain pointer would dangle.
  Handle<GameObject> first = gm->equipedCharacter;
  EXPECT_EQ(first->transform().parent(), &claw->transform());
  EXPECT_EQ(first->GetComponentInChildren<SpriteRenderer>()->sprite(), "character/0");
  EXPECT_FALSE(holder->isCat);

  rig.data().characterData->equipedCharacter = CharacterInfos::CAT_ID;
  gm->RefreshEquipedCharacter();
  rig.Frames(1);
  EXPECT_FALSE(first);  // the old figure is gone
  ASSERT_TRUE(gm->equipedCharacter);
  EXPECT_TRUE(holder->isCat);
  // The holder stands at (1, 5, 0), so a local position of zero means the figure sits right on it
  // and moves along with the claw.
  EXPECT_EQ(gm->equipedCharacter->transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST(PlayScreenManagerTest, BackKeyAsksBeforeQuitting) {
  struct Case {
    const char* button;
    bool quits;
  };
  // Each answer gets its own rig, because a requested quit would otherwise still be set for the
  // next case.
  for (const Case& c : {Case{"_buttonCancel", false}, Case{"_buttonOk", true}}) {
    SCOPED_TRACE(c.button);
    PlayScreenRig rig;
    rig.Open();
    // The key is held for one frame and then released, so the screen sees a single press.
    rig.engine.Service<Input>().InjectKey(Key::Escape, true);
    rig.Frames(1);
    rig.engine.Service<Input>().InjectKey(Key::Escape, false);
    rig.Seconds(0.5);
    auto* notice = PopupNoticeController::instance(rig.engine);
    ASSERT_TRUE(notice->isOpen());
    EXPECT_EQ(notice->_title->text(), "Warning");
    EXPECT_EQ(notice->_message->text(), "Do you want to quit the game?");
    EXPECT_EQ(notice->_buttonOkTitle->text(), "Okay");
    EXPECT_EQ(notice->_buttonCancelTitle->text(), "Cancel");
    rig.Click(&(std::string(c.button) == "_buttonOk" ? notice->_buttonOk : notice->_buttonCancel)->gameObject());
    rig.Seconds(0.5);
    EXPECT_EQ(rig.engine.quitRequested(), c.quits);
  }
}

TEST(PlayScreenManagerTest, BackButtonSavesTheMachineAndGoesToTheMenu) {
  PlayScreenRig rig;
  rig.Open();
  // Drops the start-up calls, so the list below holds only what leaving the screen does.
  rig.machine->calls.clear();
  rig.Click("btnBack");
  // Checked right after the click, before any wait for the menu: the machine is saved first and
  // its routines are stopped afterwards.
  EXPECT_EQ(rig.machine->calls, (std::vector<std::string>{"SaveOldData", "StopLogicRoutines"}));
  // The scene does not change at once. The limit of 120 frames, two seconds, lets a change that
  // never comes fail the next check instead of hanging the test.
  for (int i = 0; i < 120 && rig.engine.scenes().activeSceneName() != "MenuScreen"; ++i) rig.Frames(1);
  EXPECT_EQ(rig.engine.scenes().activeSceneName(), "MenuScreen");
  rig.Frames(2);
  EXPECT_EQ(PSGameManager::Instance(), nullptr);
  // The back key is still there after the play screen is gone, so a handler left on it would call
  // into the destroyed manager.
  EXPECT_TRUE(rig.backKey->onKeyBackClicked.empty());
}

TEST(PlayScreenManagerTest, GrabPostsAnchorClawLocksTheHudAndFoldsTheMenu) {
  PlayScreenRig rig;
  int anchors = 0;
  struct Listener : Component {
    void OnAnchor(IMessage& m) {
      if (m.MsgType() == MessageType::AnchorClaw) ++*count;
    }
    int* count = nullptr;
  };
  rig.Open();
  auto* l = rig.engine.CreateGameObject("listener")->AddComponent<Listener>();
  // The handler writes through this pointer without testing it, so it must be set before the
  // subscription.
  l->count = &anchors;
  MessageBus::Subscribe(MessageType::AnchorClaw, MessageHandler::Of(l, &Listener::OnAnchor));
  // Opens the menu first, so that the grab has something to fold.
  rig.hud->OnShowMenuClick();
  rig.Click("btnGrab");
  rig.Frames(2);
  EXPECT_EQ(anchors, 1);
  EXPECT_FALSE(rig.hud->canvasGroup->interactable());
  EXPECT_FALSE(rig.hud->isButtonsShowed);
  // A second press while the claw is out reaches nothing.
  rig.Click("btnGrab");
  rig.Frames(2);
  EXPECT_EQ(anchors, 1);
}

TEST(PlayScreenManagerTest, AWholeGrabOnTheRealMachineHandsTheHudBack) {
  PlayScreenRig rig;
  rig.Open(3, true);
  rig.Seconds(4);  // the refill at start-up settles
  auto* logic = rig.manager->logicHandler.get();
  ASSERT_NE(logic, nullptr);
  ASSERT_GT(logic->activeModelList.size(), 0u);
  // The count taken before the press is the baseline; the grab is over when the logic's counter
  // passes it.
  const int grabs = logic->grabsFinished();
  rig.Click("btnGrab");
  EXPECT_FALSE(rig.hud->canvasGroup->interactable());
  int frames = 0;
  // At most 1800 frames, 30 seconds at 60 a second, so a claw that sticks fails the assertion
  // below instead of looping forever.
  while (logic->grabsFinished() == grabs && frames < 60 * 30) {
    rig.Frames(1);
    ++frames;
  }
  ASSERT_EQ(logic->grabsFinished(), grabs + 1);
  rig.Frames(2);
  EXPECT_TRUE(rig.hud->canvasGroup->interactable());
  // The fake machine has a settable prize count; here the number must come from the real list,
  // whatever the grab has taken out.
  EXPECT_EQ(rig.manager->machine().prizeCount(), static_cast<int>(logic->activeModelList.size()));
}

TEST(PlayScreenManagerTest, AGoldFlightThroughTheManagerLandsOnTheTopBar) {
  PlayScreenRig rig;
  rig.Open();
  int done = 0;
  rig.manager->ShowEffectGoldFlying(15, {0, 0, 0}, [&] { ++done; });
  rig.Seconds(0.5);
  // Half a second is 30 frames, which with the coin sent at once makes 31 sounds.
  EXPECT_EQ(rig.audio->CountPlayed("receiveCoin"), 31);  // one at once, then one a frame
  rig.Seconds(1.5);
  EXPECT_EQ(done, 1);
  // The flight has 45 coins for an amount of 15, so the number of coins is not the amount. The
  // callback still runs once for the whole flight, not once per coin.
  EXPECT_EQ(rig.audio->CountPlayed("receiveCoin"), 45);
  EXPECT_EQ(rig.manager->effects->flyingCount(), 0);
  // The mask the reward popup raises while a video plays is the screen's blocker.
  rig.engine.Service<PopupPorts>().mask->ShowBlockInteractionMask();
  EXPECT_TRUE(rig.Shown("BlockInteractionMask"));
  rig.engine.Service<PopupPorts>().mask->HideBlockInteractionMask();
  EXPECT_FALSE(rig.Shown("BlockInteractionMask"));
}

}  // namespace
}  // namespace fz
