/*
 * Runs the play screen's tutorial as a chain of stage routines picked by the stored tutorialStage.
 * Start leads to Begin, which waits for the machine and for loading to end, and then
 * CheckForTutorial strips the screen down and awaits the routine of the current stage. A stage
 * moves on by storing the next stage and raising restart_, which starts another pass; one that
 * returns without restart_ simply stops there. Focus shows the guide and leaves its result in
 * tapped_, which has to be read before the next Focus resets it. Input blocking and the back key
 * hold are released after each stage, however it ended.
 */
#include "game/tutorial/GamePlayTutorialController.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/creatures/PopupEvolveController.h"
#include "game/creatures/PopupEvolveStoneBagItemController.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/PopupResetMachine.h"
#include "game/tutorial/ForceClickController.h"
#include "game/tutorial/TutorialBattleLesson.h"
#include "game/tutorial/TutorialRules.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {

namespace {
using Popup = PlayScreenMainUIController::Popup;

struct TutorialStatics {
  Handle<GamePlayTutorialController> instance;
};
TutorialStatics& Statics() { return GameStatics::Of<TutorialStatics>(); }

// Accepts null, and touches the object only when its state changes, so it can be called every
// frame.
void ShowIf(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}
GameObject* ObjectOf(Component* c) { return c ? &c->gameObject() : nullptr; }

bool Up(const Component* popup) { return popup && popup->isActiveAndEnabled(); }
}  // namespace

GamePlayTutorialController* GamePlayTutorialController::Instance() { return Statics().instance.get(); }

void GamePlayTutorialController::BindWidgets(WidgetBinder& b) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  b.Bind(tutorialTextPanel, "tutorialTextPanel");
  b.Bind(tutorialText, "tutorialText");
  b.Bind(arrowLeftAndRight, "arrowLeftAndRight");
  b.Bind(swipeHand, "swipeHand");
  b.Bind(blockInteraction, "blockInteraction");
  b.Bind(boostTextPanel, "boostTextPanel");
  b.Bind(tutorialTextBoostTitle, "tutorialTextBoostTitle");
  b.Bind(tutorialTextBoostDescription, "tutorialTextBoostDescription");
}

void GamePlayTutorialController::Awake() {
  Statics().instance = this;
  lesson_ = gameObject().AddComponent<TutorialBattleLesson>();
  lesson_->tutorial = this;
  engine().Service<CreaturePorts>().tutorial.Attach(*this);
  for (GameObject* o : {tutorialTextPanel, arrowLeftAndRight, blockInteraction, boostTextPanel}) ShowIf(o, false);
}

// The hold is a flag on another object, so it must be given back here: a disabled tutorial would
// otherwise leave the back key dead.
void GamePlayTutorialController::OnDisable() { HoldBackKey(false); }

void GamePlayTutorialController::OnDestroy() {
  HoldBackKey(false);
  // Clears the shared entry only if it still points here, so a later controller that has
  // registered itself stays registered.
  if (Statics().instance.get() == this) Statics().instance.reset();
  // FindService may return null, which matters on the way down, when the service may already be
  // gone.
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->tutorial.Detach(*this);
}

void GamePlayTutorialController::Start() { StartRoutine(Begin()); }

void GamePlayTutorialController::Update() {
  // The instruction gives way to any popup: it would stand over the popup's title.
  if (textWanted_) ShowIf(tutorialTextPanel, !AnyPopupOpen());
  if (!arrowLeftAndRight->activeSelf()) return;
  const double phase = time().time() * kSwipesPerSecond * 2 * 3.14159265358979;
  // Only x swings; y is read back each frame, so the height from the layout stays.
  Vec2 at = swipeHand->anchoredPosition();
  swipeHand->SetAnchoredPosition({kSwipeReach * static_cast<float>(std::sin(phase)), at.y});
}

Routine GamePlayTutorialController::Begin() {
  canvasGroup->SetAlpha(0);
  co_await Wait(kStartDelay);
  canvasGroup->SetAlpha(1);
  // The screen has started and its cover is gone: a guide shown earlier would sit over the fade.
  co_await WaitUntil([] {
    PSGameManager* gm = PSGameManager::Instance();
    return gm && gm->isInited && !SceneLoader::isLoading();
  });
  StartStage();
}

void GamePlayTutorialController::StartStage() { stage_ = StartRoutine(CheckForTutorial()); }

