/*
 * Runs the machine as a set of routines and message handlers that share two gates, canMoveClaw and
 * allowHorizontalClawMoving. A grab closes the gates step by step as its bus messages arrive and
 * reopens them in FinishGrabing; a refill waits for both, closes them in Lock and reopens them in
 * C_AfterLayout once the new prizes have settled. Prizes come from the pools into activeModelList
 * and go back through RemoveClampedModel or RemoveAllModel, and SaveOldData records that list
 * outside battle mode. Init has to come first, because it creates the pools.
 */
#include "game/machine/PSGameLogicHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/MessageBus.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/core/DataMessage.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/InputInfo.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachineLayout.h"
#include "game/machine/MachinePlayerData.h"
#include "game/machine/ModelPools.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/RefillPlan.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

PSGameLogicHandler::PSGameLogicHandler() = default;
PSGameLogicHandler::~PSGameLogicHandler() = default;

namespace {
// The machine's shuffle generator, one for the run, as a fresh process starts it.
struct ShuffleGenerator {
  Random generator;
};
}  // namespace

Random& PSGameLogicHandler::rng() { return GameStatics::Of<ShuffleGenerator>().generator; }

void PSGameLogicHandler::SetConfig(const CMPlayScreenConfiguration& c) {
  config = c;
  // The pools receive the address of this object's own config, not of the argument. Before Init
  // there are no pools yet, and Init passes the same address on.
  if (pools_) pools_->SetConfig(&config);
}

float PSGameLogicHandler::deadLineY() const { return tfDeadLine ? tfDeadLine->transform().position().y : 0; }

void PSGameLogicHandler::Init() {
  activeModelList.clear();
  // The pools must exist before LoadOldModel below, since GetModelFromFactory returns null without
  // them and no saved prize would come back.
  if (!pools_) pools_ = std::make_unique<ModelPools>(engine(), tfInactiveHolder ? &tfInactiveHolder->transform() : nullptr);
  pools_->SetConfig(&config);
  // The usable width is the distance between the walls less one unit: walls at x -3 and 3 give 5.
  // With a wall missing, boxWidth keeps its earlier value.
  if (tfLeftBox && tfRightBox)
    boxWidth = Vec3::Distance(tfRightBox->transform().position(), tfLeftBox->transform().position()) - 1.0f;
  Register();
  if (clawCon) clawCon->Init(20);
  LoadOldModel();
  if (clawCon) {
    clawCon->Reset(deadLineY());
    clawCon->SetSimulatePhysics(true);
  }
  allowHorizontalClawMoving = true;
  canMoveClaw = true;
  inited_ = true;
}

void PSGameLogicHandler::Register() {
  // Calling Init again must not add the handlers twice, or one message would start two grabs.
  if (!subscriptions_.empty()) return;
  using H = PSGameLogicHandler;
  subscriptions_.Add(MessageType::MoveClaw, MessageHandler::Of<&H::onMsgClawMoved>(this));
  subscriptions_.Add(MessageType::TriggerClaw, MessageHandler::Of<&H::onMsgClawTriggered>(this));
  subscriptions_.Add(MessageType::AnchorClaw, MessageHandler::Of<&H::onMsgClawAnchored>(this));
  subscriptions_.Add(MessageType::StartClawDrag, MessageHandler::Of<&H::onMsgStartClawDragging>(this));
  subscriptions_.Add(MessageType::FinishClawDrag, MessageHandler::Of<&H::onMsgFinishClawDragging>(this));
}

void PSGameLogicHandler::Unregister() { subscriptions_.Clear(); }

void PSGameLogicHandler::OnDestroy() { Unregister(); }

void PSGameLogicHandler::OnApplicationPause(bool paused) {
  // Coming back to the foreground passes false and saves nothing.
  if (!paused || !inited_) return;
  SaveOldData();
  MachinePlayerData::Save();
}

