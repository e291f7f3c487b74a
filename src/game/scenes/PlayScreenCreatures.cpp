/*
 * Builds the creature popups once and then answers requests for them from the HUD, the padlocks
 * and the creature ports. Install attaches the component to the ports, and OnDestroy takes it off.
 * The open methods keep no popup pointers: each looks its popup up in the engine when called,
 * shows it and then sets the close callback. Where a port method finds no popup, it passes the
 * same arguments to the FeaturePopupPort base version.
 */
#include "game/scenes/PlayScreenCreatures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/PopupCatchController.h"
#include "game/creatures/PopupEvolveController.h"
#include "game/creatures/PopupEvolveEffectController.h"
#include "game/creatures/PopupFuzzletBagController.h"
#include "game/creatures/PopupFuzzletBagDetailController.h"
#include "game/creatures/PopupFuzzletInfoController.h"
#include "game/creatures/PopupGalleryController.h"
#include "game/creatures/PopupGalleryDetailController.h"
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
// The popup is not returned, since the methods below find it by type. A failed layout is only
// logged, which is why they must cope with its absence.
template <class T>
void BuildPopup(Layouts& layouts, const char* name) {
  std::string error;
  if (!layouts.BuildWith<T>(name, nullptr, &error)) Log::Error("play screen: {}", error);
}
}  // namespace

// The play logic, padlocks and HUD are read from the manager at this moment, so parts set on it
// later get no payout, click handler or opener from here. Whichever of them is absent is skipped.
PlayScreenCreatures* PlayScreenCreatures::Install(PSGameManager& manager) {
  GameObject& obj = manager.gameObject();
  // A second call on the same manager finds the component instead of adding another, though the
  // popups are built anew.
  auto* self = obj.GetComponent<PlayScreenCreatures>();
  if (!self) self = obj.AddComponent<PlayScreenCreatures>();
  Layouts& layouts = manager.engine().Service<Layouts>();
  BuildPopup<PopupCatchController>(layouts, "popup_catch");
  BuildPopup<PopupRemoveController>(layouts, "popup_remove");
  BuildPopup<PopupRemoveConfirmController>(layouts, "popup_remove_confirm");
  BuildPopup<PopupUnlockFuzzletSlotController>(layouts, "popup_unlock_fuzzlet_slot");
  BuildPopup<PopupEvolveController>(layouts, PopupEvolveController::kLayout);
  BuildPopup<PopupEvolveEffectController>(layouts, PopupEvolveEffectController::kLayout);
  BuildPopup<PopupFuzzletBagController>(layouts, PopupFuzzletBagController::kLayout);
  BuildPopup<PopupFuzzletBagDetailController>(layouts, PopupFuzzletBagDetailController::kLayout);
  BuildPopup<PopupFuzzletInfoController>(layouts, PopupFuzzletInfoController::kLayout);
  BuildPopup<PopupGalleryController>(layouts, PopupGalleryController::kLayout);
  BuildPopup<PopupGalleryDetailController>(layouts, PopupGalleryDetailController::kLayout);
  if (manager.logicHandler) GrabPayout::Attach(*manager.logicHandler);
  Engine* e = &manager.engine();
  // Only the first and third slots have padlocks; the middle one is left out. The callback keeps a
  // plain engine pointer, so a padlock must not outlive the engine.
  for (UnlockFuzzletButtonController* lock : {manager.unlockFuzzlet1.get(), manager.unlockFuzzlet3.get()})
    if (lock) lock->onClicked = [e](int index) { FuzzletSlotPopups::ShowPopupUnlockFuzzlet(*e, index); };
  // From here on the ports point at this component, so OnDestroy has to detach it before it goes
  // away.
  manager.engine().Service<CreaturePorts>().popups.Attach(*self);
  if (PlayScreenMainUIController* hud = manager.uiController.get()) {
    // The HUD may keep these openers longer than this component lives; through the handle they
    // then do nothing, and onClosed is not called.
    Handle<PlayScreenCreatures> h(self);
    hud->SetPopupOpener(PlayScreenMainUIController::Popup::FuzzletBag, [h](Callback onClosed) {
      if (h) h->OpenCreatureBag(std::move(onClosed));
    });
    hud->SetPopupOpener(PlayScreenMainUIController::Popup::Gallery, [h](Callback onClosed) {
      if (h) h->openGallery(-1, std::move(onClosed));
    });
  }
  return self;
}

