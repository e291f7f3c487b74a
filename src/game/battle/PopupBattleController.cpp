/*
 * Runs one battle from setup to result. Init picks elements, stats, boosts and stone weights
 * through BattleRules and hands them to the two fighter controllers, and each grab then goes
 * through PlayerAttackRoutine, which plays the strike and the answer one after the other.
 * finished_ and turnRunning_ gate the input: finished_ is true until Init succeeds and again after
 * Finish, and turnRunning_ covers a whole turn including the death pauses. Callbacks that may
 * outlive the panel hold a Handle and test it before touching members. Two routines run beside the
 * turns, one hiding the combo line and one polling for the video icon.
 */
#include "game/battle/PopupBattleController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetBinder.h"
#include "game/battle/BoostActions.h"
#include "game/battle/FuzzletBattleController.h"
#include "game/battle/FuzzletBattleHPBarController.h"
#include "game/battle/PopupBattleComboInfoController.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/NestedController.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/Currency.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupTipController.h"

namespace fz {

namespace {
// The cast gives Init a mutable reference to the shared catalog, not a copy, so a write through it
// would change the data that other readers see.
GameCatalog& Catalog() { return const_cast<GameCatalog&>(DataManager::Context().Catalog()); }
}  // namespace

void PopupBattleController::BindWidgets(WidgetBinder& b) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  b.Bind(btnBoost, "btnBoost");
  b.Bind(btnBoostAdsIcon, "btnBoost/btnBoostAdsIcon");
  b.Bind(btnQuit, "btnQuit");
  b.Bind(btnRefresh, "btnRefresh");
  comboInfoController = NestedController::Attach<PopupBattleComboInfoController>(b, "comboInfoController");
  fuzzletPlayer = NestedController::Attach<FuzzletBattleController>(b, "fuzzletPlayer");
  fuzzletEnemy = NestedController::Attach<FuzzletBattleController>(b, "fuzzletEnemy");
  b.Bind(holderFlyingStones, "holderFlyingStones");
  for (FuzzletBattleController* f : {fuzzletPlayer, fuzzletEnemy})
    if (f && holderFlyingStones) f->flightLayer = &holderFlyingStones->transform();
}

// Both fighters share one onDoubled callback. It reads showClawBubble when it fires, so the screen
// may set that hook after Awake, and with no hook the bubble is simply skipped.
void PopupBattleController::Awake() {
  btnQuit->onClick.AddListener([this] { OnQuitClicked(); });
  btnRefresh->onClick.AddListener([this] { OnRefreshClicked(); });
  btnBoost->onClick.AddListener([this] { OnBoostClicked(); });
  Handle<PopupBattleController> self(this);
  fuzzletPlayer->onDoubled = fuzzletEnemy->onDoubled = [self] {
    if (self && self->showClawBubble)
      self->showClawBubble(DataManager::Context().Catalog().playScreenConfiguration.boxChatConfig.getDouble);
  };
}

void PopupBattleController::OnDestroy() { RemoveBackKey(); }

// Reached from both Finish and OnDestroy, so a panel destroyed in mid-battle also gives up its
// back key entry. The handler is built from the same object and method as in Init, which is how
// the two calls name the same entry.
void PopupBattleController::RemoveBackKey() {
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RemoveCurrentCallback(BackKeyHandler::Of(this, &PopupBattleController::OnQuitClicked));
}