void PSGameLogicHandler::OnApplicationQuit() {
  if (!inited_) return;
  SaveOldData();
  MachinePlayerData::Save();
}

// --- Restore and save ---

void PSGameLogicHandler::LoadOldModel() {
  DataManager* data = MachinePlayerData::Data();
  if (!data || data->gamePlayItems.empty()) return;
  std::vector<PersistentModelData> saved(data->gamePlayItems.begin(), data->gamePlayItems.end());
  LoadOldModels(saved);
}

void PSGameLogicHandler::LoadOldModels(const std::vector<PersistentModelData>& persistentModelsList) {
  if (persistentModelsList.empty()) return;
  activeModelList.clear();
  int moved = 0;
  // Each entry is a copy, so moving it inside the walls doesn't alter the caller's list.
  for (PersistentModelData entry : persistentModelsList) {
    Vec3 inside = InsideMachine(entry.position);
    if (inside != entry.position) ++moved;
    entry.position = inside;
    // A kind the pools can't supply gives null and is left out of the list, so the next save no
    // longer contains it.
    if (ClampedModel* m = GetModelByPersistentModelData(entry, true)) activeModelList.emplace_back(m);
  }
  if (moved > 0) Log::Warning("gamePlayItems: {} saved prizes lay outside this machine and are put back inside", moved);
}

// The prize's centre between the walls and above the floor; physics sorts out the rest.
Vec3 PSGameLogicHandler::InsideMachine(Vec3 p) const {
  if (tfLeftBox && tfRightBox) {
    float left = tfLeftBox->transform().position().x;
    float right = tfRightBox->transform().position().x;
    // std::clamp needs its lower bound not above the upper one, hence the check. With walls at -3
    // and 3, a saved x of 5 becomes 3.
    if (left < right) p.x = std::clamp(p.x, left, right);
  }
  if (grassCollider) {
    Rect floor = grassCollider->bounds();
    // The floor's top edge is y plus height: a floor at y -5 with height 1 lifts a prize saved at
    // -7 to -4.
    p.y = std::max(p.y, floor.y + floor.h);
  }
  return p;
}

void PSGameLogicHandler::SaveOldData() {
  // In battle the machine holds the battle's stones, so the list saved last in normal mode stays
  // untouched for the next start.
  if (PSGameManager::gamePlayMode() == GamePlayMode::Battle) return;
  DataManager* data = MachinePlayerData::Data();
  if (!data) return;
  std::vector<PersistentModelData> prizes;
  for (const Handle<ClampedModel>& m : activeModelList) {
    if (!m) continue;
    const Transform& t = m->transform();
    prizes.emplace_back(m->modelType, t.position(), t.eulerAngles());
  }
  data->SaveActiveModelList(std::move(prizes));
}

// --- Pools ---

ClampedModel* PSGameLogicHandler::GetModelFromFactory(ModelType modelType, Vec3 startPos, Vec3 startRot,
                                                      Transform* parent, bool isActive) {
  return pools_ ? pools_->Take(modelType, startPos, startRot, parent, isActive) : nullptr;
}

ClampedModel* PSGameLogicHandler::GetModelByPersistentModelData(const PersistentModelData& dat, bool isActive) {
  Transform* holder = tfInactiveHolder ? &tfInactiveHolder->transform() : nullptr;
  return GetModelFromFactory(dat.modelType, dat.position, dat.rotation, holder, isActive);
}

void PSGameLogicHandler::RemoveClampedModel(std::vector<Handle<ClampedModel>> clampedModels) {
  // The argument is a copy, so the loop isn't disturbed when a caller hands in a list that changes
  // here. Dead handles in it are skipped.
  for (const Handle<ClampedModel>& m : clampedModels) {
    if (!m) continue;
    // Dead handles in activeModelList are swept out along with the prize itself.
    std::erase_if(activeModelList, [&](const Handle<ClampedModel>& a) { return !a || a.get() == m.get(); });
    pools_->GiveBack(*m);
  }
  // The claw lets go of its whole list even when the argument was empty, so it keeps no handle to
  // a prize that is back in its pool.
  if (clawCon) clawCon->clampedModelList.clear();
}

