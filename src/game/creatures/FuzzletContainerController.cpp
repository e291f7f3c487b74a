/*
 * Keeps the three slot views in step with the player's slot records and opens the popups a slot
 * asks for. Awake ties the child controllers to this row, and Start begins the repeating recovery
 * check. A popup request goes from the slot's name to an index, then to the record, then to a
 * function in CreaturePorts, and closing the popup leads back to RefreshFuzzlet. The records
 * belong to DataManager; the views are handed shared pointers to them.
 */
#include "game/creatures/FuzzletContainerController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupUnlockFuzzletSlotController.h"
#include "game/creatures/SlotPurchase.h"
#include "game/creatures/UnlockFuzzletButtonController.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

FuzzletContainerController* FuzzletContainerController::Find(Engine& engine) {
  return engine.FindObjectOfType<FuzzletContainerController>(true);
}

void FuzzletContainerController::BindWidgets(WidgetBinder& b) {
  fuzzlet1 = NestedController::Attach<FuzzletInGameController>(b, "fuzzlet1");
  fuzzlet2 = NestedController::Attach<FuzzletInGameController>(b, "fuzzlet2");
  fuzzlet3 = NestedController::Attach<FuzzletInGameController>(b, "fuzzlet3");
  unlockFuzzlet1 = NestedController::Attach<UnlockFuzzletButtonController>(b, "unlockFuzzlet1");
  unlockFuzzlet3 = NestedController::Attach<UnlockFuzzletButtonController>(b, "unlockFuzzlet3");
}

// The padlock indexes are positions in the record list, the same numbers RefreshFuzzlet uses for
// its locked test, so both must change together.
void FuzzletContainerController::Awake() {
  for (FuzzletInGameController* slot : {fuzzlet1, fuzzlet2, fuzzlet3})
    if (slot) slot->container = this;
  if (unlockFuzzlet1) {
    unlockFuzzlet1->index = 0;
    unlockFuzzlet1->container = this;
  }
  if (unlockFuzzlet3) {
    unlockFuzzlet3->index = 2;
    unlockFuzzlet3->container = this;
  }
}

void FuzzletContainerController::Start() { StartRoutine(C_Recover()); }

Routine FuzzletContainerController::C_Recover() {
  // The check comes before the wait, so a creature whose time is already up heals at once when the
  // routine starts.
  while (true) {
    CheckAndRecoverFuzzlet();
    co_await Wait(RECOVERY_CHECK_SECONDS);
  }
}

void FuzzletContainerController::RefreshFuzzlet() {
  DataManager& data = DataManager::Instance();
  bool padlocks = data.tutorialStage == TutorialStage::RefreshMachine || data.tutorialStage == TutorialStage::Done;
  // A position beyond the list counts as not locked, so its padlock stays hidden.
  auto locked = [&data](size_t i) { return i < data.fuzzletDatas.size() && !data.fuzzletDatas[i]->isUnlocked; };
  if (unlockFuzzlet1) unlockFuzzlet1->gameObject().SetActive(padlocks && locked(0));
  if (unlockFuzzlet3) unlockFuzzlet3->gameObject().SetActive(padlocks && locked(2));
  for (int i = 0; i < 3; ++i) {
    FuzzletInGameController* slot = GetFuzzletAtIndex(i);
    if (!slot) continue;
    const auto* record = static_cast<size_t>(i) < data.fuzzletDatas.size() ? &data.fuzzletDatas[i] : nullptr;
    if (record && *record && (*record)->isUnlocked && (*record)->hasFuzzlet()) {
      slot->gameObject().SetActive(true);
      slot->SetData(*record);
    } else {
      slot->gameObject().SetActive(false);
    }
  }
}

void FuzzletContainerController::RefreshFuzzletAtIndex(int index) {
  FuzzletInGameController* slot = GetFuzzletAtIndex(index);
  DataManager& data = DataManager::Instance();
  // The index needs its own test, because GetFuzzletAtIndex answers any unknown index, -1
  // included, with the third view. A hidden view also takes the full refresh, which can show it.
  if (!slot || !slot->gameObject().activeSelf() || index < 0 || static_cast<size_t>(index) >= data.fuzzletDatas.size()) {
    RefreshFuzzlet();
    return;
  }
  // The new record is set before the animation starts, so the refresh that follows the hiding
  // finds it in place.
  slot->data = data.fuzzletDatas[static_cast<size_t>(index)];
  slot->HideThenRefresh();
}

FuzzletInGameController* FuzzletContainerController::GetFuzzletAtIndex(int index) const {
  if (index == 0) return fuzzlet1;
  if (index == 1) return fuzzlet2;
  return fuzzlet3;
}

void FuzzletContainerController::CheckAndRecoverFuzzlet() {
  if (!DataManager::HasInstance()) return;
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  int recover = ctx.Catalog().playScreenConfiguration.defeatedFuzzletRecoverTime;
  for (int i = 0; i < 3 && static_cast<size_t>(i) < data.fuzzletDatas.size(); ++i) {
    auto& record = data.fuzzletDatas[static_cast<size_t>(i)];
    if (!record || !record->hasFuzzlet() || !record->isDefeated) continue;
    // Strictly past the deadline: with 60 seconds to recover, a defeat at 12:00:00 is still on at
    // exactly 12:01:00 and is cleared by a later check.
    if (!(record->defeatTime.AddSeconds(recover) < ctx.Now())) continue;
    record->isDefeated = false;
    // The record is healed whether or not its view is active; only an active one needs redrawing.
    if (FuzzletInGameController* slot = GetFuzzletAtIndex(i); slot && slot->gameObject().activeSelf()) slot->SetData(record);
  }
}

