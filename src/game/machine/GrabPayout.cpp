/*
 * Pays out what the claw brought up, one prize after another. Attach hooks the payout into the
 * play logic, PayFromClaw turns the won models into plain records, and PayNormalGrab hands each
 * record to the method for its kind. Those methods share a "finished" flag with the loop, which
 * waits until it turns true: coins, gems and stones set it at once, carrots when the last one
 * lands or a timer ends, eggs when the catch popup closes. Every path must set the flag, or the
 * rest of the grab is never paid.
 */
#include "game/machine/GrabPayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupCatchController.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/GrabPayoutRules.h"
#include "game/machine/PSGameLogicGrabMachine.h"
#include "game/machine/PSGameLogicHandler.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }

void RefreshTopBar(Engine& engine) { PortsOf(engine).hud->RefreshTopBar(true); }

// The empty fallback is static because a reference is returned. The index stays inside the list
// only because Range leaves out its upper bound for whole numbers.
const std::string& DrawLine(const std::vector<std::string>& lines, Random& random) {
  static const std::string none;
  if (lines.empty()) return none;
  return lines[static_cast<size_t>(random.Range(0, static_cast<int>(lines.size())))];
}

}  // namespace

GrabPayout* GrabPayout::Attach(PSGameLogicHandler& logic) {
  // Attaching again reuses the component and replaces its machine and the callback, so a grab is
  // not paid twice.
  GrabPayout* payout = logic.gameObject().GetComponent<GrabPayout>();
  if (!payout) payout = logic.gameObject().AddComponent<GrabPayout>();
  payout->ownMachine_ = std::make_unique<PSGameLogicGrabMachine>(logic);
  payout->machine = payout->ownMachine_.get();
  // The callback holds a handle instead of a raw pointer, so a grab that arrives after the payout
  // is destroyed pays nothing rather than touching a dead object.
  Handle<GrabPayout> self(payout);
  logic.payNormalGrab = [self](std::vector<Handle<ClampedModel>> won) { return PayFromClaw(self, std::move(won)); };
  return payout;
}

// A plain function, not a capturing lambda: the routine keeps its own copies of its
// arguments while it waits.
Routine GrabPayout::PayFromClaw(Handle<GrabPayout> self, std::vector<Handle<ClampedModel>> won) {
  // Kind and position are copied now, since the prize objects are switched off before they are
  // paid. Models that no longer exist are skipped.
  std::vector<GrabbedPrize> prizes;
  for (const Handle<ClampedModel>& m : won)
    if (m) prizes.push_back({m->modelType, m->transform().position(), &m->gameObject()});
  if (self) co_await self->PayNormalGrab(std::move(prizes));
}

// Lets go of this object's share only; callbacks still in flight hold their own and can set the
// flag later.
void GrabPayout::OnDestroy() { current_.reset(); }

const CMPlayScreenConfiguration& GrabPayout::config() const {
  return DataManager::Context().Catalog().playScreenConfiguration;
}

bool GrabPayout::BoostActive(BoostType type) {
  // No record of the boost counts as inactive.
  const BoostUsedData* boost = DataManager::Instance().battleData->FindBoostUsedData(type);
  return boost && boost->IsAvailable();
}

void GrabPayout::Bubble(const std::string& text) {
  if (machine) machine->ShowClawBubble(text);
}

Routine GrabPayout::PayNormalGrab(std::vector<GrabbedPrize> prizes) {
  payingOut_ = true;
  // Eggs go last, as each opens a popup that holds up the loop. The order is otherwise kept: egg,
  // coin, gem becomes coin, gem, egg.
  std::stable_partition(prizes.begin(), prizes.end(), [](const GrabbedPrize& p) { return !IsEggModel(p.modelType); });
  for (const GrabbedPrize& p : prizes)
    if (p.object) p.object->SetActive(false);
  // Read once for the whole grab, so a boost that runs out during the waits still counts for the
  // remaining prizes.
  bool boostActive = BoostActive(BoostType::DoubleDamage);
  const BattleInfo& battle = DataManager::Context().Catalog().battleInfo;
  for (const GrabbedPrize& prize : prizes) {
    // A fresh flag for each prize: a late callback, such as the carrot's timer, then sets the flag
    // of its own prize and cannot end the wait for the next one.
    current_ = std::make_shared<bool>(false);
    Flag finished = current_;
    PayPrize(prize, finished, boostActive, battle);
    co_await WaitUntil([finished] { return *finished; });
  }
  current_.reset();
  payingOut_ = false;
}

void GrabPayout::PayPrize(const GrabbedPrize& prize, const Flag& finished, bool boostActive,
                                 const BattleInfo& battle) {
  // Eggs get no won effect; the catch popup presents them instead.
  if (!IsEggModel(prize.modelType) && machine) machine->ShowWonEffect(prize);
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
  // Stones span several model types, so they are tested by a predicate after the switch. A kind
  // that matches nothing is marked finished straight away to keep the loop moving.
  if (IsStoneModel(prize.modelType)) {
    PayStone(prize, finished, GrabPayoutRules::DrawDouble(boostActive, battle.doubleDamageStoneRate, random));
  } else if (IsEggModel(prize.modelType)) {
    PayEgg(finished);
  } else {
    *finished = true;
  }
}