void PSGameLogicHandler::RemoveAllModel() {
  for (const Handle<ClampedModel>& m : activeModelList)
    if (m) pools_->GiveBack(*m);
  activeModelList.clear();
  if (clawCon) clawCon->clampedModelList.clear();
}

bool PSGameLogicHandler::CheckClampedEgg() const { return clawCon && !clawCon->ClampedEggList.empty(); }

// --- Refills ---

void PSGameLogicHandler::Lock() {
  // Closes both gates, the HUD and the claw's physics together. C_AfterLayout opens them again, so
  // a path that locks has to end in a layout.
  if (setInteractable) setInteractable(false);
  if (clawCon) clawCon->SetSimulatePhysics(false);
  allowHorizontalClawMoving = false;
  canMoveClaw = false;
}

void PSGameLogicHandler::RefreshMachine() {
  // Swapped limits in the configuration are put in order first. Range leaves out its upper end, so
  // limits 10 and 20 become Range(10, 21) and can yield 20.
  int lo = std::min(config.minTotalAmount, config.maxTotalAmount);
  int hi = std::max(config.minTotalAmount, config.maxTotalAmount);
  StartRoutine(GenerateModels(engine().random().Range(lo, hi + 1)));
}

Routine PSGameLogicHandler::WaitForClaw() {
  // Anchoring the claw closes allowHorizontalClawMoving and the end of the drag closes
  // canMoveClaw, so a grab in either phase holds the refill back until FinishGrabing.
  co_await WaitUntil([this] { return canMoveClaw; });
  co_await WaitUntil([this] { return allowHorizontalClawMoving; });
}

Routine PSGameLogicHandler::EmptyMachine() {
  Lock();
  // With the floor collider off the old prizes drop out of sight. It has to be on again before new
  // prizes are laid out, or they would fall through too.
  if (grassCollider) grassCollider->SetEnabled(false);
  // An empty machine skips the wait, as nothing has to fall.
  if (!activeModelList.empty()) co_await Wait(EMPTYING_TIME);
  if (grassCollider) grassCollider->SetEnabled(true);
  RemoveAllModel();
}

Routine PSGameLogicHandler::GenerateModels(int targetAmount) {
  // Raised before the first wait, so refilling() is already true while the refill queues for the
  // claw.
  ++refillsWaiting_;
  co_await WaitForClaw();
  if (PSGameManager::gamePlayMode() == GamePlayMode::Battle) {
    // A battle began meanwhile: this refill is for the normal machine, after the battle.
    --refillsWaiting_;
    // One amount is kept: a later refill put off in the same battle replaces the earlier one.
    deferredRefill_ = targetAmount;
    co_return;
  }
  co_await EmptyMachine();
  // No wait lies between this and the layout below, which raises layoutsSettling_, so other
  // routines never see refilling() drop to false halfway.
  --refillsWaiting_;
  std::vector<ModelType> kinds =
      RefillPlan::Kinds(config, targetAmount, static_cast<int>(activeModelList.size()), engine().random());
  Shuffle(kinds);
  GenerateModels(kinds, nullptr);
  if (refreshAnimOfResetMachine) refreshAnimOfResetMachine();
}