// The record goes to Show before onClosed is set, so during Show the popup still has the callback
// of its previous use. The info, bag detail and gallery methods keep the same order.
void PlayScreenCreatures::openEvolve(const Record& record, Callback onClosed) {
  auto* popup = engine().FindObjectOfType<PopupEvolveController>(true);
  if (!popup) {
    // The callback is moved into the base call, so the return is needed: past this point onClosed
    // must not be used again.
    FeaturePopupPort::openEvolve(record, std::move(onClosed));
    return;
  }
  popup->Show(record);
  popup->onClosed = std::move(onClosed);
}

void PlayScreenCreatures::openFuzzletInfo(const Record& record, Callback onClosed) {
  auto* popup = engine().FindObjectOfType<PopupFuzzletInfoController>(true);
  if (!popup) {
    FeaturePopupPort::openFuzzletInfo(record, std::move(onClosed));
    return;
  }
  popup->Show(record);
  popup->onClosed = std::move(onClosed);
}

void PlayScreenCreatures::openBagDetail(const Record& record, Callback onClosed) {
  auto* popup = engine().FindObjectOfType<PopupFuzzletBagDetailController>(true);
  if (!popup) {
    FeaturePopupPort::openBagDetail(record, std::move(onClosed));
    return;
  }
  popup->Show(record);
  popup->onClosed = std::move(onClosed);
}

// The bag is built with the screen and exists while closed, so finding it is not enough; it must
// also say that it is open. With no bag the answer is false.
bool PlayScreenCreatures::isCreatureBagOpen() {
  auto* bag = engine().FindObjectOfType<PopupFuzzletBagController>(true);
  return bag && bag->isOpen();
}

// The HUD's button passes -1 here, while callers through the port may give a creature's id.
void PlayScreenCreatures::openGallery(int fuzzletId, Callback onClosed) {
  auto* gallery = engine().FindObjectOfType<PopupGalleryController>(true);
  if (!gallery) {
    FeaturePopupPort::openGallery(fuzzletId, std::move(onClosed));
    return;
  }
  gallery->Show(fuzzletId);
  gallery->onClosed = std::move(onClosed);
}

void PlayScreenCreatures::OpenCreatureBag(Callback onClosed) {
  auto* bag = engine().FindObjectOfType<PopupFuzzletBagController>(true);
  // A refused call drops onClosed without calling it, so a caller can't rely on the callback to
  // learn that nothing opened. There is no base version to fall back on, as this method is not
  // part of the port.
  if (!bag || PSGameManager::gamePlayMode() == GamePlayMode::Battle) return;
  bag->Show();
  bag->onClosed = std::move(onClosed);
}

// Uses the shared notice dialog instead of a popup built in Install. Both callbacks go straight
// into the show call, so nothing is set afterwards.
void PlayScreenCreatures::showCountdownAndVideo(const std::string& message, long long secondsLeft,
                                                Callback onVideoWatched, Callback onCancel) {
  auto* dialog = PopupNoticeWithPriceController::instance(engine());
  if (!dialog) {
    FeaturePopupPort::showCountdownAndVideo(message, secondsLeft, std::move(onVideoWatched), std::move(onCancel));
    return;
  }
  // The dialog counts in double; whole seconds convert exactly up to 2^53, far beyond any
  // countdown.
  dialog->ShowWithCountdownAndVideo(message, static_cast<double>(secondsLeft), std::move(onVideoWatched),
                                    std::move(onCancel));
}

void PlayScreenCreatures::OnDestroy() {
  // Looks the service up without demanding it, so that destruction still works when the ports are
  // no longer there.
  if (auto* ports = engine().FindService<CreaturePorts>()) ports->popups.Detach(*this);
}

}  // namespace fz
