/*
 * Puts the play screen together around the machine's manager, which holds the parts that others
 * look up: effects, creature slots, padlocks and HUD. Build runs in order of dependence: machine,
 * slots, HUD and touch mask, then the creature, economy and battle installers that read those
 * fields, then the remaining popups and the tutorial. Parts talk through callbacks holding
 * handles, so a destroyed HUD or popup turns a call into nothing. Layouts that fail are logged and
 * skipped.
 */
#include "game/scenes/PlayScreenScene.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/scenes/PlayScreenCreatures.h"
#include "game/scenes/PlayScreenEconomy.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/creatures/UnlockFuzzletButtonController.h"
#include "game/economy/PopupMissionController.h"
#include "game/economy/PopupSpinnerController.h"
#include "game/machine/MachineScene.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/PopupResetMachine.h"
#include "game/machine/RewardEffects.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/RateUsManager.h"
#include "game/menu/PopupSettingController.h"
#include "game/tutorial/ForceClickController.h"
#include "game/tutorial/GamePlayTutorialController.h"

namespace fz {

namespace {
// Builds a layout or says why not; the scene goes on without it.
template <class T>
T* BuildLayout(Layouts& layouts, const char* name, Transform* parent) {
  // The builder fills this text on failure; the null result is what callers test.
  std::string error;
  T* made = layouts.BuildWith<T>(name, parent, &error);
  if (!made) Log::Error("play screen: {}", error);
  return made;
}
// Builds a feature popup and puts it behind its HUD button: the button shows it, and the
// HUD's onClosed is set on it.
template <class T>
void WirePopup(Layouts& layouts, PlayScreenMainUIController& hud, PlayScreenMainUIController::Popup popup,
               const char* layout) {
  // A popup that failed to build sets no opener, so the HUD's entry for that button stays
  // untouched.
  T* made = BuildLayout<T>(layouts, layout, nullptr);
  if (!made) return;
  Handle<T> h(made);
  hud.SetPopupOpener(popup, [h](PopupBaseController::Callback onClosed) {
    if (!h) return;
    h->Show();
    h->onClosed = std::move(onClosed);
  });
}
}  // namespace

// Starts from the struct's defaults and replaces only the floor top and the dead line with this
// screen's values.
MachineLayoutNumbers PlayScreenScene::MachineNumbers() {
  MachineLayoutNumbers n;
  n.floorTop = kFloorTop;
  n.deadLineY = kDeadLineY;
  return n;
}

void PlayScreenScene::Register(Engine& engine) { engine.scenes().Register(kName, &PlayScreenScene::Build); }

void PlayScreenScene::Build(Scene& scene) {
  Engine& e = scene.engine();
  Engine::BuildScope scope(e);
  Layouts& layouts = e.Service<Layouts>();

  // Taken from MachineNumbers, so other code that calls it gets the same measures as the scene.
  const MachineLayoutNumbers n = MachineNumbers();
  // The machine brings the camera, background and its own look; "GRAB" is the HUD's.
  PSGameManager* gm = MachineScene::Build(scene, n, false);
  GameObject* managerObj = &gm->gameObject();
  auto* fx = managerObj->AddComponent<RewardEffects>();
  fx->UseDefaultTemplates();
  gm->effects = fx;

  GameObject* container = scene.CreateGameObject("fuzzletContainer");
  gm->fuzzletContainer = container;
  // Pointers to the manager's three handles let one loop fill them: i = 0 builds "fuzzlet1",
  // places it at kSlotPositions[0] and stores it in gm->fuzzlet1. If a layout fails, that handle
  // is left alone and the other slots keep their own positions.
  Handle<FuzzletInGameController>* slots[3] = {&gm->fuzzlet1, &gm->fuzzlet2, &gm->fuzzlet3};
  for (int i = 0; i < 3; ++i) {
    auto* slot = BuildLayout<FuzzletInGameController>(layouts, FuzzletInGameController::kLayout, &container->transform());
    if (!slot) continue;
    slot->gameObject().SetName(fmt::format("fuzzlet{}", i + 1));
    slot->transform().SetPosition(kSlotPositions[i]);
    *slots[i] = slot;
  }
  // Padlocks for the outer slots only, at the same positions as the slots they cover. Names count
  // from 1 but index from 0: i = 2 gives "unlockFuzzlet3" with index 2.
  for (int i : {0, 2}) {
    auto* lock = BuildLayout<UnlockFuzzletButtonController>(layouts, UnlockFuzzletButtonController::kLayout,
                                                            &container->transform());
    if (!lock) continue;
    lock->gameObject().SetName(fmt::format("unlockFuzzlet{}", i + 1));
    lock->transform().SetPosition(kSlotPositions[i]);
    lock->index = i;
    (i == 0 ? gm->unlockFuzzlet1 : gm->unlockFuzzlet3) = lock;
  }

  if (auto* hud = BuildLayout<PlayScreenMainUIController>(layouts, PlayScreenMainUIController::kLayout, nullptr)) {
    // Must be set before the installers below, which take the HUD from the manager to wire their
    // buttons.
    gm->uiController = hud;
    if (Transform* black = hud->transform().Find("blackMask")) gm->blackMask = black->gameObject().GetComponent<CanvasGroup>();
    // What the play logic asks of the HUD during a grab and a refill.
    if (PSGameLogicHandler* logic = gm->logicHandler.get()) {
      // The logic calls these without knowing the HUD's type, and after the HUD is destroyed each
      // call does nothing.
      Handle<PlayScreenMainUIController> h(hud);
      logic->setInteractable = [h](bool on) { if (h) h->SetInteractable(on); };
      logic->refreshAnimOfResetMachine = [h] { if (h) h->RefreshAnimOfResetMachine(); };
      logic->refreshBagStoneIndicator = [h] { if (h) h->RefreshBagStoneIndicator(); };
    }
    // A tap on the machine folds the side menu.
    if (PSGameInputHandler* input = gm->inputHandler.get()) {
      Handle<PlayScreenMainUIController> h(hud);
      input->onHideMenu = [h] { if (h) h->OnHideMenuClick(); };
    }
  }
  Layouts::Result mask = layouts.Build("block_interaction_mask");
  if (mask) {
    // The effects were created before the mask, so the mask is handed over here; if its layout
    // fails, the target is not set.
    fx->targets.blockInteractionMask = mask.root;
  } else {
    Log::Error("play screen: {}", mask.error);
  }
  // Needs the play logic, the padlocks and the HUD already on the manager, since it reads them
  // once while installing.
  PlayScreenCreatures::Install(*gm);
  PlayScreenEconomy::Install(*gm);
  if (PlayScreenBattle* battle = PlayScreenBattle::Install(*gm)) {
    // The event is logged even when there is no RateUsManager; only the prompt depends on it. The
    // engine is captured by reference and so must outlive the battle component.
    battle->checkIfPromptRateDialogue = [&e] {
      AnalyticsInit::LogEvent(e, "battle_won");
      if (RateUsManager* rate = RateUsManager::Instance(e)) rate->CheckIfPromptRateDialogue();
    };
  }
  // Read back from the manager because the HUD built above is out of scope here, and may be absent
  // if its layout failed.
  if (PlayScreenMainUIController* hud = gm->uiController.get()) {
    WireDailyPopups(layouts, *hud);
    // The same settings as the menu's, credits and all.
    if (auto* settings = PopupSettingController::Create(layouts, "play screen")) {
      Handle<PopupSettingController> h(settings);
      hud->SetPopupOpener(PlayScreenMainUIController::Popup::Setting, [h](PopupBaseController::Callback onClosed) {
        if (!h) return;
        h->Show();
        h->onClosed = std::move(onClosed);
      });
    }
  }
  // The tutorial last: it points at everything built above.
  auto* guide = BuildLayout<ForceClickController>(layouts, ForceClickController::kLayout, nullptr);
  // The guide may be null when its layout failed and is passed on as it is. The HUD comes from the
  // manager's field, so it too can be empty.
  if (auto* tutorial = BuildLayout<GamePlayTutorialController>(layouts, GamePlayTutorialController::kLayout, nullptr)) {
    tutorial->forceClickController = guide;
    tutorial->hud = gm->uiController;
  }
}

// These three popups show without arguments, so the shared helper serves them all; a new one of
// this kind needs only its own line here and a Popup value.
void PlayScreenScene::WireDailyPopups(Layouts& layouts, PlayScreenMainUIController& hud) {
  using Popup = PlayScreenMainUIController::Popup;
  WirePopup<PopupResetMachine>(layouts, hud, Popup::Reset, PopupResetMachine::kLayout);
  WirePopup<PopupMissionController>(layouts, hud, Popup::Mission, PopupMissionController::kLayout);
  WirePopup<PopupSpinnerController>(layouts, hud, Popup::Spinner, PopupSpinnerController::kLayout);
}

}  // namespace fz