Routine PSGameLogicHandler::GenerateStoneForBattleRoutine(std::vector<StoneType> types) {
  // Kept for BattlePayout, which orders the next battle fill with the same types once the machine
  // is empty.
  stoneTypesCounterEnemy = types;
  ++refillsWaiting_;
  co_await WaitForClaw();
  if (PSGameManager::gamePlayMode() != GamePlayMode::Battle) {
    --refillsWaiting_;
    co_return;
  }
  co_await EmptyMachine();
  --refillsWaiting_;
  const std::vector<StoneInfo>& stones = MachineCatalog::catalog().stoneInfos;
  Random& random = engine().random();
  std::vector<ModelType> kinds;
  for (int i = 0; i < BATTLE_RANDOM_STONES; ++i) {
    // An empty stone catalog falls back to the element table, with indices 0 to 15.
    StoneType t = stones.empty() ? kAllElements[static_cast<size_t>(random.Range(0, 16))]
                                 : stones[static_cast<size_t>(random.Range(0, static_cast<int>(stones.size())))].type;
    kinds.push_back(ModelTypeOfStone(t));
  }
  // Without enemy types the last six are drawn like the first thirteen.
  for (int i = 0; i < BATTLE_ENEMY_STONES; ++i) {
    StoneType t = types.empty() ? kAllElements[static_cast<size_t>(random.Range(0, 16))]
                                : types[static_cast<size_t>(random.Range(0, static_cast<int>(types.size())))];
    kinds.push_back(ModelTypeOfStone(t));
  }
  // Mixes the enemy-type stones among the others; unshuffled, they would take the last six of the
  // nineteen places.
  Shuffle(kinds);
  GenerateModels(kinds, nullptr);
}

void PSGameLogicHandler::RunDeferredRefill() {
  // The amount is cleared as it is read, so a second call starts nothing.
  const int target = std::exchange(deferredRefill_, 0);
  if (target > 0) StartRoutine(GenerateModels(target));
}

void PSGameLogicHandler::GenerateModels(const std::vector<ModelType>& modelTypes, std::function<void()> onFinished) {
  // Paired with the decrement in C_AfterLayout. A counter rather than a flag keeps refilling()
  // true until the last of several overlapping layouts has settled.
  ++layoutsSettling_;
  Lock();
  float left = tfLeftBox ? tfLeftBox->transform().position().x : 0;
  // Places and kinds are matched by index, one place for each kind.
  auto places = MachineLayout::Place(static_cast<int>(modelTypes.size()), left, boxWidth, config.modelGenPosition.y,
                                     engine().random());
  for (size_t i = 0; i < modelTypes.size(); ++i) {
    ClampedModel* m = GetModelFromFactory(modelTypes[i], places[i].position, {0, 0, places[i].rotation});
    if (m) activeModelList.emplace_back(m);
  }
  StartRoutine(C_AfterLayout(std::move(onFinished)));
}

// Reopens what Lock closed after two seconds of settling. onFinished comes last, so a callback
// finds the gates open and may start the next step at once.
Routine PSGameLogicHandler::C_AfterLayout(std::function<void()> onFinished) {
  co_await Wait(SETTLE_TIME);
  allowHorizontalClawMoving = true;
  canMoveClaw = true;
  --layoutsSettling_;
  if (clawCon) clawCon->SetSimulatePhysics(true);
  if (setInteractable) setInteractable(true);
  if (onFinished) onFinished();
}

void PSGameLogicHandler::GenerateEggIfNeeded(int targetAmount) {
  if (!activeModelList.empty()) return;
  static constexpr ModelType kEggs[] = {ModelType::MEgg, ModelType::MEgg1, ModelType::MEgg2, ModelType::MEgg3,
                                        ModelType::MEgg4};
  std::vector<ModelType> kinds;
  // Range stops before 5, so the index runs from 0 to 4 over the five egg kinds. An amount of zero
  // or less adds no egg, but the layout still locks the machine while it settles.
  for (int i = 0; i < targetAmount; ++i) kinds.push_back(kEggs[engine().random().Range(0, 5)]);
  GenerateModels(kinds, nullptr);
}

void PSGameLogicHandler::GenerateCarrot(int targetAmount) {
  if (!activeModelList.empty()) return;
  // A negative amount becomes zero first; cast to size_t as it is, it would ask for an enormous
  // vector.
  GenerateModels(std::vector<ModelType>(static_cast<size_t>(std::max(targetAmount, 0)), ModelType::MCarrot), nullptr);
}

