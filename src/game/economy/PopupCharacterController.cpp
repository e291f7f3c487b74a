/*
 * Switches one popup between the gacha tab and the pages of the character tab, with the toggles
 * holding which of them is in view. Show sets the toggles silently and then calls RefreshPage
 * once; later taps reach the same method through OnToggleValueChanged. The tabs know nothing of
 * the popup: they report an equip or a win through callbacks set here, and those lead to
 * RefreshScreen. Closing asks the gacha tab first whether a draw is running.
 */
#include "game/economy/PopupCharacterController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/NestedController.h"
#include "game/data/GameCatalog.h"
#include "game/economy/CharacterGacha.h"
#include "game/economy/PopupCharacterTabCharacterController.h"
#include "game/economy/PopupCharacterTabGachaController.h"
#include "game/services/VideoAdsManager.h"

namespace fz {

void PopupCharacterController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  characterController = NestedController::Attach<PopupCharacterTabCharacterController>(b, "characterTab");
  gachaController = NestedController::Attach<PopupCharacterTabGachaController>(b, "gachaTab");
  b.Bind(toggleGacha, "toggleGacha");
  toggleCharacterPages.clear();
  // A toggle that does not bind is skipped, yet the position in this list serves as the page
  // number, so the ones that bind must have no gap before them.
  for (int i = 0; i < kPageToggles; ++i) {
    Toggle* t = nullptr;
    if (b.Bind(t, "togglePage" + std::to_string(i))) toggleCharacterPages.push_back(t);
  }
  b.Bind(btnClose, "btnClose");
}

void PopupCharacterController::Awake() {
  PopupBaseController::Awake();
  // Listeners capture a handle and test it, so a call that comes after the popup is gone does
  // nothing.
  Handle<PopupCharacterController> self(this);
  auto changed = [self](bool on) {
    if (self) self->OnToggleValueChanged(on);
  };
  toggleGacha->onValueChanged.AddListener(changed);
  for (Toggle* t : toggleCharacterPages) t->onValueChanged.AddListener(changed);
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClick();
  });
  characterController->onEquipped = [self] {
    if (self) self->RefreshScreen();
  };
  gachaController->onCharactersChanged = [self] {
    if (self) self->RefreshScreen();
  };
  gameObject().SetActive(false);
}

int PopupCharacterController::pageCount() const {
  const int count = static_cast<int>(DataContext::Current().Catalog().characterInfos.characterInfos.size());
  return CharacterGacha::PageCount(count, characterController->pageSize());
}

void PopupCharacterController::Show() {
  RegisterBackKey(&PopupCharacterController::OnCloseClick);
  PopupBaseController::Show(true);
  const int pages = pageCount();
  for (size_t i = 0; i < toggleCharacterPages.size(); ++i)
    toggleCharacterPages[i]->gameObject().SetActive(static_cast<int>(i) < pages);
  // InitDefault sets currentPage, which is read further down to choose the toggle, so it has to
  // run first.
  characterController->InitDefault();
  characterController->RefreshAll();
  Handle<PopupCharacterController> self(this);
  // Assigned at each showing, which replaces the previous callback instead of adding a second one.
  gachaController->onEquipClicked = [self] {
    if (!self) return;
    self->characterController->InitDefault();
    self->characterController->RefreshAll();
    self->RefreshScreen();
  };
  const int page = characterController->currentPage;
  // A page without a toggle leaves the toggles as they were, and RefreshPage then follows that
  // older state. Otherwise, page 1 of three gives off, on, off with the gacha toggle off.
  if (page < static_cast<int>(toggleCharacterPages.size())) {
    toggleGacha->SetIsOnWithoutNotify(false);
    for (size_t i = 0; i < toggleCharacterPages.size(); ++i)
      toggleCharacterPages[i]->SetIsOnWithoutNotify(static_cast<int>(i) == page);
  }
  RefreshPage();
}

// The toggle going off is ignored; the one coming on does the refresh.
void PopupCharacterController::OnToggleValueChanged(bool value) {
  if (value) RefreshPage();
}

// The gacha toggle is asked first and wins over any page toggle. Otherwise the first page toggle
// that is on gives the page, and page 0 is used when none is.
void PopupCharacterController::RefreshPage() {
  if (toggleGacha->isOn()) {
    gachaController->gameObject().SetActive(true);
    characterController->gameObject().SetActive(false);
    gachaController->Refresh();
    return;
  }
  int page = 0;
  for (size_t i = 0; i < toggleCharacterPages.size(); ++i)
    if (toggleCharacterPages[i]->isOn()) {
      page = static_cast<int>(i);
      break;
    }
  gachaController->gameObject().SetActive(false);
  characterController->gameObject().SetActive(true);
  characterController->SelectPage(page);
}

void PopupCharacterController::OnCloseClick() {
  // Leaving before RemoveBackKey keeps the back key registered, so it can still close the popup
  // once the draw has ended.
  if (gachaController->isRunning()) return;
  RemoveBackKey(&PopupCharacterController::OnCloseClick);
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

void PopupCharacterController::RefreshScreen() {
  HudPort& hud = engine().Service<CreaturePorts>().hud.get();
  hud.RefreshEquipedCharacter();
  hud.RefreshButtons();
}

}  // namespace fz
