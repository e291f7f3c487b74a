/*
 * Carries the play screen into a battle and back, and settles the outcome. Install builds the
 * popups and hands callbacks to the panel, the play logic and the HUD. From then on a chosen
 * fighter starts SwitchToBattleRoutine, grabbed stones reach the panel through BattleGrab, and the
 * panel's onBattleFinished starts SwitchBackRoutine, which ends in ShowResult. The switching_ flag
 * is shared by both switches: it turns away a new battle, makes the way back wait and reports the
 * screen as busy to the panel.
 */
#include "game/battle/PlayScreenBattle.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "game/battle/PopupBattleController.h"
#include "game/battle/PopupBoostController.h"
#include "game/battle/PopupSelectFuzzletToBattleController.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/data/MissionData.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/UpdatedClawController.h"
#include "game/ui/BoxChatController.h"
#include "game/ui/PopupRewardController.h"

namespace fz {

namespace {
// A layout that can't be built is logged and gives null, so the popup's handle stays empty and its
// users have to test it.
template <class T>
T* BuildPopup(Layouts& layouts, const char* name) {
  std::string error;
  T* made = layouts.BuildWith<T>(name, nullptr, &error);
  if (!made) Log::Error("play screen: {}", error);
  return made;
}
}  // namespace

// Reuses the component when the manager's object already has one. The callbacks capture handles
// and test them on each call, because they are stored in objects that may outlive this screen or
// the manager.
PlayScreenBattle* PlayScreenBattle::Install(PSGameManager& gm) {
  GameObject& obj = gm.gameObject();
  auto* self = obj.GetComponent<PlayScreenBattle>();
  if (!self) self = obj.AddComponent<PlayScreenBattle>();
  Layouts& layouts = gm.engine().Service<Layouts>();
  self->battleController = BuildPopup<PopupBattleController>(layouts, PopupBattleController::kLayout);
  self->selection = BuildPopup<PopupSelectFuzzletToBattleController>(layouts, PopupSelectFuzzletToBattleController::kLayout);
  self->boostPopup = BuildPopup<PopupBoostController>(layouts, PopupBoostController::kLayout);
  Handle<PlayScreenBattle> h(self);
  Handle<PSGameManager> m(&gm);
  if (PopupBattleController* panel = self->battleController.get()) {
    panel->gameObject().SetActive(false);
    panel->refillMachine = [m](std::vector<StoneType> types) {
      if (m && m->logicHandler) m->logicHandler->StartRoutine(m->logicHandler->GenerateStoneForBattleRoutine(std::move(types)));
    };
    panel->showClawBubble = [m](const std::string& text) {
      if (m && m->logicHandler && m->logicHandler->clawCon && m->logicHandler->clawCon->boxChatController)
        m->logicHandler->clawCon->boxChatController->Show(text);
    };
    // A screen that is gone counts as busy, so the panel never gets a free answer from a dead
    // handle.
    panel->isScreenBusy = [h] { return !h || h->switching_ || !h->ClawIdle(); };
    panel->openBoostPopup = [h](std::function<void(BoostType)> onUsed) {
      if (h && h->boostPopup) h->boostPopup->Show(std::move(onUsed));
    };
  }
  if (PSGameLogicHandler* logic = gm.logicHandler.get()) {
    logic->payBattleGrab = [h](std::vector<StoneType> stones, std::vector<Vec3> origins) -> Routine {
      // With the screen gone the play logic gets an empty routine in place of an attack.
      return h ? h->BattleGrab(std::move(stones), std::move(origins)) : Routine{};
    };
    logic->battleGoesOn = [h] { return h && h->battleController && !h->battleController->isFinished(); };
  }
  if (PlayScreenMainUIController* hud = gm.uiController.get())
    hud->SetPopupOpener(PlayScreenMainUIController::Popup::Boost, [h](PlayScreenMainUIController::Callback onClosed) {
      if (!h || !h->boostPopup) return;
      // From the HUD no fighter is told of a boost.
      h->boostPopup->Show(nullptr);
      h->boostPopup->onClosed = std::move(onClosed);
    });
  gm.engine().Service<CreaturePorts>().battle.Attach(*self);
  return self;
}

void PlayScreenBattle::OnDestroy() {
  // The service is looked up with FindService and tested, as it may already be gone when the
  // screen is torn down.
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->battle.Detach(*this);
}

PSGameManager* PlayScreenBattle::manager() { return PSGameManager::Instance(); }

// True without a manager, so the waits on it in both switches can't hang when the manager has
// gone.
bool PlayScreenBattle::ClawIdle() {
  PSGameManager* gm = manager();
  return !gm || (gm->machine().canMoveClaw() && gm->machine().allowHorizontalClawMoving());
}

// --- The port ---

bool PlayScreenBattle::hasFighterSelection() { return selection && battleController; }

void PlayScreenBattle::openFighterSelection(const std::vector<StoneType>& types,
                                            std::function<void(int, StoneType)> onSelected, Callback onClosed) {
  // The callbacks are replaced on each opening, so an earlier caller's are not called for this
  // selection.
  if (!selection) return;
  selection->onSelected = std::move(onSelected);
  selection->onClosed = std::move(onClosed);
  selection->Show(types);
}

void PlayScreenBattle::switchToBattleMode(int selectedIndex, StoneType selectedStoneType, int enemyId) {
  SwitchToBattleMode(selectedIndex, selectedStoneType, enemyId);
}

// --- The switch ---

Routine PlayScreenBattle::Fade(float to) {
  PSGameManager* gm = manager();
  CanvasGroup* mask = gm ? gm->blackMask.get() : nullptr;
  // Without a mask the fade ends at once and the switch goes on uncovered.
  if (!mask) co_return;
  mask->gameObject().SetActive(true);
  // Input is blocked from the first frame of either fade. Fade leaves the mask active even at 0,
  // so the caller switches its object off after fading in.
  mask->SetBlocksRaycasts(true);
  Handle<CanvasGroup> h(mask);
  TweenHandle t = engine().Service<TweenManager>()
                      .Fade([h] { return h ? h->alpha() : 0.0f; }, [h](float a) { if (h) h->SetAlpha(a); }, to, kFadeSeconds)
                      .SetTarget(*mask);
  // Ends when the tween stops playing, which holds the calling switch until the mask has its final
  // alpha.
  co_await WaitWhile([t] { return t.IsPlaying(); });
}

void PlayScreenBattle::SwitchToBattleMode(int selectedIndex, StoneType selectedStoneType, int enemyId) {
  // A second request during a switch or a battle is dropped, not queued.
  if (switching_ || PSGameManager::gamePlayMode() == GamePlayMode::Battle) return;
  StartRoutine(SwitchToBattleRoutine(selectedIndex, selectedStoneType, enemyId));
}

void PlayScreenBattle::ShowBattleHud(bool battle) {
  PSGameManager* gm = manager();
  if (!gm) return;
  // The container and the listed HUD parts are hidden for a battle and shown again with false, so
  // both switches share this one list.
  if (gm->fuzzletContainer) gm->fuzzletContainer->SetActive(!battle);
  PlayScreenMainUIController* hud = gm->uiController.get();
  if (!hud) return;
  // Nothing that touches the fighter or leaves the screen stays in reach during a battle.
  for (GameObject* o : {hud->leftButtons, hud->resetMachineContainer}) if (o) o->SetActive(!battle);
  for (Button* b : {hud->btnBack, hud->btnFuzzletBag}) if (b) b->gameObject().SetActive(!battle);
}

Routine PlayScreenBattle::SwitchToBattleRoutine(int selectedIndex, StoneType selectedStoneType, int enemyId) {
  switching_ = true;
  DataManager& data = DataManager::Instance();
  data.missionData->AddValueToMission(MissionType::Battle, 1);
  ++data.numberOfBattlePlayed;
  SoundManager& sound = engine().Service<SoundManager>();
  sound.StopMusic();
  PSGameManager* gm = manager();
  // The reset countdown stops before the first wait and is started again by SwitchBackRoutine.
  if (gm && gm->uiController) gm->uiController->StopCountDownResetMachine();
  co_await Fade(1);
  co_await WaitUntil([this] { return ClawIdle(); });
  // Manager and panel are read after the waits, since either may have been destroyed while the
  // routine was suspended.
  gm = manager();
  PopupBattleController* panel = battleController.get();
  if (!gm || !panel) {
    switching_ = false;
    co_return;
  }
  sound.PlayMusic(MachineCatalog::sounds().BattleBGMusic, 1, 0, true);
  PSGameLogicHandler* logic = gm->logicHandler.get();
  // The normal machine's state is saved before its models are removed; SwitchBackRoutine brings it
  // back with LoadOldModel.
  gm->machine().SaveOldData();
  if (logic) logic->RemoveAllModel();
  if (PlayScreenMainUIController* hud = gm->uiController.get()) {
    // This stops the HUD's boost refresh along with its other routines, so that one is started
    // again right after. The stone badge refresh stays off until the way back.
    hud->StopAllRoutines();
    hud->StartRefreshBoostRoutine();
  }
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  ShowBattleHud(true);
  panel->gameObject().SetActive(true);
  Handle<PlayScreenBattle> self(this);
  if (!panel->Init(selectedIndex, selectedStoneType, enemyId)) {
    // Cleared before the way back starts, because SwitchBackRoutine first waits for this flag to
    // drop and would otherwise wait on a switch that has already ended.
    switching_ = false;
    StartRoutine(SwitchBackRoutine(false, false));
    co_return;
  }
  // The battle machine is first filled using the panel's bonus stone types, which are read after
  // Init has succeeded.
  if (logic) logic->StartRoutine(logic->GenerateStoneForBattleRoutine(panel->playerDamageBonusStoneTypes));
  panel->onBattleFinished = [self](bool won) { if (self) self->SwitchBackToNormalMode(won); };
  co_await Fade(0);
  // Even fully transparent, the mask would go on catching input while its object is active.
  if (CanvasGroup* mask = gm->blackMask.get()) mask->gameObject().SetActive(false);
  switching_ = false;
}

void PlayScreenBattle::SwitchBackToNormalMode(bool isWin) { StartRoutine(SwitchBackRoutine(isWin, true)); }

Routine PlayScreenBattle::SwitchBackRoutine(bool isWin, bool withResult) {
  // A battle may end while the fade into it still runs, so that switch is allowed to finish first.
  co_await WaitWhile([this] { return switching_; });
  switching_ = true;
  SoundManager& sound = engine().Service<SoundManager>();
  sound.StopMusic();
  co_await Fade(1);
  // A grab or refill of the battle machine ends before its machine goes.
  co_await WaitUntil([this] { return ClawIdle(); });
  PSGameManager* gm = manager();
  if (!gm) co_return;
  sound.PlayMusic(MachineCatalog::sounds().BGMusic, 1, 0, true);
  PSGameLogicHandler* logic = gm->logicHandler.get();
  // The battle's models go before LoadOldModel puts the saved ones back, so the two sets don't mix
  // in the machine.
  if (logic) logic->RemoveAllModel();
  if (battleController) battleController->gameObject().SetActive(false);
  PSGameManager::gamePlayMode() = GamePlayMode::Normal;
  ShowBattleHud(false);
  gm->RefreshFuzzlet();
  if (logic) {
    logic->LoadOldModel();
    // Runs after the old models are back, so a refill that was put off applies to the normal
    // machine and not to the battle's.
    logic->RunDeferredRefill();
  }
  if (PlayScreenMainUIController* hud = gm->uiController.get()) {
    hud->StartCountDownResetMachine();
    hud->StartRefreshBoostRoutine();
    hud->StartRefreshStoneBadgeRoutine();
    hud->RefreshAnimOfResetMachine();
  }
  co_await Fade(0);
  if (CanvasGroup* mask = gm->blackMask.get()) mask->gameObject().SetActive(false);
  switching_ = false;
  // Shown once the mask is off and the flag is clear, so the reward popup opens on a visible
  // normal screen.
  if (withResult) ShowResult(isWin);
}

// --- Results ---

void PlayScreenBattle::ShowResult(bool isWin) {
  PopupBattleController* panel = battleController.get();
  // The panel is only deactivated by now, not destroyed, so its fighter, index and enemy stone can
  // still be read here and in PayWinReward.
  std::shared_ptr<FuzzletData> record = panel ? panel->fighter : nullptr;
  PopupRewardController* reward = PopupRewardController::Instance(engine());
  SoundManager& sound = engine().Service<SoundManager>();
  const SoundCollection& clips = MachineCatalog::sounds();
  Handle<PlayScreenBattle> self(this);
  if (isWin) {
    sound.Play(clips.fuzzletEvolveSuccess);
    // Arms the single payment: PayWinReward does nothing unless this is set, and clears it first.
    rewardPending_ = true;
    if (reward) {
      reward->Show(0, kWinIcon, "Battle Pack x1", "YOU WIN!", "Open", false, false);
      reward->onOkayClicked = [self] { if (self) self->PayWinReward(); };
    } else {
      // With no popup to press "Open" on, the reward is paid straight away.
      PayWinReward();
    }
  } else {
    sound.Play(clips.fuzzletEvolveFailed);
    if (record && record->hasFuzzlet()) {
      record->isDefeated = true;
      record->defeatTime = DataManager::Context().Now();
    }
    const FuzzletInfo* info = record ? record->info() : nullptr;
    const int index = panel ? panel->selectedFuzzletIndex : 0;
    // The broken heart and the refresh wait until the popup closes, when the fighter's slot is in
    // view. Without a popup this runs at once.
    auto after = [self, index] {
      if (!self || !self->manager()) return;
      if (FuzzletInGameController* slot = self->manager()->GetFuzzletAtIndex(index))
        if (slot->effectHeartBroke) slot->effectHeartBroke->SetActive(true);
      self->manager()->RefreshFuzzlet();
    };
    if (reward) {
      reward->Show(0, kLoseIcon, (info ? info->fuzzletNane : std::string("Fuzzlet")) + "'s heart broke", "YOU LOSE!",
                   "Close", false, true);
      reward->onPopupRewardClosed = after;
    } else {
      after();
    }
  }
  // Stores a defeat before its popup is closed, so leaving the game at that point doesn't undo it.
  // A win's reward is saved by PayWinReward itself.
  DataManager::Save();
}

// Pays stones for each win, plus one level for a fighter below its maximum, or gold when it is at
// the maximum or has no record. The data is changed at once; the flying effects only show it, and
// their callbacks refresh the view.
void PlayScreenBattle::PayWinReward() {
  // "Open" and the back key pay once.
  if (!rewardPending_) return;
  rewardPending_ = false;
  ++winRewardsPaid_;
  PopupBattleController* panel = battleController.get();
  std::shared_ptr<FuzzletData> record = panel ? panel->fighter : nullptr;
  PSGameManager* gm = manager();
  PopupRewardController* reward = PopupRewardController::Instance(engine());
  // The effects start at the popup's icon, or at the world origin when there is no icon.
  const Vec3 from = reward && reward->imgIcon ? WorldPoint::Of(reward->imgIcon->gameObject()) : Vec3{};
  DataManager& data = DataManager::Instance();
  const BattleInfo& info = DataManager::Context().Catalog().battleInfo;
  auto stones = [&] {
    if (!panel) return;
    const int n = engine().random().Range(info.fullLevelPetRewardStone.x, info.fullLevelPetRewardStone.y + 1);
    data.AddStone(panel->enemyStoneType, n);
    const StoneInfo* stone = DataManager::Context().Catalog().FindStone(panel->enemyStoneType);
    if (gm) gm->ShowEffectStoneFlying(n, stone ? stone->icon : std::string(), from);
  };
  if (record && record->hasFuzzlet() && record->Level() < record->maxLevel()) {
    // 100 exp is one level, so exp left over is kept: 30 becomes 130, then 30 again with the level
    // one higher.
    record->exp += 100;
    if (record->exp >= 100) {
      record->exp -= 100;
      record->SetLevel(record->Level() + 1);
      data.missionData->AddValueToMission(MissionType::LevelUpFuzzlet, 1);
    }
    stones();
    if (gm && panel) gm->ShowEffectFuzzletExpFlying(record->info(), from, panel->selectedFuzzletIndex, [] {
      if (PSGameManager* g = PSGameManager::Instance()) g->RefreshFuzzlet();
    });
  } else {
    data.SetGold(data.Gold() + info.fullLevelPetRewardCoin);
    // The 10 goes to the effect alone; the gold paid is fullLevelPetRewardCoin, added above.
    if (gm) gm->ShowEffectGoldFlying(10, from, [] {
      if (auto* g = PSGameManager::Instance(); g && g->uiController) g->uiController->RefreshTopBar(true);
    });
    stones();
  }
  DataManager::Save();
  if (reward) {
    // The popup stays up for another kRewardHideSeconds, so its button is disconnected at once.
    reward->onOkayClicked = nullptr;
    Handle<PopupRewardController> r(reward);
    engine().Service<TweenManager>().DelayedCall(kRewardHideSeconds, [r] { if (r) r->Hide(); }).SetTarget(*reward);
  }
  if (checkIfPromptRateDialogue) checkIfPromptRateDialogue();
}

// --- The battle payout ---

Routine PlayScreenBattle::BattleGrab(std::vector<StoneType> stones, std::vector<Vec3> origins) {
  PopupBattleController* panel = battleController.get();
  // A grab that lands after the battle has ended makes no attack.
  if (!panel || panel->isFinished()) co_return;
  // The panel takes no input for the length of the whole attack.
  if (panel->canvasGroup) panel->canvasGroup->SetInteractable(false);
  Handle<PopupBattleController> p(panel);
  co_await panel->PlayerAttack(std::move(stones), std::move(origins));
  // The attack spans many frames, so the panel is checked through its handle before it is
  // unlocked.
  if (p && p->canvasGroup) p->canvasGroup->SetInteractable(true);
}

}  // namespace fz