bool PopupBattleController::Init(int index, StoneType selectedElement, int enemy) {
  DataManager& data = DataManager::Instance();
  GameCatalog& catalog = Catalog();
  const BattleInfo& info = catalog.battleInfo;
  Random& random = engine().random();
  // An index outside the slots gives a null record, which ends in the same error return as an
  // empty slot. These checks come before any member or counter changes, so a failed Init leaves
  // the previous state as it was.
  std::shared_ptr<FuzzletData> record =
      index >= 0 && static_cast<size_t>(index) < data.fuzzletDatas.size() ? data.fuzzletDatas[static_cast<size_t>(index)] : nullptr;
  const FuzzletInfo* mine = record ? record->info() : nullptr;
  const FuzzletInfo* theirs = catalog.fuzzletInfos.Find(enemy);
  if (!mine || !theirs || theirs->types.empty()) {
    Log::Error("battle: no fighter in slot {} or no enemy {}", index, enemy);
    return false;
  }
  // 1. The panel and its state.
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RegisterNewCallback(BackKeyHandler::Of(this, &PopupBattleController::OnQuitClicked));
  selectedFuzzletIndex = index;
  fighter = record;
  enemyId = enemy;
  finished_ = false;
  won_ = false;
  turnRunning_ = false;
  RefreshButtonBoost();
  StopRoutine(boostButtonRoutine_);
  // The old loop is stopped first, so calling Init again leaves a single polling loop.
  boostButtonRoutine_ = StartRoutine(RefreshBoostButtonRoutine());
  fuzzletPlayer->gameObject().SetActive(true);
  fuzzletEnemy->gameObject().SetActive(true);
  isHardEnemy = false;
  enemyHasStrengthBoost = false;
  eliteEnemyAppearRate.reset();
  combo = {};
  // A hide timer left from an earlier battle would otherwise switch off the combo line of this one
  // too early.
  StopRoutine(comboRoutine_);
  comboInfoController->gameObject().SetActive(false);
  isResetByVideoAvailable = true;
  if (canvasGroup) canvasGroup->SetInteractable(true);
  // 2. The counters.
  BattleData& battle = *data.battleData;
  // Both counters go up before the elite row is looked up, so the lookup already counts this
  // battle.
  ++battle.countBattlePlayed;
  ++battle.countBattlePlayedForEliteEnemy;
  // 3. The enemy's element.
  enemyStoneType = theirs->types[static_cast<size_t>(random.Range(0, static_cast<int>(theirs->types.size())))];
  Log::Debug("ENemy ID = {}", enemy);
  // 4-5. The player's side.
  playerDamageBonusStoneTypes = BattleRules::BonusElements(info, enemyStoneType, selectedElement, random);
  // Health and attack are stored as fractional values and rounded here for the fighter, while the
  // record itself is left unchanged.
  fuzzletPlayer->Init(*mine, playerDamageBonusStoneTypes, selectedElement, BattleRules::RoundHalfEven(record->hp),
                      BattleRules::RoundHalfEven(record->attack), record->Level());
  // 6. An elite enemy.
  if (const EliteEnemyAppearRate* row = BattleRules::EliteRow(info, battle.countBattlePlayedForEliteEnemy)) {
    // The row is kept even when the roll below fails, so a set eliteEnemyAppearRate does not by
    // itself mean an elite enemy. That is why the later steps test isHardEnemy as well.
    eliteEnemyAppearRate = *row;
    // The roll is a whole number from 0 to 99. A rate of 30 wins on 0 to 29, which is 30 percent;
    // a rate of 0 never wins and a rate of 100 always does.
    isHardEnemy = row->rateToAppearInPercent > static_cast<float>(random.Range(0, 100));
  }
  // 7-8. Level and stats.
  const auto& firstForms = catalog.fuzzletInfos.level1Fuzzlets();
  auto at = std::find(firstForms.begin(), firstForms.end(), theirs);
  // The enemy's position among the first forms, or -1 when it is not one of them. EnemyLevel takes
  // it together with the fighter's level and the number of battles played.
  const int g = at == firstForms.end() ? -1 : static_cast<int>(at - firstForms.begin());
  enemyLevel = BattleRules::EnemyLevel(record->Level(), g, data.numberOfBattlePlayed, random);
  const EnemyStats stats = BattleRules::EnemyStatsAt(enemyLevel, random);
  Log::Debug("Enemy Attack and HP is: {} and {}", stats.attack, stats.maxHp);
  // 9-10. The enemy's side.
  enemyDamageBonusStoneTypes = BattleRules::BonusElements(info, selectedElement, enemyStoneType, random);
  fuzzletEnemy->Init(*theirs, enemyDamageBonusStoneTypes, enemyStoneType, stats.maxHp, stats.attack, enemyLevel);
  fuzzletEnemy->SetElite(isHardEnemy);
  // 11. The enemy's boosts.
  const bool elite = isHardEnemy && eliteEnemyAppearRate;
  // An elite enemy takes its boost and good stone rates from its row, and a normal one takes them
  // from the battle info. Strength is also remembered in a flag, because it decides how many
  // stones the enemy throws in PlayerAttackRoutine.
  for (BoostType b : BattleRules::EnemyBoosts(elite ? eliteEnemyAppearRate->rateToGetBoostInPercent : info.rateToGetBoostInPercent, random)) {
    fuzzletEnemy->AddBoost(b);
    if (b == BoostType::Strength) enemyHasStrengthBoost = true;
  }
  // 12. The weights of its stones.
  stoneTypeAndWeights = BattleRules::StoneWeights(
      catalog.stoneInfos, enemyDamageBonusStoneTypes,
      elite ? eliteEnemyAppearRate->rateToGetGoodStoneInPercent : info.rateToGetGoodStoneInPercent);
  // 13. The elite cycle.
  battle.countBattlePlayedForEliteEnemy = BattleRules::AfterEliteCount(info, battle.countBattlePlayedForEliteEnemy);
  // 14. The tip.
  if (data.tutorialStage == TutorialStage::Done && !data.didShowTipBattle)
    if (PopupTipController* tip = PopupTipController::Instance(engine())) {
      tip->Show(std::string(kTip));
      tip->onDontShowAgainClicked = [] { DataManager::Instance().didShowTipBattle = true; };
    }
  return true;
}

