/*
 * Ties the play screen together: Awake publishes the instance, the back key handler and the
 * service ports, Start configures the machine and fills the creature slots and the claw's rider,
 * and the per-frame updates pass time on to the machine. Slot state is read from the DataManager
 * records, which RefreshFuzzlet shows and the recovery loop changes. The reward effects are
 * separate: WireEffects tells them where to fly, and the Show methods forward to them. What Awake
 * attaches, OnDestroy has to detach.
 */
#include "game/machine/PSGameManager.h"

#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/MessageBus.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/UnlockFuzzletButtonController.h"
#include "game/data/CharacterInfos.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachinePlayerData.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {

// What the play screen keeps for the run.
struct PlayScreenStatics {
  // The instance and the mode are shared by the whole run, so the mode outlives a visit to the
  // screen and Awake has to set it back.
  Handle<PSGameManager> instance;
  GamePlayMode gamePlayMode = GamePlayMode::Normal;
};
PlayScreenStatics& Statics() { return GameStatics::Of<PlayScreenStatics>(); }

bool UnlockButtonsShown(TutorialStage stage) {
  return stage == TutorialStage::RefreshMachine || stage == TutorialStage::Done;
}
}  // namespace

PSGameManager* PSGameManager::Instance() { return Statics().instance.get(); }

GamePlayMode& PSGameManager::gamePlayMode() { return Statics().gamePlayMode; }

void PSGameManager::Awake() {
  Statics().instance = this;
  // A battle left by the back button never ended; this visit starts in normal mode.
  gamePlayMode() = GamePlayMode::Normal;
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RegisterNewCallback(BackKeyHandler::Of(this, &PSGameManager::ShowQuit));
  CreaturePorts& ports = engine().Service<CreaturePorts>();
  ports.flights.Attach(*this);
  ports.slots.Attach(*this);
  ports.claw.Attach(*this);
  engine().Service<PopupPorts>().mask.Attach(*this);
  // Start calls this again. Each call overwrites the targets, so running it twice does no harm.
  WireEffects();
}

void PSGameManager::OnDestroy() {
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RemoveCurrentCallback(BackKeyHandler::Of(this, &PSGameManager::ShowQuit));
  // Clears the entry just when it still points here; a newer play screen that has already run
  // Awake keeps its own.
  if (Statics().instance.get() == this) Statics().instance.reset();
  // Looks the services up with a null check instead of requiring them, since this also runs during
  // teardown.
  if (auto* ports = engine().FindService<CreaturePorts>()) {
    ports->flights.Detach(*this);
    ports->slots.Detach(*this);
    ports->claw.Detach(*this);
  }
  if (auto* ports = engine().FindService<PopupPorts>()) ports->mask.Detach(*this);
}

const CMPlayScreenConfiguration& PSGameManager::config() const {
  return playScreenConfig ? *playScreenConfig : MachineCatalog::playScreenConfiguration();
}

void PSGameManager::Start() {
  engine().Service<SoundManager>().PlayMusic(MachineCatalog::sounds().BGMusic, 1, 0, true);
  MessageBus::Instance(engine());
  // The configuration asset the catalog loaded from "PlayScreen Configs/PlayScreenConfig".
  if (!playScreenConfig) playScreenConfig = MachineCatalog::playScreenConfiguration();
  machine().SetConfiguration(*playScreenConfig);
  machine().InitLogic();
  machine().InitInput(kInputAngleThreshold, 0);
  WireEffects();
  // Without player data the slots stay as they are and no recovery loop starts, because both read
  // DataManager::Instance. The rider is still set up.
  const bool hasPlayer = DataManager::HasInstance();
  if (hasPlayer) RefreshFuzzlet();
  RefreshEquipedCharacter();
  isInited = true;
  if (hasPlayer) StartRoutine(RecoveryRoutine());
}

void PSGameManager::Update() {
  const float dt = time().deltaTime();
  // Taps are handled before the claw's update of the same frame.
  machine().ProcessWinInput(dt);
  machine().UpdateInGame(dt);
}

void PSGameManager::FixedUpdate() { machine().FixedUpdateInGame(time().fixedDeltaTime()); }

// --- Slots ---

bool PSGameManager::isClawBusy() { return !machine().allowHorizontalClawMoving(); }

FuzzletInGameController* PSGameManager::GetFuzzletAtIndex(int index) const {
  // Any index other than 0 and 1 gives the third slot, so callers that need a strict range check
  // it themselves, as CheckAndRecoverFuzzlet does.
  if (index == 0) return fuzzlet1.get();
  if (index == 1) return fuzzlet2.get();
  return fuzzlet3.get();
}