// --- Helpers ---

PSGameManager* GamePlayTutorialController::manager() const { return PSGameManager::Instance(); }

int GamePlayTutorialController::prizeCount() const {
  PSGameManager* gm = manager();
  // Without a manager the machine counts as empty, so waits for the last prize end instead of
  // hanging.
  return gm ? gm->machine().prizeCount() : 0;
}

void GamePlayTutorialController::SetText(const char* text) {
  tutorialText->SetText(text);
  // textWanted_ records the wish apart from what is visible: Update can hide the panel under a
  // popup and bring it back afterwards.
  textWanted_ = true;
  ShowIf(tutorialTextPanel, !AnyPopupOpen());
}

void GamePlayTutorialController::HideText() {
  textWanted_ = false;
  ShowIf(tutorialTextPanel, false);
}

bool GamePlayTutorialController::AnyPopupOpen() const {
  for (PopupBaseController* p : engine().FindObjectsOfType<PopupBaseController>())
    if (p->isOpen()) return true;
  return false;
}

void GamePlayTutorialController::ShowButton(GameObject* button, bool shown) { ShowIf(button, shown); }

void GamePlayTutorialController::HoldBackKey(bool hold) {
  // Acts only on a change, so a release without an earlier hold does not enable a back key that
  // something else has switched off.
  if (hold == holdingBackKey_) return;
  holdingBackKey_ = hold;
  if (PressBackKeyController* keys = PressBackKeyController::instance()) keys->enableCheckBackKey = !hold;
}

void GamePlayTutorialController::SetStage(TutorialStage stage) {
  DataManager::Instance().tutorialStage = stage;
  // Written at once: a stage reached is never played again after a crash.
  DataManager::Save();
}

void GamePlayTutorialController::GenerateCarrots() {
  if (PSGameManager* gm = manager()) gm->machine().GenerateCarrot(TutorialRules::StarterCarrots());
}

Routine GamePlayTutorialController::WaitForClawIdle() {
  co_await WaitUntil([this] {
    PSGameManager* gm = manager();
    // A missing manager also ends the wait, so callers have to check manager() again afterwards.
    return !gm || (gm->machine().canMoveClaw() && gm->machine().allowHorizontalClawMoving());
  });
}

Routine GamePlayTutorialController::Focus(GameObject* target, Direction direction, bool worldTarget) {
  tapped_ = false;
  // The routine sleeps while the guide is up, so it keeps a handle and tests it again after the
  // wait.
  Handle<ForceClickController> guide = forceClickController;
  if (!target || !guide) {
    // Nothing to point at on this screen: the step goes on as if it had been tapped.
    Log::Warning("tutorial: no {} to point at", target ? "focus guide" : "widget");
    tapped_ = true;
    co_return;
  }
  step_ = "focus";
  if (worldTarget) co_await guide->ShowFocusOnTransform(*target, direction);
  else co_await guide->ShowFocusOnRectTransform(RectTransform::Of(*target), direction);
  // False when the guide was destroyed or closed without a tap, for example by a scene load.
  // Stages then return without restart_, so nothing is pressed on the player's behalf.
  tapped_ = guide && guide->closedByTap();
  step_.clear();
}

// --- Hiding and showing the screen ---

void GamePlayTutorialController::HideAll() {
  ShowIf(blockInteraction, false);
  if (PlayScreenMainUIController* h = hud.get()) {
    for (GameObject* o : {h->leftButtons, h->resetMachineContainer}) ShowIf(o, false);
    // Also every button that leaves the screen or moves the starter away.
    for (Button* b : {h->btnGrab, h->btnBack, h->btnFuzzletBag, h->btnBag, h->ButtonOf(Popup::Gallery),
                      h->ButtonOf(Popup::Boost), h->ButtonOf(Popup::ShopGold)})
      ShowIf(ObjectOf(b), false);
  }
  if (ForceClickController* guide = forceClickController.get()) guide->Hide();
  HideText();
  for (GameObject* o : {boostTextPanel, arrowLeftAndRight}) ShowIf(o, false);
  if (PSGameManager* gm = manager()) gm->RefreshFuzzlet();
}