void PSGameLogicHandler::GenerateStoneAndCoinIfNeeded() {
  if (!activeModelList.empty()) return;
  std::vector<ModelType> kinds;
  DataManager* data = MachinePlayerData::Data();
  const FuzzletInfo* owned = nullptr;
  // Takes the first slot that holds a creature with a known info; the assignment inside the
  // condition keeps that info for the steps below.
  if (data)
    for (const auto& slot : data->fuzzletDatas)
      if (slot && slot->hasFuzzlet() && (owned = slot->info())) break;
  const FuzzletInfo* next = nullptr;
  if (owned)
    for (const FuzzletInfo* form : owned->nextEvolutionForms)
      if (form && !form->stones.empty()) {
        next = form;
        break;
      }
  // Gives two stones fewer than the evolution needs, cycling through the form's stones: a need of
  // 5 with stones A and B yields A, B, A. A need of 2 or less yields none, and the two fixed
  // stones below still go in.
  if (next)
    for (int i = 0; i < owned->evolveStoneNeeded - 2; ++i)
      kinds.push_back(ModelTypeOfStone(next->stones[static_cast<size_t>(i) % next->stones.size()]));
  kinds.push_back(ModelType::MStone4);
  kinds.push_back(ModelType::MStone3);
  Shuffle(kinds);
  GenerateModels(kinds, nullptr);
}

// --- Per frame ---

void PSGameLogicHandler::UpdateInGame(float dt) {
  if (canMoveClaw && clawCon) clawCon->UpdateInGame(dt);
}

void PSGameLogicHandler::FixedUpdateInGame(float fixedTime) {
  // Not gated by canMoveClaw, unlike the frame update: the physics step also runs while the
  // machine is locked.
  if (clawCon) clawCon->FixedUpdateInGame(fixedTime);
}

// --- The grab ---

float PSGameLogicHandler::DragSpeed() const {
  float speed = config.clawDragSpeed;
  return MachinePlayerData::IsBoostActive(BoostType::Speed) ? speed * 2 : speed;
}

void PSGameLogicHandler::onMsgClawMoved(IMessage& msg) {
  if (msg.MsgType() != MessageType::MoveClaw || !clawCon) return;
  auto* info = DataMessage<InputInfo>::From(msg);
  // A message without the expected payload counts as None, the same as a tap.
  Orientation orient = info ? info->PayloadData().orient : Orientation::None;
  // The claw is stopped just while it moves sideways; a tap during the descent or the rise must
  // not break off the grab.
  if (InputInfo::GetCMDByInputOrientation(orient) == ClawMoveDirection::Undirected &&
      clawCon->CurrentMovementState == ClawMovementState::NonVertical) {
    clawCon->Move(ClawMoveDirection::Undirected, 0);
    clawCon->DoMove = false;
  }
}

void PSGameLogicHandler::onMsgClawAnchored(IMessage& msg) {
  if (msg.MsgType() != MessageType::AnchorClaw || !clawCon) return;
  // From here a refill has to wait; the gate opens again in FinishGrabing.
  allowHorizontalClawMoving = false;
  float speed = config.clawDragSpeed;
  if (MachinePlayerData::IsBoostActive(BoostType::Speed)) {
    if (clawCon->boxChatController) clawCon->boxChatController->Show(config.boxChatConfig.speedUp);
    speed *= 2;
  }
  clawCon->Anchor(speed, deadLineY());
}

void PSGameLogicHandler::onMsgClawTriggered(IMessage& msg) {
  if (msg.MsgType() != MessageType::TriggerClaw || !clawCon) return;
  // A trigger counts once the claw is on its vertical way; one that arrives during sideways
  // movement is ignored.
  if (clawCon->CurrentMovementState == ClawMovementState::NonVertical) return;
  clawCon->Clamp(DragSpeed(), config.clawDelayTime);
}