// A missing isScreenBusy hook counts as not busy, so then only a running turn blocks the buttons.
bool PopupBattleController::Busy() const { return turnRunning_ || (isScreenBusy && isScreenBusy()); }

// finished_ is set before the callback runs, so a call to Finish from inside onBattleFinished
// returns at once and cannot report a second result.
void PopupBattleController::Finish(bool won) {
  if (finished_) return;
  finished_ = true;
  won_ = won;
  RemoveBackKey();
  StopRoutine(boostButtonRoutine_);
  if (onBattleFinished) onBattleFinished(won);
}

Routine PopupBattleController::PlayerAttack(std::vector<StoneType> stoneTypes, Callback onFinished) {
  co_await PlayerAttackRoutine(std::move(stoneTypes), {}, std::move(onFinished));
}

Routine PopupBattleController::PlayerAttack(std::vector<StoneType> stoneTypes, std::vector<Vec3> origins,
                                            Callback onFinished) {
  co_await PlayerAttackRoutine(std::move(stoneTypes), std::move(origins), std::move(onFinished));
}

Routine PopupBattleController::PlayerAttackRoutine(std::vector<StoneType> stones, std::vector<Vec3> origins,
                                                   Callback onFinished) {
  // An empty grab or an ended battle still calls onFinished, so a caller waiting for the turn can
  // go on. The combo is not touched on this path, so an empty grab does not break it.
  if (stones.empty() || finished_) {
    if (onFinished) onFinished();
    co_return;
  }
  turnRunning_ = true;
  Handle<PopupBattleController> self(this);
  // 2. The combo.
  std::vector<StoneType> matching = BattleRules::UpdateCombo(combo, stones);
  if (!matching.empty()) {
    comboInfoController->gameObject().SetActive(true);
    comboInfoController->SetData(matching, combo.value);
    // Restarting the timer gives a new combo its full 2.5 seconds, even when the line is still up
    // from the grab before.
    StopRoutine(comboRoutine_);
    comboRoutine_ = StartRoutine(HideComboInfoLater());
  }
  // 3-4. The fighter strikes.
  co_await fuzzletPlayer->Attack(*fuzzletEnemy, stones, combo.value, nullptr, std::move(origins));
  // The panel may be destroyed during a wait, so self is tested after each co_await before any
  // member is used. In that case the routine ends without calling onFinished.
  if (!self) co_return;
  if (!finished_ && fuzzletEnemy->hpBar->currentValue() <= 0) {
    fuzzletEnemy->Die();
    co_await Wait(kDeathSeconds);
    if (!self) co_return;
    Finish(true);
  }
  // 5-6. The enemy answers.
  if (!finished_) {
    Random& random = engine().random();
    // With Strength the count is 1, 2 or 3, as the upper bound 4 is exclusive. Each stone is a
    // separate weighted draw, so the same type can come up more than once.
    const int count = enemyHasStrengthBoost ? random.Range(1, 4) : 1;
    std::vector<StoneType> answer;
    for (int i = 0; i < count; ++i) answer.push_back(BattleRules::DrawStone(stoneTypeAndWeights, random));
    // The enemy has no combo, hence the 0.
    co_await fuzzletEnemy->Attack(*fuzzletPlayer, answer, 0);
    if (!self) co_return;
    if (!finished_ && fuzzletPlayer->hpBar->currentValue() <= 0) {
      fuzzletPlayer->Die();
      co_await Wait(kDeathSeconds);
      if (!self) co_return;
      Finish(false);
    }
  }
  // Cleared before the callback, so that onFinished already sees the turn as over.
  turnRunning_ = false;
  if (onFinished) onFinished();
}