void PSGameManager::RefreshFuzzlet() {
  DataManager& data = DataManager::Instance();
  // A slot without a record counts as not locked and so shows no unlock button.
  auto locked = [&](size_t i) { return i < data.fuzzletDatas.size() && data.fuzzletDatas[i] && !data.fuzzletDatas[i]->isUnlocked; };
  const bool unlockStage = UnlockButtonsShown(data.tutorialStage);
  if (unlockFuzzlet1) unlockFuzzlet1->gameObject().SetActive(unlockStage && locked(0));
  if (unlockFuzzlet3) unlockFuzzlet3->gameObject().SetActive(unlockStage && locked(2));
  for (int i = 0; i < 3; ++i) {
    FuzzletInGameController* slot = GetFuzzletAtIndex(i);
    if (!slot) continue;
    std::shared_ptr<FuzzletData> record =
        static_cast<size_t>(i) < data.fuzzletDatas.size() ? data.fuzzletDatas[static_cast<size_t>(i)] : nullptr;
    // A slot is shown when its record exists, is unlocked and holds a creature; an unlocked but
    // empty slot stays hidden.
    if (record && record->isUnlocked && record->hasFuzzlet()) {
      slot->gameObject().SetActive(true);
      slot->SetData(record);
    } else {
      slot->gameObject().SetActive(false);
    }
  }
}

void PSGameManager::RefreshFuzzletAtIndex(int index) {
  FuzzletInGameController* slot = GetFuzzletAtIndex(index);
  // A visible slot plays its own hide and refresh. A hidden one has nothing to animate, so the
  // full refresh decides whether it should appear now.
  if (slot && slot->gameObject().activeInHierarchy()) {
    slot->HideThenRefresh();
  } else {
    RefreshFuzzlet();
  }
}

void PSGameManager::RefreshEquipedCharacter() {
  const int id = MachinePlayerData::EquippedCharacterId();
  const CharacterInfo* info = MachineCatalog::catalog().characterInfos.Find(id);
  // The old figure goes first and the handle is cleared, so the early return below leaves no rider
  // instead of the wrong one.
  if (equipedCharacter) Destroy(equipedCharacter.get());
  equipedCharacter.reset();
  Transform* holder = machine().characterPlaceHolder();
  // Set before the early return, so an id the catalog doesn't know also turns the cat flag off.
  machine().SetCharacterIsCat(info && id == CharacterInfos::CAT_ID);
  if (!info || !holder) {
    // The warning is kept for a run with player data; without it a missing character is expected.
    if (!info && DataManager::HasInstance()) Log::Warning("play screen: no character with id {} in the catalog", id);
    return;
  }
  GameObject* figure = engine().CreateGameObject(fmt::format("Character {}", id), holder);
  // A neutral local pose puts the figure exactly on the holder, whose own transform then moves it.
  figure->transform().SetLocalPosition({0, 0, 0});
  figure->transform().SetLocalScale({1, 1, 1});
  figure->transform().SetLocalRotation(0);
  // The figure's picture is drawn at rider size on a child; the rider itself keeps scale one.
  GameObject* picture = engine().CreateGameObject("Art", &figure->transform());
  picture->transform().SetLocalScale({kRiderScale, kRiderScale, 1});
  picture->AddComponent<SpriteRenderer>(info->figure)->SetSortingOrder(kRiderOrder);
  equipedCharacter = figure;
}

void PSGameManager::CheckAndRecoverFuzzlet(int index) {
  DataManager& data = DataManager::Instance();
  if (index < 0 || static_cast<size_t>(index) >= data.fuzzletDatas.size()) return;
  std::shared_ptr<FuzzletData> record = data.fuzzletDatas[static_cast<size_t>(index)];
  // Nothing to recover in an empty slot or for a creature that isn't defeated.
  if (!record || !record->hasFuzzlet() || !record->isDefeated) return;
  const DateTime recovered = record->defeatTime.AddSeconds(config().defeatedFuzzletRecoverTime);
  // The comparison is strict: with a recovery time of 60 seconds, a creature defeated at 12:00:00
  // is still defeated at 12:01:00 exactly and recovers at the first check after it.
  if (!(DataManager::Context().Now() > recovered)) return;
  record->isDefeated = false;
  // The record is shared with the player data, so the flag is already cleared there. A hidden slot
  // needs no redraw and reads the record when RefreshFuzzlet shows it.
  if (FuzzletInGameController* slot = GetFuzzletAtIndex(index); slot && slot->gameObject().activeSelf())
    slot->SetData(record);
}

Routine PSGameManager::RecoveryRoutine() {
  for (;;) {
    // The check comes before the wait, so creatures that recovered while the game was closed are
    // restored on entry. Later recoveries can show up to one interval late.
    for (int i = 0; i < 3; ++i) CheckAndRecoverFuzzlet(i);
    co_await Wait(kRecoveryCheckSeconds);
  }
}