void PSGameLogicHandler::onMsgStartClawDragging(IMessage& msg) {
  if (msg.MsgType() != MessageType::StartClawDrag) return;
  CheckClampedEgg();
}

void PSGameLogicHandler::onMsgFinishClawDragging(IMessage& msg) {
  if (msg.MsgType() != MessageType::FinishClawDrag) return;
  // Stops the claw's frame updates and keeps refills out while the payout runs.
  canMoveClaw = false;
  StartRoutine(CongratsAndReward());
}

Routine PSGameLogicHandler::CongratsAndReward() {
  if (!clawCon) co_return;
  clawCon->ResetAnim();
  co_await WaitWhile([this] { return clawCon && clawCon->isDroppingItem; });
  // The claw may have been destroyed during the wait, which also ends when the handle goes dead.
  if (!clawCon) co_return;
  // A copy is needed because RemoveClampedModel empties the claw's own list. Dead handles are
  // dropped next, so lastWonCount_ counts prizes that still exist.
  std::vector<Handle<ClampedModel>> won = clawCon->clampedModelList;
  std::erase_if(won, [](const Handle<ClampedModel>& m) { return !m; });
  ++grabsFinished_;
  lastWonCount_ = static_cast<int>(won.size());
  if (PSGameManager::gamePlayMode() == GamePlayMode::Battle) {
    co_await BattlePayout(std::move(won));
    co_return;
  }
  // The payout gets the prizes before they go back to their pools, so it can still read their kind
  // and position.
  if (payNormalGrab) co_await payNormalGrab(won);
  RemoveClampedModel(won);
  FinishGrabing();
  // Saved after the removal, so prizes already paid out don't reappear in the machine at the next
  // start.
  SaveOldData();
  MachinePlayerData::Save();
}

Routine PSGameLogicHandler::BattlePayout(std::vector<Handle<ClampedModel>> won) {
  // Only stones attack; anything else the claw brought up is given back with them.
  std::vector<StoneType> stones;
  std::vector<Vec3> from;
  for (const Handle<ClampedModel>& m : won) {
    if (!m || !IsStoneModel(m->modelType)) continue;
    // Effects, types and positions are taken now, because RemoveClampedModel below returns the
    // prizes to their pools.
    pools().TakeEffect(*m, m->transform().position(), tfInactiveHolder ? &tfInactiveHolder->transform() : nullptr);
    stones.push_back(StoneTypeOfModel(m->modelType));
    from.push_back(m->transform().position());
  }
  RemoveClampedModel(won);
  FinishGrabing();
  // FinishGrabing has just switched the HUD on; it goes off again for the length of the battle's
  // turn.
  if (setInteractable) setInteractable(false);
  if (payBattleGrab) co_await payBattleGrab(stones, from);
  if (setInteractable) setInteractable(true);
  // The mode is read again because the turn may have ended the battle. Without a battleGoesOn
  // callback, battle mode alone decides.
  const bool goesOn = PSGameManager::gamePlayMode() == GamePlayMode::Battle && (!battleGoesOn || battleGoesOn());
  if (goesOn && activeModelList.empty()) StartRoutine(GenerateStoneForBattleRoutine(stoneTypesCounterEnemy));
}

void PSGameLogicHandler::FinishGrabing() {
  if (setInteractable) setInteractable(true);
  if (refreshAnimOfResetMachine) refreshAnimOfResetMachine();
  if (refreshBagStoneIndicator) refreshBagStoneIndicator();
  if (clawCon) {
    clawCon->Reset(deadLineY());
    clawCon->SetSimulatePhysics(true);
  }
  // Opening the gates is what releases a refill waiting in WaitForClaw.
  allowHorizontalClawMoving = true;
  canMoveClaw = true;
}

}  // namespace fz