// Matches the scene objects' names, so the slots need distinct names to be told apart.
int FuzzletContainerController::FuzzletNameToIndex(const std::string& name) const {
  if (fuzzlet1 && name == fuzzlet1->gameObject().name()) return 0;
  if (fuzzlet2 && name == fuzzlet2->gameObject().name()) return 1;
  return 2;
}

bool FuzzletContainerController::IsClawBusy() const {
  auto* ports = engine().FindService<CreaturePorts>();
  // Without the service or its function the claw counts as idle, and popups are not held back.
  return ports && ports->isClawBusy && ports->isClawBusy();
}

namespace {
using Opener = std::function<void(const CreaturePorts::Record&, CreaturePorts::Done)>;

// The member pointer selects which CreaturePorts function to run, so the three popups share one
// set of checks. When the function is not set, the request ends in the log and no refresh follows.
void OpenFor(FuzzletContainerController& row, const std::string& name, Opener CreaturePorts::*which,
             const char* what) {
  DataManager& data = DataManager::Instance();
  auto index = static_cast<size_t>(row.FuzzletNameToIndex(name));
  if (index >= data.fuzzletDatas.size()) return;
  auto* ports = row.engine().FindService<CreaturePorts>();
  if (!ports || !(ports->*which)) {
    Log::Info("the {} popup is not on this screen", what);
    return;
  }
  // The popup may close after the row is gone; the handle then tests false and the callback does
  // nothing.
  Handle<FuzzletContainerController> self(&row);
  (ports->*which)(data.fuzzletDatas[index], [self] {
    if (self) self->RefreshFuzzlet();
  });
}
}  // namespace

void FuzzletContainerController::ShowPopupInfoForFuzzlet(const std::string& name) {
  if (!IsClawBusy()) OpenFor(*this, name, &CreaturePorts::openFuzzletInfo, "creature info");
}

void FuzzletContainerController::ShowPopupEvolveForFuzzlet(const std::string& name) {
  if (!IsClawBusy()) OpenFor(*this, name, &CreaturePorts::openEvolve, "evolution");
}

void FuzzletContainerController::ShowPopupClawbagDetailForFuzzlet(const std::string& name) {
  if (!IsClawBusy()) OpenFor(*this, name, &CreaturePorts::openBagDetail, "bag detail");
}

std::string FuzzletContainerController::HealMessage(const std::string& fuzzletName) {
  return fuzzletName + "'s heart is broken. Recover it now?";
}

long long FuzzletContainerController::HealSecondsLeft(const FuzzletData& record) {
  const DataContext& ctx = DataManager::Context();
  int recover = ctx.Catalog().playScreenConfiguration.defeatedFuzzletRecoverTime;
  // Deadline minus now: 45 seconds into a 60-second recovery gives 15. It can drop to zero or
  // below if the time is up but the next check has not run.
  return record.defeatTime.AddSeconds(recover).SecondsSince(ctx.Now());
}

void FuzzletContainerController::ShowPopupHealForFuzzlet(const std::string& name) {
  if (IsClawBusy()) return;
  DataManager& data = DataManager::Instance();
  auto index = static_cast<size_t>(FuzzletNameToIndex(name));
  if (index >= data.fuzzletDatas.size()) return;
  std::shared_ptr<FuzzletData> record = data.fuzzletDatas[index];
  const FuzzletInfo* info = record->info();
  auto* ports = engine().FindService<CreaturePorts>();
  if (!info || !ports || !ports->showCountdownAndVideo) {
    Log::Info("the heal dialog is not on this screen");
    return;
  }
  Handle<FuzzletContainerController> self(this);
  ports->showCountdownAndVideo(
      HealMessage(info->fuzzletNane), HealSecondsLeft(*record),
      [self, record] {
        // The callback shares ownership of the record and heals it before testing the row, so a
        // watched video counts even if the row is gone or the creature has moved to another slot.
        record->isDefeated = false;
        if (!self) return;
        // The service is looked up again because the pointer found earlier may be stale by the
        // time the video ends.
        if (auto* p = self->engine().FindService<CreaturePorts>(); p && p->refreshTopBar) p->refreshTopBar(true);
        self->RefreshFuzzlet();
      },
      [self] {
        // Cancelling heals nothing, but the recovery check may have done so meanwhile, so the row
        // is redrawn.
        if (self) self->RefreshFuzzlet();
      });
}

PopupUnlockFuzzletSlotController* FuzzletContainerController::UnlockPopup() {
  // Searched for only while the handle is empty, so later calls reuse the popup found.
  if (!popupUnlockFuzzletSlotController)
    popupUnlockFuzzletSlotController = engine().FindObjectOfType<PopupUnlockFuzzletSlotController>(true);
  return popupUnlockFuzzletSlotController.get();
}

void FuzzletContainerController::ShowPopupUnlockFuzzlet(int index) {
  PopupUnlockFuzzletSlotController* popup = UnlockPopup();
  if (!popup) {
    Log::Warning("no slot purchase popup on this screen");
    return;
  }
  const DataContext& ctx = DataManager::Context();
  // The price is worked out from the player data and the catalog without the index, so either
  // padlock asks the same amount.
  popup->Show(index, SlotPurchase::Price(DataManager::Instance(), ctx.Catalog().fuzzletInfos));
}

}  // namespace fz
