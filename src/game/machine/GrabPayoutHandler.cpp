/*
 * Turns the claw's bus messages into a descent, a clamp and finally a payout. The arrival message
 * starts CongratsAndReward, which takes the prizes from the machine, hands them one by one to
 * PayPrize and suspends on a shared flag that the matching Pay method sets. Player data is changed
 * first and the flying effects only show it, so a missing effect port loses no reward. The
 * payingOut_ flag covers the whole routine, and FinishGrabing gives back the controls that were
 * locked on the way.
 */
#include "game/machine/GrabPayoutHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/core/MessageBus.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletContainerController.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/machine/BoxChatController.h"
#include "game/machine/GrabPayoutRules.h"

namespace fz {

namespace {
CreaturePorts* PortsOf(Engine& engine) { return engine.FindService<CreaturePorts>(); }

// Takes the engine rather than the handler, so a flight's callback can hold it without keeping a
// pointer to this component. The ports are looked up again when the flight lands.
void RefreshTopBar(Engine& engine) {
  if (auto* p = PortsOf(engine); p && p->refreshTopBar) p->refreshTopBar(true);
}

// The static empty string gives the returned reference something lasting to point at when the list
// is empty. Otherwise the index relies on Range leaving out its upper bound: three lines draw 0, 1
// or 2.
const std::string& DrawLine(const std::vector<std::string>& lines, Random& random) {
  static const std::string none;
  if (lines.empty()) return none;
  return lines[static_cast<size_t>(random.Range(0, static_cast<int>(lines.size())))];
}

// Paired by index with kHandlers below: a message added, removed or moved here needs the same
// change there, or it reaches the wrong handler.
constexpr MessageType kHandled[] = {MessageType::MoveClaw, MessageType::TriggerClaw, MessageType::AnchorClaw,
                                    MessageType::StartClawDrag, MessageType::FinishClawDrag};
using Handler = void (GrabPayoutHandler::*)(IMessage&);
constexpr Handler kHandlers[] = {&GrabPayoutHandler::onMsgClawMoved, &GrabPayoutHandler::onMsgClawTriggered,
                                 &GrabPayoutHandler::onMsgClawAnchored, &GrabPayoutHandler::onMsgStartClawDragging,
                                 &GrabPayoutHandler::onMsgFinishClawDragging};
}  // namespace

void GrabPayoutHandler::Register() {
  for (size_t i = 0; i < std::size(kHandled); ++i)
    MessageBus::Register(kHandled[i], MessageHandler::Of(this, kHandlers[i]));
}

// Rebuilds the same message and handler pairs that Register passed, so both loops must keep using
// the same two tables.
void GrabPayoutHandler::Unregister() {
  for (size_t i = 0; i < std::size(kHandled); ++i)
    MessageBus::Unregister(kHandled[i], MessageHandler::Of(this, kHandlers[i]));
}

void GrabPayoutHandler::OnDestroy() { Unregister(); }

const CMPlayScreenConfiguration& GrabPayoutHandler::config() const {
  return DataManager::Context().Catalog().playScreenConfiguration;
}

// A boost counts only if the battle data has an entry for it and that entry is still available; no
// entry means inactive.
bool GrabPayoutHandler::BoostActive(BoostType type) const {
  const BoostUsedData* boost = DataManager::Instance().battleData->FindBoostUsedData(type);
  return boost && boost->IsAvailable();
}

void GrabPayoutHandler::onMsgClawMoved(IMessage& msg) {
  if (msg.MsgType() != MessageType::MoveClaw || !machine) return;
  // Only an undirected tap on a resting claw acts here; swipes, and taps while the claw is
  // travelling, fall through without effect.
  if (machine->IsUndirectedTap(msg) && machine->IsClawAtRest()) machine->StopClawAtRest();
}

void GrabPayoutHandler::onMsgClawAnchored(IMessage& msg) {
  if (msg.MsgType() != MessageType::AnchorClaw || !machine) return;
  // Sideways movement stays locked from here until FinishGrabing allows it again after the payout.
  machine->SetAllowHorizontalClawMoving(false);
  bool fast = BoostActive(BoostType::Speed);
  if (fast) machine->ShowClawBubble(config().boxChatConfig.speedUp);
  machine->ClawAnchor(GrabPayoutRules::ClawSpeed(config().clawDragSpeed, fast));
}

void GrabPayoutHandler::onMsgClawTriggered(IMessage& msg) {
  // A contact reported while the claw rests is ignored, so the claw closes only during a grab. The
  // clamp uses the same boosted speed rule as the descent: a drag speed of 3 becomes 6 while the
  // Speed boost runs.
  if (msg.MsgType() != MessageType::TriggerClaw || !machine || machine->IsClawAtRest()) return;
  machine->ClawClamp(GrabPayoutRules::ClawSpeed(config().clawDragSpeed, BoostActive(BoostType::Speed)),
                     config().clawDelayTime);
}

void GrabPayoutHandler::onMsgStartClawDragging(IMessage&) {}

void GrabPayoutHandler::onMsgFinishClawDragging(IMessage& msg) {
  if (msg.MsgType() != MessageType::FinishClawDrag || !machine) return;
  // Locked before the payingOut_ check, so even a repeated arrival leaves the claw locked until
  // the running payout ends.
  machine->SetCanMoveClaw(false);
  // One arrival pays once: a repeated message while paying would pay the same prizes twice.
  if (payingOut_) return;
  StartRoutine(CongratsAndReward());
}

Routine GrabPayoutHandler::CongratsAndReward() {
  payingOut_ = true;
  GrabMachine* m = machine;
  m->ClawResetAnim();
  // The clamped list is read only after the claw has stopped dropping items, so a prize lost on
  // the way up is not taken from a list read too early.
  co_await WaitWhile([m] { return m->IsClawDroppingItem(); });
  std::vector<GrabbedPrize> prizes = m->ClampedModels();
  // Eggs go last because their popup holds up the payout. The partition is stable, so egg, coin,
  // gem becomes coin, gem, egg.
  std::stable_partition(prizes.begin(), prizes.end(), [](const GrabbedPrize& p) { return !IsEggModel(p.modelType); });
  for (const GrabbedPrize& p : prizes)
    if (p.object) p.object->SetActive(false);

  // Read once for the whole grab: a boost that runs out between two prizes still counts for the
  // later ones.
  bool boostActive = BoostActive(BoostType::DoubleDamage);
  const BattleInfo& battle = DataManager::Context().Catalog().battleInfo;
  if (m->IsBattleMode()) {
    // The battle's attack comes with the battle; a grab in it pays nothing and saves nothing.
    Log::Warning("a battle grab is not paid here");
    // The early exit must still remove the prizes, unlock the controls and clear payingOut_, or
    // the next arrival would be ignored.
    m->RemoveClampedModel(prizes);
    FinishGrabing();
    payingOut_ = false;
    co_return;
  }
  for (const GrabbedPrize& prize : prizes) {
    // Each prize gets a new flag, and the callbacks hold their own shared reference to it. A
    // carrot flight landing late therefore writes to the old flag, not to the one the next prize
    // waits on.
    current_ = std::make_shared<bool>(false);
    Flag finished = current_;
    PayPrize(prize, finished, boostActive, battle);
    co_await WaitUntil([finished] { return *finished; });
  }
  // With no current flag, isRewardEffectFinished reports false between payouts.
  current_.reset();
  m->RemoveClampedModel(prizes);
  FinishGrabing();
  // The machine is recorded after the paid prizes have been removed and before the player data is
  // saved. payingOut_ falls only after both, so no second payout can start in between.
  m->SaveOldData();
  DataManager::Save();
  payingOut_ = false;
}

void GrabPayoutHandler::PayPrize(const GrabbedPrize& prize, const Flag& finished, bool boostActive,
                                 const BattleInfo& battle) {
  // Eggs get no won effect, since the catch popup presents them.
  if (!IsEggModel(prize.modelType)) machine->ShowWonEffect(prize);
  Random& random = DataManager::Context().Rng();
  switch (prize.modelType) {
    case ModelType::MCoin:
      PayCoin(prize, finished, GrabPayoutRules::DrawDouble(boostActive, battle.doubleDamageCoinRate, random));
      return;
    case ModelType::MGem:
      PayGem(prize, finished, GrabPayoutRules::DrawDouble(boostActive, battle.doubleDamageGemRate, random));
      return;
    case ModelType::MCarrot:
      PayCarrot(prize, finished);
      return;
    default:
      break;
  }
  if (IsStoneModel(prize.modelType)) {
    PayStone(prize, finished, GrabPayoutRules::DrawDouble(boostActive, battle.doubleDamageStoneRate, random));
  } else if (IsEggModel(prize.modelType)) {
    // Each branch must end in something that sets the flag, as CongratsAndReward waits on it
    // without a time limit. That is why an unknown model type pays nothing but finishes at once.
    PayEgg(finished);
  } else {
    *finished = true;
  }
}

void GrabPayoutHandler::PayCoin(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  DataManager& data = DataManager::Instance();
  // The mission counts coin prizes, not gold: a doubled coin still adds 1.
  data.missionData->AddValueToMission(MissionType::CollectCoin, 1);
  int amount = GrabPayoutRules::DrawCoinAmount(config().FindRow(ModelType::MCoin), DataManager::Context().Rng());
  if (dbl) {
    // Doubled before the text, the gold and the flight use it, so all three agree: a draw of 5
    // shows +10 and adds 10. A missing or empty row gives 0.
    amount *= 2;
    machine->ShowClawBubble(config().boxChatConfig.getDouble);
  }
  CreaturePorts* ports = PortsOf(engine());
  if (ports && ports->showTextEffect) ports->showTextEffect(kCoinText, fmt::format("+{}", amount), prize.position);
  data.SetGold(data.Gold() + amount);
  Engine& e = engine();
  // The gold is already credited; landing only refreshes the top bar. The flag is set without
  // waiting for the flight, so the next prize may start while coins are still in the air.
  if (ports && ports->showEffectItemFlying) ports->showEffectItemFlying(amount, ItemType::Gold, prize.position, [&e] { RefreshTopBar(e); });
  else RefreshTopBar(e);
  *finished = true;
}

void GrabPayoutHandler::PayGem(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  DataManager& data = DataManager::Instance();
  const ModelRateRewardMap* row = config().FindRow(ModelType::MGem);
  // A missing catalog row pays 0 diamonds, and a value of 2 pays 4 when doubled. The flight shows
  // one gem whatever the value.
  int value = row ? row->value : 0;
  data.SetDiamond(data.Diamond() + (dbl ? value * 2 : value));
  CreaturePorts* ports = PortsOf(engine());
  Engine& e = engine();
  if (ports && ports->showEffectGemFlying) ports->showEffectGemFlying(1, prize.position, [&e] { RefreshTopBar(e); });
  else RefreshTopBar(e);
  *finished = true;
}

void GrabPayoutHandler::PayStone(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  if (dbl) machine->ShowClawBubble(config().boxChatConfig.getDouble);
  int quantity = dbl ? 2 : 1;
  StoneType type = StoneTypeOfModel(prize.modelType);
  DataManager::Instance().AddStone(type, quantity);
  // Looked up only for the icon: the stone is already in the bag, so an unknown type flies with an
  // empty icon name but is still paid.
  const StoneInfo* stone = DataManager::Context().Catalog().FindStone(type);
  CreaturePorts* ports = PortsOf(engine());
  if (ports && ports->showEffectStoneFlying)
    ports->showEffectStoneFlying(quantity, stone ? stone->icon : std::string(), prize.position, nullptr);
  *finished = true;
}

void GrabPayoutHandler::PayCarrot(const GrabbedPrize& prize, const Flag& finished) {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  Random& random = ctx.Rng();
  int ownedCount = 0;
  for (const auto& f : data.fuzzletDatas)
    if (f && f->hasFuzzlet()) ++ownedCount;
  int speakerCount = GrabPayoutRules::SpeakerCount(random.Range(0.0f, 1.0f));
  // These are positions among the owned creatures, not slot numbers. With creatures in slots 0, 2
  // and 3, position 1 means slot 2, matching index k in meals, which has one entry per owned
  // creature.
  std::vector<int> speakers = GrabPayoutRules::PickSpeakers(ownedCount, speakerCount, random);
  if (ownedCount == 0) {
    *finished = true;
    // Nobody can eat, so there would be no last meal to finish the prize; the flag is set before
    // leaving.
    return;
  }
  // Levels rise here, before any flight starts; what follows only shows the result.
  std::vector<CarrotMeal> meals = GrabPayoutRules::FeedCarrot(data.fuzzletDatas, data.missionData.get(), ctx);

  Handle<GrabPayoutHandler> self(this);
  const BoxChatConfig& lines = config().boxChatConfig;
  for (size_t k = 0; k < meals.size(); ++k) {
    CarrotMeal meal = meals[k];
    bool last = k + 1 == meals.size();
    bool speaks = std::find(speakers.begin(), speakers.end(), static_cast<int>(k)) != speakers.end();
    auto landed = [self, meal, last, speaks, finished, &lines] {
      // Set before the checks below, so the prize finishes even if the handler is gone, the slot
      // stays silent or chat boxes are off.
      if (last) *finished = true;
      if (!self || !speaks || !DataManager::Instance().isFuzzletChatboxEnabled) return;
      FuzzletContainerController* row = FuzzletContainerController::Find(self->engine());
      FuzzletInGameController* slot = row ? row->GetFuzzletAtIndex(meal.slotIndex) : nullptr;
      if (!slot || !slot->boxChatController) return;
      Random& r = DataManager::Context().Rng();
      slot->boxChatController->Show(
          DrawLine(meal.wasMaxLevel ? lines.fuzzletEatCarrotWhenFull : lines.fuzzletEatCarrotAndNotFulls, r));
    };
    CreaturePorts* ports = PortsOf(engine());
    if (ports && ports->showEffectCarrotFlying) {
      ports->showEffectCarrotFlying(prize.position, meal.slotIndex, landed, meal.wasMaxLevel);
    } else {
      // No flight to show: the slot shows its gain at once.
      FuzzletContainerController* row = FuzzletContainerController::Find(engine());
      FuzzletInGameController* slot = row ? row->GetFuzzletAtIndex(meal.slotIndex) : nullptr;
      // A creature that was already full gained nothing, and a slot hidden in the hierarchy plays
      // no effect.
      if (slot && !meal.wasMaxLevel && slot->gameObject().activeInHierarchy()) slot->PlayEffectIncreaseLevel();
      landed();
    }
  }
  // Whichever comes first, this timer or the last landing, ends the wait; the later one sets the
  // same flag to true again and changes nothing.
  engine().Service<TweenManager>().DelayedCall(CARROT_SECONDS, [finished] { *finished = true; });
}

void GrabPayoutHandler::PayEgg(const Flag& finished) {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  data.missionData->AddValueToMission(MissionType::CollectEgg, 1);
  int id = GrabPayoutRules::HatchedFuzzletId(data.tutorialStage, data.fuzzletDatas, ctx);
  const FuzzletInfo* info = ctx.Catalog().fuzzletInfos.Find(id);
  auto* popup = engine().FindObjectOfType<PopupCatchController>(true);
  if (!info || !popup) {
    // The flag is set on failure too, so the rest of the payout, the unlocking and the save still
    // happen.
    Log::Error("an egg cannot hatch: {}", info ? "no catch popup on this screen" : "no creature in the catalog");
    *finished = true;
    return;
  }
  popup->Show(*info, PopupCatchController::State::NewlyCatched, false);
  // Unlike a carrot, an egg has no timer: the payout stays suspended until the popup calls this.
  popup->onFinished = [finished] { *finished = true; };
}

void GrabPayoutHandler::FinishGrabing() {
  if (CreaturePorts* ports = PortsOf(engine())) {
    if (ports->setHudInteractable) ports->setHudInteractable(true);
    if (ports->refreshAnimOfResetMachine) ports->refreshAnimOfResetMachine();
    if (ports->refreshBagStoneIndicator) ports->refreshBagStoneIndicator();
  }
  // The screen is unlocked before this check, so it becomes usable again even without a machine.
  if (!machine) return;
  machine->ClawReset();
  machine->SetAllowHorizontalClawMoving(true);
  machine->SetCanMoveClaw(true);
}

}  // namespace fz
