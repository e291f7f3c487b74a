/*
 * Leads the player through a first battle as one long coroutine: catch popup, creature choice,
 * switch to battle mode, boosts, first grab. Give starts Lesson, which awaits Steps and then
 * cleans up; Steps hands the boost popup to Boosts. Progress is shared through the tutorial
 * controller, whose tapped() holds the answer of the latest Focus. Objects can go away while a
 * routine is suspended, so the handles are tested again after each Focus before the pointed-at
 * action is performed.
 */
#include "game/tutorial/TutorialBattleLesson.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/BoostActions.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/battle/PopupBattleController.h"
#include "game/battle/PopupBoostCellController.h"
#include "game/battle/PopupBoostController.h"
#include "game/battle/PopupSelectFuzzletToBattleController.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/data/DataManager.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/tutorial/GamePlayTutorialController.h"
#include "game/tutorial/TutorialRules.h"

namespace fz {

namespace {
GameObject* ObjectOf(Component* c) { return c ? &c->gameObject() : nullptr; }
// Without a machine manager this counts as idle, so a wait on it cannot hang on a missing manager.
bool ClawIdle() {
  PSGameManager* gm = PSGameManager::Instance();
  return !gm || (gm->machine().canMoveClaw() && gm->machine().allowHorizontalClawMoving());
}
}  // namespace

void TutorialBattleLesson::Give(Callback onFinished) {
  // A call during a running lesson is dropped together with its callback.
  if (lesson_.running() || !tutorial) return;
  lesson_ = StartRoutine(Lesson(std::move(onFinished)));
}

void TutorialBattleLesson::Block(bool on) {
  if (tutorial && tutorial->blockInteraction) tutorial->blockInteraction->SetActive(on);
}

// Steps can give up at many points; awaiting it here brings each of those exits to the one cleanup
// below. onFinished is called inside Steps, so it runs before this cleanup.
Routine TutorialBattleLesson::Lesson(Callback onFinished) {
  co_await Steps(std::move(onFinished));
  // Given or given up, the lesson holds nothing any more.
  Block(false);
  if (!tutorial) co_return;
  tutorial->boostTextPanel->SetActive(false);
  tutorial->HoldBackKey(false);
  tutorial->SetStep("");
}

Routine TutorialBattleLesson::Steps(Callback onFinished) {
  Handle<GamePlayTutorialController> t = tutorial;
  Handle<PopupCatchController> popup(engine().FindObjectOfType<PopupCatchController>());
  if (!t || !popup || !popup->btnBattle->gameObject().activeSelf()) co_return;
  // Only a creature that can fight now is pointed at; with none the lesson waits for a later catch.
  const int index = TutorialRules::FirstFighterIndex(DataManager::Instance());
  // This exit comes before the block and the held back key, so the catch popup stays usable as
  // normal.
  if (index < 0) co_return;
  Block(true);
  t->HoldBackKey(true);
  co_await t->Focus(ObjectOf(popup->btnBattle), Direction::Bottom);
  if (!t || !t->tapped() || !popup) co_return;
  popup->OnBattleClicked();
  // If the click did not settle the popup, the lesson ends here instead of waiting for a selection
  // that may not open.
  if (!popup->decided()) co_return;
  t->SetStep("selection");
  co_await WaitUntil([this] {
    auto* selection = engine().FindObjectOfType<PopupSelectFuzzletToBattleController>();
    return selection && selection->isOpen();
  });
  // The choice's own button over the creature's slot, with the hand below it: above, it would
  // hide the button's label and heart.
  Handle<PopupSelectFuzzletToBattleController> selection(engine().FindObjectOfType<PopupSelectFuzzletToBattleController>());
  if (!selection) co_return;
  // The slot found at the start picks both the button and the selection: with slot 0 defeated and
  // slot 1 fit, index is 1, so btnRemove[1] is pointed at and OnSelectClicked(1) follows.
  co_await t->Focus(ObjectOf(selection->btnRemove[static_cast<size_t>(index)]), Direction::Bottom);
  if (!t || !t->tapped() || !selection) co_return;
  selection->OnSelectClicked(index);
  co_await Wait(1);
  t->SetStep("switch");
  // The mode alone is not enough: the screen may already be in Battle while the switch is still
  // going on.
  co_await WaitUntil([this] {
    auto* battle = engine().FindObjectOfType<PlayScreenBattle>();
    return PSGameManager::gamePlayMode() == GamePlayMode::Battle && battle && !battle->isSwitching();
  });
  // A boost that already runs skips the whole boost part. Otherwise Boosts reports back through
  // tapped(), so a guide lifted at one of its steps ends the lesson here.
  if (!TutorialRules::AnyBoostActive(DataManager::Instance())) {
    co_await Boosts();
    if (!t || !t->tapped()) co_return;
  }
  co_await Wait(0.3);
  Block(false);
  t->HoldBackKey(false);
  // The battle's stones are laid out before the first grab.
  t->SetStep("refill");
  // Prizes must be in the machine and the claw free before GRAB is pointed at; a vanished manager
  // also ends the wait.
  co_await WaitUntil([] {
    PSGameManager* m = PSGameManager::Instance();
    return !m || (m->machine().prizeCount() > 0 && ClawIdle());
  });
  if (!t || !t->hud) co_return;
  co_await t->Focus(ObjectOf(t->hud->btnGrab), Direction::Top);
  if (!t || !t->tapped() || !t->hud) co_return;
  t->hud->OnGrabClicked();
  // Reached only after the GRAB tap; the earlier exits leave without calling it, so a lesson given
  // up does not count as given.
  if (onFinished) onFinished();
}

Routine TutorialBattleLesson::Boosts() {
  Handle<GamePlayTutorialController> t = tutorial;
  auto* panel = engine().FindObjectOfType<PopupBattleController>();
  if (!t || !panel) co_return;
  co_await t->Focus(ObjectOf(panel->btnBoost), Direction::Left);
  if (!t || !t->tapped()) co_return;
  panel->OnBoostClicked();
  co_await Wait(0.3);
  Handle<PopupBoostController> boost(engine().FindObjectOfType<PopupBoostController>());
  if (!boost || !boost->isOpen() || !t) co_return;
  boost->HideVideoOffer();
  t->tutorialTextBoostTitle->SetText(GamePlayTutorialController::kBoostTitle);
  t->tutorialTextBoostDescription->SetText(GamePlayTutorialController::kBoostDescription);
  t->boostTextPanel->SetActive(true);
  for (PopupBoostCellController* cell : {boost->x2Damage, boost->strenth, boost->speed}) {
    if (!cell || !boost) continue;
    // The balloon opens before the stock test, so a boost that is skipped still shows its text.
    // With none of the second boost in stock, the guide points at the first and third Use buttons
    // only.
    cell->OnIconClicked();
    // The guide waits as long as the player takes, so the balloon must not hide on its own
    // meanwhile.
    boost->StopInfoAutoHide();
    // A boost is used only from the stock, and only one that is not running yet.
    if (BoostActions::Stock(cell->boostType) <= 0 || BoostActions::IsRunning(cell->boostType)) continue;
    co_await t->Focus(ObjectOf(cell->btnUse), Direction::Bottom);
    if (!t || !t->tapped() || !boost) co_return;
    cell->OnUseClicked();
  }
  if (!boost || !t) co_return;
  boost->HideInfo();
  t->boostTextPanel->SetActive(false);
  co_await t->Focus(ObjectOf(boost->btnClose), Direction::Bottom);
  if (!t || !t->tapped() || !boost) co_return;
  boost->OnCloseClicked();
}

}  // namespace fz