void GamePlayTutorialController::ShowAll() {
  ShowIf(blockInteraction, false);
  if (PlayScreenMainUIController* h = hud.get()) {
    for (GameObject* o : {h->leftButtons, h->resetMachineContainer}) ShowIf(o, true);
    for (Button* b : {h->btnGrab, h->btnBack}) ShowIf(ObjectOf(b), true);
    // These depend on what ShowsButton allows at the moment, unlike the grab and back buttons
    // above, which are shown unconditionally.
    for (Popup p : {Popup::FuzzletBag, Popup::StoneShop, Popup::Gallery, Popup::Boost, Popup::ShopGold, Popup::Reset})
      ShowIf(ObjectOf(h->ButtonOf(p)), h->ShowsButton(p));
    // Shown again, the reset widget starts from its first state: put it back in the right one.
    h->RefreshAnimOfResetMachine();
  }
  if (PSGameManager* gm = manager()) gm->RefreshFuzzlet();
}

// --- The stage routine ---

Routine GamePlayTutorialController::CheckForTutorial() {
  // Cleared before the stage runs, so only a request made during this pass can start another one.
  restart_ = false;
  step_.clear();
  DataManager& data = DataManager::Instance();
  if (data.tutorialStage == TutorialStage::Done) {
    ShowDone();
    co_return;
  }
  HideAll();
  // The play screen is where the play tutorial begins, whatever came before it.
  if (data.tutorialStage == TutorialStage::SelectCharacterAndShowStory ||
      data.tutorialStage == TutorialStage::FlyToRabbitIsland)
    SetStage(TutorialStage::Grab1stEgg);
  // Read after the correction above, so the two early stages land in the first case. A stage that
  // changes tutorialStage does not affect this switch; the new value is picked up by the next
  // pass.
  switch (data.tutorialStage) {
    case TutorialStage::Grab1stEgg: co_await Grab1stEgg(); break;
    case TutorialStage::GrabEggForExp: co_await GrabEggForExp(); break;
    case TutorialStage::GrabStoneAndCoin: co_await GrabStoneAndCoin(); break;
    case TutorialStage::EvolveFuzzlet: co_await EvolveFuzzlet(); break;
    case TutorialStage::RefreshMachine: co_await RefreshMachine(); break;
    default:
      ShowDone();
      co_return;
  }
  // A stage that ended or gave up holds nothing any more.
  ShowIf(blockInteraction, false);
  HoldBackKey(false);
  // The next stage begins as a new routine from the top, so it gets the same clean screen from
  // HideAll as the first one.
  if (restart_) StartStage();
}

Routine GamePlayTutorialController::Grab1stEgg() {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  // Moves the end of each boost except DoubleDamage to kBoostSeconds from now, and does so again
  // whenever this stage restarts.
  for (const auto& boost : data.battleData->boostUsedDatas)
    if (boost && boost->boostType != BoostType::DoubleDamage) boost->timeEnd = ctx.Now().AddSeconds(kBoostSeconds);
  // An egg still in the machine, as after a missed grab, is used again instead of adding a second
  // one.
  if (prizeCount() == 0) {
    if (PSGameManager* gm = manager()) gm->machine().GenerateEggIfNeeded(1);
    co_await Wait(2);
  }
  SetText(kTextSwipe);
  ShowIf(arrowLeftAndRight, true);
  step_ = "swipe";
  // The starting position is kept because the lesson counts distance from it: a swipe either way
  // is enough once it passes kClawMoveToLearn.
  const float startX = manager() ? manager()->machine().clawX() : 0;
  co_await WaitUntil([this, startX] {
    PSGameManager* gm = manager();
    return gm && std::abs(gm->machine().clawX() - startX) > kClawMoveToLearn;
  });
  SetText(kTextGrab);
  ShowIf(arrowLeftAndRight, false);
  PlayScreenMainUIController* h = hud.get();
  if (!h) co_return;
  ShowButton(ObjectOf(h->btnGrab), true);
  co_await Focus(ObjectOf(h->btnGrab), Direction::Top);
  if (!tapped_) co_return;
  // The tap may come while the claw is still travelling, so the grab waits until it can move
  // again.
  co_await WaitForClawIdle();
  // From the grab until the starter sits in its slot the back key would let it go.
  HoldBackKey(true);
  PSGameManager* gm = manager();
  // Counted before the press, so the wait below reacts to this grab and not to an earlier one.
  const int grabs = gm ? gm->machine().grabsFinished() : 0;
  if (hud) hud->OnGrabClicked();
  step_ = "grab";
  co_await WaitUntil([this, grabs] {
    PSGameManager* m = manager();
    // The grab is over only when the count has risen and the claw is free again. An open catch
    // popup ends the wait as well, and the check after it tells a catch from a miss.
    const bool over = !m || (m->machine().grabsFinished() > grabs && m->machine().canMoveClaw() &&
                             m->machine().allowHorizontalClawMoving());
    return Up(engine().FindObjectOfType<PopupCatchController>()) || over;
  });
  auto* popup = engine().FindObjectOfType<PopupCatchController>();
  if (!Up(popup)) {
    restart_ = true;  // the claw missed the egg: aim again
    co_return;
  }
  // Covers the short gap before the guide is up, so nothing else can be pressed in between.
  ShowIf(blockInteraction, true);
  co_await Wait(0.3);
  co_await Focus(ObjectOf(popup->btnCatch), Direction::Bottom);
  if (!tapped_) co_return;
  popup->OnCatchClicked();
  ShowIf(blockInteraction, false);
  step_ = "catch";
  // Waits for the creature to appear in the player's data, not just for the popup to close, since
  // the later stages look it up there.
  co_await WaitUntil([] { return TutorialRules::FirstCreatureIndex(DataManager::Instance()) >= 0; });
  HoldBackKey(false);
  // Stored before the carrots drop: a player who leaves now returns to the next stage, which drops
  // them itself if the machine is empty.
  SetStage(TutorialStage::GrabEggForExp);
  co_await Wait(0.5);
  GenerateCarrots();
  co_await Wait(1);
  restart_ = true;
}