void PSGameManager::ShowQuit() {
  PopupNoticeController* notice = PopupNoticeController::instance(engine());
  if (!notice) {
    Log::Warning("play screen: no notice dialog for the quit question");
    return;
  }
  // The button's callback captures the engine and not this component, so it doesn't depend on the
  // play screen still existing when it is pressed.
  Engine* e = &engine();
  notice->Show("Warning", "Do you want to quit the game?", "Okay", "Cancel", [e] { e->RequestQuit(); });
}

// --- Reward effects ---

void PSGameManager::WireEffects() {
  if (!effects) return;
  RewardEffects::Targets& t = effects->targets;
  // Without a UI controller the icon, bag and canvas targets keep what they had; the slots below
  // are set in either case.
  if (PlayScreenMainUIController* ui = uiController.get()) {
    t.iconGold = ui->iconGold;
    t.iconDiamond = ui->iconDiamond;
    t.btnBag = ui->btnBag ? &ui->btnBag->gameObject() : nullptr;
    t.btnFuzzletBag = ui->btnFuzzletBag ? &ui->btnFuzzletBag->gameObject() : nullptr;
    t.overUICanvas = ui->overUICanvas;
  }
  for (int i = 0; i < 3; ++i) {
    FuzzletInGameController* slot = GetFuzzletAtIndex(i);
    t.slots[static_cast<size_t>(i)] = slot ? &slot->gameObject() : nullptr;
  }
  // The callback is stored in the effects, which may outlive this component, so it holds a handle
  // it can test and not a bare pointer.
  Handle<PSGameManager> self(this);
  t.playLevelUp = [self](int index, RewardEffects::Callback done) {
    FuzzletInGameController* slot = self ? self->GetFuzzletAtIndex(index) : nullptr;
    if (slot && slot->gameObject().activeInHierarchy()) {
      slot->PlayEffectIncreaseLevel(std::move(done));
    } else if (done) {
      // With no visible slot to animate, done runs at once, so whatever waits for the level-up
      // goes on.
      done();
    }
  };
}

namespace {
// The effects, or a warning once per call when the scene has none.
RewardEffects* Effects(const Handle<RewardEffects>& fx, const char* what) {
  // A null result makes the caller skip the effect, and its onFinished is then not called.
  if (!fx) Log::Warning("play screen: no reward effects for {}", what);
  return fx.get();
}
}  // namespace

void PSGameManager::ShowEffectGoldFlying(int quantity, Vec3 from, Callback onFinished) {
  ShowEffectItemFlying(quantity, ItemType::Gold, from, std::move(onFinished));
}
void PSGameManager::ShowEffectGemFlying2(int quantity, Vec3 from, Callback onFinished) {
  ShowEffectItemFlying(quantity, ItemType::Diamond, from, std::move(onFinished));
}
void PSGameManager::ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "an item flight")) fx->ShowEffectItemFlying(quantity, itemType, from, std::move(onFinished));
}
// Can be awaited until the effects' own routine ends; without effects it completes at once.
Routine PSGameManager::ShowEffectItemFlyingRoutine(int quantity, ItemType itemType, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "an item flight"))
    co_await fx->ShowEffectItemFlyingRoutine(quantity, itemType, from, std::move(onFinished));
}
void PSGameManager::ShowEffectGemFlying(int quantity, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "a gem flight")) fx->ShowEffectGemFlying(quantity, from, std::move(onFinished));
}
void PSGameManager::ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "a stone flight"))
    fx->ShowEffectStoneFlying(quantity, std::move(stoneIcon), from, std::move(onFinished));
}
void PSGameManager::ShowEffectCarrotFlying(Vec3 from, int fuzzletIndex, Callback onFinished, bool isMaxLevel) {
  if (RewardEffects* fx = Effects(effects, "a carrot flight"))
    fx->ShowEffectCarrotFlying(from, fuzzletIndex, std::move(onFinished), isMaxLevel);
}
void PSGameManager::ShowEffectFuzzletExpFlying(const FuzzletInfo* info, Vec3 from, int fuzzletIndex, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "an experience flight"))
    fx->ShowEffectFuzzletExpFlying(info, from, fuzzletIndex, std::move(onFinished));
}
void PSGameManager::ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* info, Vec3 from, Callback onFinished) {
  if (RewardEffects* fx = Effects(effects, "a creature flight")) fx->ShowEffectFuzzletFlyToClawBag(info, from, std::move(onFinished));
}
void PSGameManager::ShowTextEffect(std::string text1, std::string text2, Vec3 position) {
  if (RewardEffects* fx = Effects(effects, "a floating text")) fx->ShowTextEffect(std::move(text1), std::move(text2), position);
}
void PSGameManager::ShowBlockInteractionMask() {
  // The mask calls do nothing without effects and, unlike the flights, log no warning.
  if (effects) effects->ShowBlockInteractionMask();
}
void PSGameManager::HideBlockInteractionMask() {
  if (effects) effects->HideBlockInteractionMask();
}

bool PSGameManager::isMaskShown() const { return effects && effects->isBlockingInteraction(); }

}  // namespace fz