void GrabPayout::PayCoin(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  DataManager& data = DataManager::Instance();
  // The mission counts coins caught, so a doubled coin still adds 1.
  data.missionData->AddValueToMission(MissionType::CollectCoin, 1);
  int amount = GrabPayoutRules::DrawCoinAmount(config().FindRow(ModelType::MCoin), DataManager::Context().Rng());
  if (dbl) {
    amount *= 2;
    Bubble(config().boxChatConfig.getDouble);
  }
  RewardFlightPort& flights = PortsOf(engine()).flights.get();
  flights.ShowTextEffect(kCoinText, fmt::format("+{}", amount), prize.position);
  // The gold is booked before the flight starts, and the landing callback only redraws the top
  // bar. A flight that is cut short therefore costs the player nothing.
  data.SetGold(data.Gold() + amount);
  Engine& e = engine();
  flights.ShowEffectItemFlying(amount, ItemType::Gold, prize.position, [&e] { RefreshTopBar(e); });
  *finished = true;
}

void GrabPayout::PayGem(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  DataManager& data = DataManager::Instance();
  const ModelRateRewardMap* row = config().FindRow(ModelType::MGem);
  // Without a gem row in the configuration the gem is worth 0, doubled or not.
  int value = row ? row->value : 0;
  data.SetDiamond(data.Diamond() + (dbl ? value * 2 : value));
  Engine& e = engine();
  PortsOf(e).flights->ShowEffectGemFlying(1, prize.position, [&e] { RefreshTopBar(e); });
  *finished = true;
}

void GrabPayout::PayStone(const GrabbedPrize& prize, const Flag& finished, bool dbl) {
  if (dbl) Bubble(config().boxChatConfig.getDouble);
  int quantity = dbl ? 2 : 1;
  StoneType type = StoneTypeOfModel(prize.modelType);
  DataManager::Instance().AddStone(type, quantity);
  const StoneInfo* stone = DataManager::Context().Catalog().FindStone(type);
  // The stones are already added, so nothing has to happen on landing. A type missing from the
  // catalog flies with an empty icon name.
  PortsOf(engine()).flights->ShowEffectStoneFlying(quantity, stone ? stone->icon : std::string(), prize.position,
                                                   nullptr);
  *finished = true;
}

void GrabPayout::PayCarrot(const GrabbedPrize& prize, const Flag& finished) {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  Random& random = ctx.Rng();
  int ownedCount = 0;
  for (const auto& f : data.fuzzletDatas)
    if (f && f->hasFuzzlet()) ++ownedCount;
  int speakerCount = GrabPayoutRules::SpeakerCount(random.Range(0.0f, 1.0f));
  std::vector<int> speakers = GrabPayoutRules::PickSpeakers(ownedCount, speakerCount, random);
  // With no creature to feed there are no flights to wait for.
  if (ownedCount == 0) {
    *finished = true;
    return;
  }
  // All creatures are fed here at once; the flights below only show it. Each meal keeps its slot
  // and whether that creature was at its top level.
  std::vector<CarrotMeal> meals = GrabPayoutRules::FeedCarrot(data.fuzzletDatas, data.missionData.get(), ctx);

  Handle<GrabPayout> self(this);
  const BoxChatConfig& lines = config().boxChatConfig;
  for (size_t k = 0; k < meals.size(); ++k) {
    CarrotMeal meal = meals[k];
    bool last = k + 1 == meals.size();
    // Speakers are positions in the list of meals, not slot indexes; the slot comes from the meal
    // itself.
    bool speaks = std::find(speakers.begin(), speakers.end(), static_cast<int>(k)) != speakers.end();
    // Runs later, so it copies what it needs, except the lines, which it refers to in the catalog;
    // that configuration must outlive the flight.
    auto landed = [self, meal, last, speaks, finished, &lines] {
      // Set before the checks below, so the wait ends even if the payout is gone, the creature is
      // silent or chat boxes are turned off.
      if (last) *finished = true;
      if (!self || !speaks || !DataManager::Instance().isFuzzletChatboxEnabled) return;
      FuzzletInGameController* slot = FuzzletSlotPopups::GetFuzzletAtIndex(self->engine(), meal.slotIndex);
      if (!slot || !slot->boxChatController) return;
      Random& r = DataManager::Context().Rng();
      slot->boxChatController->Show(
          DrawLine(meal.wasMaxLevel ? lines.fuzzletEatCarrotWhenFull : lines.fuzzletEatCarrotAndNotFulls, r));
    };
    PortsOf(engine()).flights->ShowEffectCarrotFlying(prize.position, meal.slotIndex, landed, meal.wasMaxLevel);
  }
  // Ends the wait after CARROT_SECONDS even if no landing is reported, for instance when there
  // were no meals. Whichever comes first wins, and setting the flag again changes nothing.
  engine().Service<TweenManager>().DelayedCall(CARROT_SECONDS, [finished] { *finished = true; });
}

void GrabPayout::PayEgg(const Flag& finished) {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  data.missionData->AddValueToMission(MissionType::CollectEgg, 1);
  int id = GrabPayoutRules::HatchedFuzzletId(data.tutorialStage, data.fuzzletDatas, ctx);
  const FuzzletInfo* info = ctx.Catalog().fuzzletInfos.Find(id);
  auto* popup = engine().FindObjectOfType<PopupCatchController>(true);
  // Either one missing makes the hatch impossible; the error is logged and the flag set so that
  // the remaining prizes are still paid.
  if (!info || !popup) {
    Log::Error("an egg cannot hatch: {}", info ? "no catch popup on this screen" : "no creature in the catalog");
    *finished = true;
    return;
  }
  popup->Show(*info, PopupCatchController::State::NewlyCatched, false);
  // There is no timer here, unlike for the carrot: the next prize waits for as long as the player
  // keeps the popup open.
  popup->onFinished = [finished] { *finished = true; };
}

}  // namespace fz
