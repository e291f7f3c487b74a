/*
 * Connects the creature code to the play screen: it builds the creature popups, attaches the grab
 * payout, hooks up the slot locks and fills CreaturePorts with callbacks to the manager, the HUD
 * and the claw logic. Creature code then reaches the screen through those ports rather than
 * through the manager. Install reads the manager's uiController, logicHandler and lock buttons
 * when it runs, so they must be set before it. OnDestroy clears the ports when the component goes.
 */
#include "game/creatures/PlayScreenCreatures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/PopupCatchController.h"
#include "game/creatures/PopupRemoveConfirmController.h"
#include "game/creatures/PopupRemoveController.h"
#include "game/creatures/PopupUnlockFuzzletSlotController.h"
#include "game/creatures/UnlockFuzzletButtonController.h"
#include "game/machine/GrabPayout.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/ui/PopupNoticeWithPriceController.h"

namespace fz {

namespace {
// A layout that fails to build is logged and the others are still built, so one broken popup does
// not stop the screen.
template <class T>
void BuildPopup(Layouts& layouts, const char* name) {
  std::string error;
  if (!layouts.BuildWith<T>(name, nullptr, &error)) Log::Error("play screen: {}", error);
}
}  // namespace

// Reuses the component if the manager's object already has one, so repeated calls do not stack up
// several that would each clear the ports on destruction.
PlayScreenCreatures* PlayScreenCreatures::Install(PSGameManager& manager) {
  GameObject& obj = manager.gameObject();
  auto* self = obj.GetComponent<PlayScreenCreatures>();
  if (!self) self = obj.AddComponent<PlayScreenCreatures>();
  Layouts& layouts = manager.engine().Service<Layouts>();
  BuildPopup<PopupCatchController>(layouts, "popup_catch");
  BuildPopup<PopupRemoveController>(layouts, "popup_remove");
  BuildPopup<PopupRemoveConfirmController>(layouts, "popup_remove_confirm");
  BuildPopup<PopupUnlockFuzzletSlotController>(layouts, "popup_unlock_fuzzlet_slot");
  // Without claw logic there is nothing to attach the payout to, so that step is skipped.
  if (manager.logicHandler) GrabPayout::Attach(*manager.logicHandler);
  Engine* e = &manager.engine();
  // Either lock may be absent. The button supplies its own slot index on a click, so one handler
  // serves both; assigning it replaces an earlier handler.
  for (UnlockFuzzletButtonController* lock : {manager.unlockFuzzlet1.get(), manager.unlockFuzzlet3.get()})
    if (lock) lock->onClicked = [e](int index) { FuzzletSlotPopups::ShowPopupUnlockFuzzlet(*e, index); };
  self->WirePorts(manager);
  return self;
}

// Each callback owns a copy of a Handle and tests it when called, so a port used after its target
// is gone does nothing. Assigning the ports again replaces the earlier callbacks.
void PlayScreenCreatures::WirePorts(PSGameManager& manager) {
  CreaturePorts& p = engine().Service<CreaturePorts>();
  Handle<PSGameManager> gm(&manager);
  // The HUD and logic handles are copied now; if the manager is given another HUD or logic handler
  // later, the ports must be wired again to reach it.
  Handle<PlayScreenMainUIController> hud = manager.uiController;
  Handle<PSGameLogicHandler> logic = manager.logicHandler;

  p.setHudInteractable = [hud](bool on) { if (hud) hud->SetInteractable(on); };
  p.refreshTopBar = [hud](bool animated) { if (hud) hud->RefreshTopBar(animated); };
  p.refreshButtons = [hud] { if (hud) hud->RefreshButtons(); };
  p.refreshAnimOfResetMachine = [hud] { if (hud) hud->RefreshAnimOfResetMachine(); };
  p.refreshBagStoneIndicator = [hud] { if (hud) hud->RefreshBagStoneIndicator(); };

  p.showTextEffect = [gm](const std::string& a, const std::string& b, Vec3 at) { if (gm) gm->ShowTextEffect(a, b, at); };
  // done moves on to the manager together with the effect; with the manager gone, neither runs.
  p.showEffectItemFlying = [gm](int q, ItemType t, Vec3 from, CreaturePorts::Done done) {
    if (gm) gm->ShowEffectItemFlying(q, t, from, std::move(done));
  };
  p.showEffectGemFlying = [gm](int q, Vec3 from, CreaturePorts::Done done) {
    if (gm) gm->ShowEffectGemFlying(q, from, std::move(done));
  };
  p.showEffectStoneFlying = [gm](int q, const std::string& icon, Vec3 from, CreaturePorts::Done done) {
    if (gm) gm->ShowEffectStoneFlying(q, icon, from, std::move(done));
  };
  p.showEffectCarrotFlying = [gm](Vec3 from, int index, CreaturePorts::Done done, bool isMax) {
    if (gm) gm->ShowEffectCarrotFlying(from, index, std::move(done), isMax);
  };
  // The manager takes a pointer, so the caller's form has to stay valid for as long as the manager
  // uses it; catalog entries fit that.
  p.showEffectFuzzletFlyToClawBag = [gm](const FuzzletInfo& f, Vec3 from, CreaturePorts::Done done) {
    if (gm) gm->ShowEffectFuzzletFlyToClawBag(&f, from, std::move(done));
  };
  p.showBlockInteractionMask = [gm] { if (gm) gm->ShowBlockInteractionMask(); };
  p.hideBlockInteractionMask = [gm] { if (gm) gm->HideBlockInteractionMask(); };

  p.refreshFuzzlet = [gm] { if (gm) gm->RefreshFuzzlet(); };
  p.refreshFuzzletAtIndex = [gm](int i) { if (gm) gm->RefreshFuzzletAtIndex(i); };
  // Null means there is no slot to use, so callers test the result first, as FuzzletNameToIndex
  // does.
  p.getFuzzletAtIndex = [gm](int i) { return gm ? gm->GetFuzzletAtIndex(i) : nullptr; };
  // The claw counts as busy whenever it may not be moved sideways. Without claw logic it counts as
  // free, so popups are not held back.
  p.isClawBusy = [logic] { return logic && !logic->allowHorizontalClawMoving; };

  Engine* e = &engine();
  // The dialog is looked up on each call rather than captured. If there is none, nothing opens and
  // neither callback runs.
  p.showCountdownAndVideo = [e](const std::string& message, long long secondsLeft, CreaturePorts::Done onVideo,
                                CreaturePorts::Done onCancel) {
    if (auto* dialog = PopupNoticeWithPriceController::instance(*e))
      dialog->ShowWithCountdownAndVideo(message, static_cast<double>(secondsLeft), std::move(onVideo), std::move(onCancel));
  };
}

// Uses FindService and tests the result because the ports service may already be gone when the
// screen is torn down. Clearing keeps the callbacks wired here from outliving the screen.
void PlayScreenCreatures::OnDestroy() {
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->Clear();
}

}  // namespace fz