Routine GamePlayTutorialController::GrabEggForExp() {
  if (PlayScreenMainUIController* h = hud.get()) ShowButton(ObjectOf(h->btnGrab), true);
  SetText(kTextCarrots);
  // Normally the previous stage has already dropped the carrots. This covers a return to the
  // screen with an empty machine.
  if (prizeCount() == 0) {
    GenerateCarrots();
    co_await Wait(2);
  }
  step_ = "carrots";
  co_await WaitUntil([this] { return prizeCount() == 0; });
  SetStage(TutorialStage::GrabStoneAndCoin);
  restart_ = true;
}

Routine GamePlayTutorialController::GrabStoneAndCoin() {
  if (PlayScreenMainUIController* h = hud.get()) {
    ShowButton(ObjectOf(h->btnGrab), true);
    ShowButton(ObjectOf(h->btnBag), h->ShowsButton(Popup::StoneShop));
  }
  SetText(kTextStones);
  // This stage can run again after a refused evolution, so the earlier timer is stopped to keep a
  // single one running.
  StopRoutine(evolveNotice_);
  evolveNotice_ = StartRoutine(StopEvolveNoticeLater());
  if (prizeCount() == 0) {
    if (PSGameManager* gm = manager()) gm->machine().GenerateStoneAndCoinIfNeeded();
    co_await Wait(2);
  }
  step_ = "stones";
  co_await WaitUntil([this] { return prizeCount() == 0; });
  co_await Wait(0.5);
  // The last prize may have opened a reward popup. The next stage points at the creature, so it
  // waits until that popup is gone.
  co_await WaitWhile([this] { return Up(PopupRewardController::Instance(engine())); });
  SetStage(TutorialStage::EvolveFuzzlet);
  restart_ = true;
}

Routine GamePlayTutorialController::StopEvolveNoticeLater() {
  co_await Wait(kEvolveNoticeSeconds);
  PSGameManager* gm = manager();
  FuzzletInGameController* slot = gm ? gm->GetFuzzletAtIndex(1) : nullptr;
  if (slot && slot->animator) slot->animator->SetBool("CanEvolve", false);
}