Routine PopupBattleController::HideComboInfoLater() {
  co_await Wait(kComboInfoSeconds);
  comboInfoController->gameObject().SetActive(false);
}

// --- Buttons ---

void PopupBattleController::OnQuitClicked() {
  if (finished_ || Busy()) return;
  PopupNoticeController* notice = PopupNoticeController::instance(engine());
  if (!notice) return;
  Handle<PopupBattleController> self(this);
  notice->Show(
      "Warning!", "Watch a video to safely skip battle with rewards, or run away and lose a heart.?", "Okay", "Run",
      [self] { if (self && !self->Busy()) self->Finish(true); },
      [self] { if (self && !self->Busy()) self->Finish(false); },
      [] {}, true);
}

void PopupBattleController::OnRefreshClicked() {
  if (finished_ || Busy()) return;
  auto* dialog = PopupNoticeWithPriceController::instance(engine());
  if (!dialog) return;
  const int price = DataManager::Context().Catalog().battleInfo.gemToRefreshClawMachine;
  Handle<PopupBattleController> self(this);
  // Shared by the paid and the free path. It hands the player's bonus elements to the machine and
  // does nothing once the battle has ended.
  auto refill = [self] {
    if (self && !self->finished_ && self->refillMachine) self->refillMachine(self->playerDamageBonusStoneTypes);
  };
  dialog->Show(
      "Do you want to reset stones now?", price, Currency::Diamond,
      [self, price, refill] {
        if (!self || self->finished_) return;
        DataManager& data = DataManager::Instance();
        data.SetDiamond(data.Diamond() - price);
        if (auto* ports = self->engine().FindService<CreaturePorts>()) ports->hud->RefreshTopBar(true);
        refill();
      },
      nullptr, isResetByVideoAvailable, "Free",
      [self, refill] {
        if (!self || !self->isResetByVideoAvailable) return;
        // The free refill is used up once per battle, and Init makes it available again.
        self->isResetByVideoAvailable = false;
        refill();
      },
      false, 0);
}

// Busy is not asked here, so the popup can also open during a turn. The callback only adds the
// fighter's badge and updates the icon; starting the boost is the popup's work.
void PopupBattleController::OnBoostClicked() {
  if (finished_ || !openBoostPopup) return;
  Handle<PopupBattleController> self(this);
  openBoostPopup([self](BoostType type) {
    if (!self) return;
    self->fuzzletPlayer->AddBoost(type);
    self->RefreshButtonBoost();
  });
}

void PopupBattleController::RefreshButtonBoost() {
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  const bool shown = BoostActions::VideoOfferDue() && ads && ads->IsRewardedVideoReady();
  if (btnBoostAdsIcon->activeSelf() != shown) btnBoostAdsIcon->SetActive(shown);
}

// Has no end of its own: Finish or the next Init stops it through boostButtonRoutine_. Polling is
// needed because both the offer and the video's readiness can change without any click.
Routine PopupBattleController::RefreshBoostButtonRoutine() {
  for (;;) {
    co_await Wait(1.0);
    RefreshButtonBoost();
  }
}

}  // namespace fz
