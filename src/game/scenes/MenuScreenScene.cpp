/*
 * Assembles the menu scene in one pass: island first, then the manager that takes its walkers and
 * walking area, then the display, then the popups behind the display's buttons. Each button
 * reaches its popup through an opener stored on the display, which shows the popup and passes on
 * the display's close callback. A layout that fails is logged and left out, and the rest of the
 * scene is still built where it can be.
 */
#include "game/scenes/MenuScreenScene.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Layouts.h"
#include "game/creatures/PopupGalleryController.h"
#include "game/creatures/PopupGalleryDetailController.h"
#include "game/economy/PopupMissionController.h"
#include "game/economy/PopupSpinnerController.h"
#include "game/machine/RewardEffects.h"
#include "game/menu/FuzzletController.h"
#include "game/menu/MenuIslandBuilder.h"
#include "game/menu/MenuScreenMainUIController.h"
#include "game/menu/MenuScreenManager.h"
#include "game/menu/PopupMoreGameController.h"
#include "game/menu/PopupSettingController.h"
#include "game/scenes/MenuScreenEconomy.h"

namespace fz {

namespace {
using Popup = MenuScreenMainUIController::Popup;

// Returns null once the failure is logged, so a caller must check the result or pass it to
// something that accepts null, as Wire does.
template <class T>
T* BuildLayout(Layouts& layouts, const char* name) {
  std::string error;
  T* made = layouts.BuildWith<T>(name, nullptr, &error);
  if (!made) Log::Error("menu screen: {}", error);
  return made;
}

// The popup shows, and the display's onClosed is set on it.
template <class T>
void Wire(MenuScreenMainUIController& ui, Popup popup, T* made) {
  if (!made) return;
  // A handle, since the display may keep the opener longer than the popup lives. While Show runs
  // the popup still has its earlier onClosed; the new one takes over only afterwards.
  Handle<T> h(made);
  ui.SetPopupOpener(popup, [h](MenuScreenMainUIController::Callback onClosed) {
    if (!h) return;
    h->Show();
    h->onClosed = std::move(onClosed);
  });
}
}  // namespace

void MenuScreenScene::Register(Engine& engine) { engine.scenes().Register(kName, &MenuScreenScene::Build); }

void MenuScreenScene::Build(Scene& scene) {
  Engine& e = scene.engine();
  Engine::BuildScope scope(e);
  Layouts& layouts = e.Service<Layouts>();

  MenuIsland island = MenuIslandBuilder::Build(scene);
  GameObject* managerObj = scene.CreateGameObject("MenuScreenManager");
  auto* manager = managerObj->AddComponent<MenuScreenManager>();
  auto* fx = managerObj->AddComponent<RewardEffects>();
  fx->UseDefaultTemplates();
  manager->effects = fx;
  manager->fuzzletMovementArea = island.area;
  manager->fuzzlet1 = island.walkers[0];
  manager->fuzzlet2 = island.walkers[1];
  manager->fuzzlet3 = island.walkers[2];
  manager->equipedCharacterPlaceHolder = island.characterPlace;

  auto* ui = BuildLayout<MenuScreenMainUIController>(layouts, MenuScreenMainUIController::kLayout);
  manager->mainUIController = ui;
  Layouts::Result mask = layouts.Build("block_interaction_mask");
  if (mask) {
    fx->targets.blockInteractionMask = mask.root;
  } else {
    Log::Error("menu screen: {}", mask.error);
  }
  // Everything below hangs on the display's buttons, so without a display no popup is built. The
  // island, the manager and the mask stay.
  if (!ui) return;

  MenuScreenEconomy::Install(*manager);
  Wire(*ui, Popup::Mission, BuildLayout<PopupMissionController>(layouts, PopupMissionController::kLayout));
  Wire(*ui, Popup::Spinner, BuildLayout<PopupSpinnerController>(layouts, PopupSpinnerController::kLayout));
  if (auto* gallery = BuildLayout<PopupGalleryController>(layouts, PopupGalleryController::kLayout)) {
    // Built only along with the gallery, and its pointer is not kept here.
    BuildLayout<PopupGalleryDetailController>(layouts, PopupGalleryDetailController::kLayout);
    Handle<PopupGalleryController> h(gallery);
    ui->SetPopupOpener(Popup::Gallery, [h](MenuScreenMainUIController::Callback onClosed) {
      if (!h) return;
      // Wire calls Show without an argument, so the gallery has its own opener, which passes -1
      // where a creature id could stand.
      h->Show(-1);
      h->onClosed = std::move(onClosed);
    });
  }
  Wire(*ui, Popup::Setting, PopupSettingController::Create(layouts, "menu screen"));
  // Stored on the display directly instead of behind an opener; it is null if the layout failed.
  ui->popupMoreGameController = BuildLayout<PopupMoreGameController>(layouts, PopupMoreGameController::kLayout);
}

}  // namespace fz