Routine GamePlayTutorialController::EvolveFuzzlet() {
  DataManager& data = DataManager::Instance();
  if (PlayScreenMainUIController* h = hud.get()) {
    ShowButton(ObjectOf(h->btnGrab), true);
    ShowButton(ObjectOf(h->btnBag), h->ShowsButton(Popup::StoneShop));
  }
  ShowIf(blockInteraction, true);
  SetText(kTextEvolve);
  const int index = TutorialRules::FirstCreatureIndex(data);
  if (index < 0) {
    // Nothing to evolve (the starter is gone): the tutorial starts over with a new egg.
    SetStage(TutorialStage::Grab1stEgg);
    restart_ = true;
    co_return;
  }
  // A shared copy keeps the record alive even if the list changes.
  std::shared_ptr<FuzzletData> record = data.fuzzletDatas[static_cast<size_t>(index)];
  if (TutorialRules::EvolutionDone(*record)) {
    // Left after the evolution was made: its stage is over.
    SetStage(TutorialStage::RefreshMachine);
    restart_ = true;
    co_return;
  }
  PSGameManager* gm = manager();
  FuzzletInGameController* slot = gm ? gm->GetFuzzletAtIndex(index) : nullptr;
  if (!slot) co_return;
  // The creature is pointed at only once the claw is idle, so a grab in progress is finished
  // first.
  co_await WaitForClawIdle();
  co_await Focus(&slot->gameObject(), Direction::Top, true);
  if (!tapped_) co_return;
  HoldBackKey(true);
  slot->OnPointerClick({});
  HideText();
  co_await Wait(0.5);
  auto* popup = engine().FindObjectOfType<PopupEvolveController>();
  if (!popup || !popup->isOpen()) {
    restart_ = true;
    co_return;
  }
  // The popup keeps the callback and may call it after this routine has been dropped, so the flag
  // is shared instead of being a reference to a local.
  auto finished = std::make_shared<bool>(false);
  popup->onEvolveFinished = [finished] { *finished = true; };
  co_await SelectStones();
  // SelectStones starts with tapped_ true, so having nothing to select still leads on to the
  // evolve button. It is false only when a guide closed without a tap.
  if (!tapped_) co_return;
  co_await Wait(0.5);
  co_await Focus(ObjectOf(popup->btnEvovle), Direction::Bottom);
  if (!tapped_) co_return;
  popup->OnEvolveClick();
  ShowIf(blockInteraction, false);
  HoldBackKey(false);
  if (!popup->acted()) {
    // Refused (too few stones): back to gathering them.
    if (popup->isOpen()) popup->OnCloseClicked();
    SetStage(TutorialStage::GrabStoneAndCoin);
    restart_ = true;
    co_return;
  }
  step_ = "evolution";
  // The stage moves on only when the popup reports the end. If the player leaves before that, the
  // EvolutionDone check above moves it on at the next visit.
  co_await WaitUntil([finished] { return *finished; });
  SetStage(TutorialStage::RefreshMachine);
  restart_ = true;
}

Routine GamePlayTutorialController::SelectStones() {
  tapped_ = true;
  Handle<PopupEvolveController> popup(engine().FindObjectOfType<PopupEvolveController>());
  if (!popup) co_return;
  Input& input = engine().Service<Input>();
  // The first three kinds of the bag; each later one keeps room for a stone of its own, since
  // the evolution takes three kinds.
  std::vector<Handle<PopupEvolveStoneBagItemController>> kinds;
  for (PopupEvolveStoneBagItemController* cell : popup->stoneBagItemControllers)
    if (kinds.size() < 3 && cell->gameObject().activeSelf() && cell->stoneData && cell->stoneData->quantity > 0)
      kinds.emplace_back(cell);
  for (size_t k = 0; k < kinds.size(); ++k) {
    // One stone is reserved for each kind still to come. If five are needed, the kinds hold 4, 1
    // and 1, and a press adds one stone, the first kind stops at 3 because 3 + 2 reaches 5, and
    // the other two supply one each.
    const int later = static_cast<int>(kinds.size() - k - 1);
    for (;;) {
      const Handle<PopupEvolveStoneBagItemController>& c = kinds[k];
      // Checked again for every press, since the popup or the cell may have gone during the wait.
      // tapped_ stays true here, so the caller continues to its next step.
      if (!popup || !c || !popup->isOpen() || !c->stoneData) co_return;
      const StoneType type = c->stoneData->stoneType;
      // Done with this kind when all of it is in, or the evolution has what it needs.
      if (popup->selection.QuantityOf(type) >= c->stoneData->quantity ||
          popup->GetTotalStoneSelected() + later >= popup->GetEvolveStoneNeeded())
        break;
      co_await Focus(&c->gameObject(), Direction::Top);
      if (!tapped_ || !popup || !c) co_return;
      const int before = popup->GetTotalStoneSelected();
      popup->OnStoneBagItemClicked(*c);
      // Waits for the finger to lift, so the press that closed this guide is over before the next
      // one opens.
      co_await WaitWhile([&input] { return input.GetPointer(); });
      // A press that changes nothing would point at the same cell for ever.
      if (!popup || popup->GetTotalStoneSelected() == before) break;
    }
  }
}

