/*
 * Opens the popups of a creature slot that is known only by its object's name. The name is matched
 * to a slot index, the index picks the player's record, and the record goes to the popup port.
 * Info, evolution and bag detail share OpenFor, while healing has its own path because it needs
 * the creature's catalog name and separate callbacks for healed and cancelled. The claw check sits
 * in these name-based openers; OfferHeal and the slot purchase do not make it.
 */
#include "game/creatures/FuzzletSlotPopups.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/PopupUnlockFuzzletSlotController.h"
#include "game/creatures/SlotPurchase.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
using Opener = void (FeaturePopupPort::*)(const FeaturePopupPort::Record&, FeaturePopupPort::Callback);

CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }

bool ClawBusy(Engine& engine) { return PortsOf(engine).claw->isClawBusy(); }

// A name that matches neither slot gives index 2 and so the third record; a list too short for the
// index gives null.
std::shared_ptr<FuzzletData> RecordOf(Engine& engine, const std::string& name) {
  DataManager& data = DataManager::Instance();
  auto index = static_cast<size_t>(FuzzletSlotPopups::FuzzletNameToIndex(engine, name));
  return index < data.fuzzletDatas.size() ? data.fuzzletDatas[index] : nullptr;
}

// which selects the port function to call. The callback captures the engine's address, not the
// slot, and refreshes the slots through the port, so the engine has to outlive the popup.
void OpenFor(Engine& engine, const std::string& name, Opener which) {
  if (ClawBusy(engine)) return;
  std::shared_ptr<FuzzletData> record = RecordOf(engine, name);
  if (!record) return;
  Engine* e = &engine;
  (PortsOf(engine).popups.get().*which)(record, [e] { FuzzletSlotPopups::RefreshFuzzlet(*e); });
}
}  // namespace

void FuzzletSlotPopups::RefreshFuzzlet(Engine& engine) { PortsOf(engine).slots->RefreshFuzzlet(); }

void FuzzletSlotPopups::RefreshFuzzletAtIndex(Engine& engine, int index) {
  PortsOf(engine).slots->RefreshFuzzletAtIndex(index);
}

FuzzletInGameController* FuzzletSlotPopups::GetFuzzletAtIndex(Engine& engine, int index) {
  return PortsOf(engine).slots->GetFuzzletAtIndex(index);
}

// A position without a slot is skipped, and if both slots had the same name the first would win.
int FuzzletSlotPopups::FuzzletNameToIndex(Engine& engine, const std::string& name) {
  for (int i : {0, 1})
    if (FuzzletInGameController* slot = GetFuzzletAtIndex(engine, i); slot && slot->gameObject().name() == name)
      return i;
  return 2;
}

void FuzzletSlotPopups::ShowPopupInfoForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &FeaturePopupPort::openFuzzletInfo);
}

void FuzzletSlotPopups::ShowPopupEvolveForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &FeaturePopupPort::openEvolve);
}

void FuzzletSlotPopups::ShowPopupClawbagDetailForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &FeaturePopupPort::openBagDetail);
}

std::string FuzzletSlotPopups::HealMessage(const std::string& fuzzletName) {
  return fuzzletName + "'s heart is broken. Recover it now?";
}

// Defeat time plus recovery time, minus now: with a recovery time of 3600 seconds and a defeat 600
// seconds ago, 3000 remain. The result is not clamped here.
long long FuzzletSlotPopups::HealSecondsLeft(const FuzzletData& record) {
  const DataContext& ctx = DataManager::Context();
  int recover = ctx.Catalog().playScreenConfiguration.defeatedFuzzletRecoverTime;
  return record.defeatTime.AddSeconds(recover).SecondsSince(ctx.Now());
}

void FuzzletSlotPopups::ShowPopupHealForFuzzlet(Engine& engine, const std::string& name) {
  if (ClawBusy(engine)) return;
  std::shared_ptr<FuzzletData> record = RecordOf(engine, name);
  const FuzzletInfo* info = record ? record->info() : nullptr;
  // Covers both a missing record and an id the catalog does not know.
  if (!info) return;
  Engine* e = &engine;
  OfferHeal(engine, info->fuzzletNane, record, [e] { RefreshFuzzlet(*e); }, [e] { RefreshFuzzlet(*e); });
}

// record must not be null, as it is read at once for the countdown. The video callback keeps a
// shared pointer, so the record stays alive while the dialog is open.
void FuzzletSlotPopups::OfferHeal(Engine& engine, const std::string& fuzzletName, std::shared_ptr<FuzzletData> record,
                                  std::function<void()> onHealed, std::function<void()> onCancel) {
  Engine* e = &engine;
  const long long secondsLeft = HealSecondsLeft(*record);
  PortsOf(engine).popups->showCountdownAndVideo(
      HealMessage(fuzzletName), secondsLeft,
      [e, record, onHealed = std::move(onHealed)] {
        // Cleared before onHealed, so the refresh that runs there already sees a healthy creature.
        record->isDefeated = false;
        PortsOf(*e).hud->RefreshTopBar(true);
        if (onHealed) onHealed();
      },
      std::move(onCancel));
}

void FuzzletSlotPopups::ShowPopupUnlockFuzzlet(Engine& engine, int index) {
  // PlayScreenCreatures::Install builds this popup; on a screen without it the request is logged
  // and dropped.
  auto* popup = engine.FindObjectOfType<PopupUnlockFuzzletSlotController>(true);
  if (!popup) {
    Log::Warning("no slot purchase popup on this screen");
    return;
  }
  popup->Show(index, SlotPurchase::Price(DataManager::Instance(), DataManager::Context().Catalog().fuzzletInfos));
}

}  // namespace fz
