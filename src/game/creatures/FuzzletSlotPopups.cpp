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
using Opener = std::function<void(const CreaturePorts::Record&, CreaturePorts::Done)>;

bool ClawBusy(Engine& engine) {
  auto* ports = engine.FindService<CreaturePorts>();
  return ports && ports->isClawBusy && ports->isClawBusy();
}

std::shared_ptr<FuzzletData> RecordOf(Engine& engine, const std::string& name) {
  DataManager& data = DataManager::Instance();
  auto index = static_cast<size_t>(FuzzletSlotPopups::FuzzletNameToIndex(engine, name));
  return index < data.fuzzletDatas.size() ? data.fuzzletDatas[index] : nullptr;
}

void OpenFor(Engine& engine, const std::string& name, Opener CreaturePorts::*which, const char* what) {
  if (ClawBusy(engine)) return;
  std::shared_ptr<FuzzletData> record = RecordOf(engine, name);
  auto* ports = engine.FindService<CreaturePorts>();
  if (!record) return;
  if (!ports || !(ports->*which)) {
    Log::Info("the {} popup is not on this screen", what);
    return;
  }
  Engine* e = &engine;
  (ports->*which)(record, [e] { FuzzletSlotPopups::RefreshFuzzlet(*e); });
}
}  // namespace

void FuzzletSlotPopups::RefreshFuzzlet(Engine& engine) {
  if (auto* p = engine.FindService<CreaturePorts>(); p && p->refreshFuzzlet) p->refreshFuzzlet();
}

void FuzzletSlotPopups::RefreshFuzzletAtIndex(Engine& engine, int index) {
  if (auto* p = engine.FindService<CreaturePorts>(); p && p->refreshFuzzletAtIndex) p->refreshFuzzletAtIndex(index);
}

FuzzletInGameController* FuzzletSlotPopups::GetFuzzletAtIndex(Engine& engine, int index) {
  auto* p = engine.FindService<CreaturePorts>();
  return p && p->getFuzzletAtIndex ? p->getFuzzletAtIndex(index) : nullptr;
}

int FuzzletSlotPopups::FuzzletNameToIndex(Engine& engine, const std::string& name) {
  for (int i : {0, 1})
    if (FuzzletInGameController* slot = GetFuzzletAtIndex(engine, i); slot && slot->gameObject().name() == name)
      return i;
  return 2;
}

void FuzzletSlotPopups::ShowPopupInfoForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &CreaturePorts::openFuzzletInfo, "creature info");
}

void FuzzletSlotPopups::ShowPopupEvolveForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &CreaturePorts::openEvolve, "evolution");
}

void FuzzletSlotPopups::ShowPopupClawbagDetailForFuzzlet(Engine& engine, const std::string& name) {
  OpenFor(engine, name, &CreaturePorts::openBagDetail, "bag detail");
}

std::string FuzzletSlotPopups::HealMessage(const std::string& fuzzletName) {
  return fuzzletName + "'s heart is broken. Recover it now?";
}

long long FuzzletSlotPopups::HealSecondsLeft(const FuzzletData& record) {
  const DataContext& ctx = DataManager::Context();
  int recover = ctx.Catalog().playScreenConfiguration.defeatedFuzzletRecoverTime;
  return record.defeatTime.AddSeconds(recover).SecondsSince(ctx.Now());
}

void FuzzletSlotPopups::ShowPopupHealForFuzzlet(Engine& engine, const std::string& name) {
  if (ClawBusy(engine)) return;
  std::shared_ptr<FuzzletData> record = RecordOf(engine, name);
  const FuzzletInfo* info = record ? record->info() : nullptr;
  auto* ports = engine.FindService<CreaturePorts>();
  if (!info || !ports || !ports->showCountdownAndVideo) {
    Log::Info("the heal dialog is not on this screen");
    return;
  }
  Engine* e = &engine;
  ports->showCountdownAndVideo(
      HealMessage(info->fuzzletNane), HealSecondsLeft(*record),
      [e, record] {
        record->isDefeated = false;
        if (auto* p = e->FindService<CreaturePorts>(); p && p->refreshTopBar) p->refreshTopBar(true);
        RefreshFuzzlet(*e);
      },
      [e] { RefreshFuzzlet(*e); });
}

void FuzzletSlotPopups::ShowPopupUnlockFuzzlet(Engine& engine, int index) {
  auto* popup = engine.FindObjectOfType<PopupUnlockFuzzletSlotController>(true);
  if (!popup) {
    Log::Warning("no slot purchase popup on this screen");
    return;
  }
  popup->Show(index, SlotPurchase::Price(DataManager::Instance(), DataManager::Context().Catalog().fuzzletInfos));
}

}  // namespace fz