Routine GamePlayTutorialController::RefreshMachine() {
  ShowAll();
  DataManager& data = DataManager::Instance();
  // Set before the reset widget is refreshed below, so that it shows the new countdown. Entering
  // this stage again restarts the countdown.
  data.resetTime = DataManager::Context().Now().AddSeconds(kResetCountdownSeconds);
  PlayScreenMainUIController* h = hud.get();
  if (!h) co_return;
  h->RefreshResetMachine();
  if (PSGameManager* gm = manager()) gm->RefreshFuzzlet();
  ShowIf(blockInteraction, true);
  co_await Focus(ObjectOf(h->ButtonOf(Popup::Reset)), Direction::Bottom);
  // The screen may have gone while the guide was up, so from here on the code goes through the hud
  // handle and not the earlier raw pointer.
  if (!tapped_ || !hud) co_return;
  HoldBackKey(true);
  hud->OnPopupButtonClicked(Popup::Reset);
  co_await Wait(0.3);
  auto* popup = engine().FindObjectOfType<PopupResetMachine>();
  if (!popup || !popup->isOpen()) {
    restart_ = true;
    co_return;
  }
  co_await Focus(ObjectOf(popup->btnFree), Direction::Bottom);
  if (!tapped_) co_return;
  popup->OnResetGoldClick();
  ShowIf(blockInteraction, false);
  HoldBackKey(false);
  co_await Wait(1);
  // Everything at once, before the popups that show it: leaving at a gift loses nothing.
  TutorialRules::GiveEndGifts(data);
  DataManager::Save();
  step_ = "gifts";
  co_await ShowGift(kGiftGold, 0);
  co_await ShowGift(kGiftDiamonds, 1);
  restart_ = true;
}

// Display only: the gifts are already in the player's data, so returning early for a missing popup
// or catalogue entry costs the player nothing. Index 0 means gold, anything else diamonds.
Routine GamePlayTutorialController::ShowGift(int quantity, int itemIndex) {
  const ItemType type = itemIndex == 0 ? ItemType::Gold : ItemType::Diamond;
  const ItemInfo* info = nullptr;
  for (const ItemInfo& i : DataManager::Context().Catalog().itemInfos)
    if (i.type == type) info = &i;
  Handle<PopupRewardSpecialController> popup(PopupRewardSpecialController::Instance(engine()));
  if (!popup || !info) co_return;
  popup->Show(quantity, info->icon, info->itemName, kGiftTitle, kGiftButton);
  co_await Wait(0.5);
  if (!popup) co_return;
  if (PSGameManager* gm = manager()) {
    // The callback runs when the effect calls it, perhaps after the screen has closed, so it holds
    // a handle and checks it.
    Handle<PlayScreenMainUIController> top = hud;
    gm->ShowEffectItemFlying(quantity, type, WorldPoint::Of(popup->imgIcon->gameObject()), [top] {
      if (top) top->RefreshTopBar(true);
    });
  }
  // Holds the caller until this popup is gone, so the second gift does not replace the first. A
  // destroyed popup counts as closed.
  co_await WaitWhile([popup] { return Up(popup.get()); });
}

// Undoes what HideAll did and clears the tutorial's own widgets. It does not touch restart_, so
// the chain of stages ends here.
void GamePlayTutorialController::ShowDone() {
  ShowAll();
  if (ForceClickController* guide = forceClickController.get()) guide->Hide();
  HideText();
  for (GameObject* o : {boostTextPanel, arrowLeftAndRight, blockInteraction}) ShowIf(o, false);
  if (PlayScreenMainUIController* h = hud.get()) h->RefreshBagStoneIndicator();
}

// --- The battle lesson ---

void GamePlayTutorialController::showTutorialBattle(Callback onFinished) {
  if (lesson_) lesson_->Give(std::move(onFinished));
}

// A missing lesson component counts as not running.
bool GamePlayTutorialController::battleLessonRunning() const { return lesson_ && lesson_->running(); }

}  // namespace fz
