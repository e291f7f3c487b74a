/*
 * Shows one form's detail and lets the player follow its evolutions as a chain of popups. Show
 * marks the form as viewed, gives its types to the matchup view and leaves the remaining widgets
 * to Refresh. Tapping an unlocked next form builds another detail under the same parent; nested_
 * points forward to it and replaced points back. Closing a chained detail goes back one link and
 * destroys the closed object, while a detail with no replaced is only hidden and can be shown
 * again.
 */
#include "game/creatures/PopupGalleryDetailController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletElementsView.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupFuzzletBagDetailController.h"
#include "game/creatures/PopupGalleryDetailElementController.h"
#include "game/creatures/PopupGalleryItemController.h"
#include "game/data/DataManager.h"
#include "game/data/FormType.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
bool Has(const List<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

void PopupGalleryDetailController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(txtNo, "txtNo");
  elementControllers.clear();
  for (int i = 0; i < kBadges; ++i)
    elementControllers.push_back(
        NestedController::Attach<PopupGalleryDetailElementController>(b, "element" + std::to_string(i + 1)));
  b.Bind(icon, "icon");
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  elements = NestedController::Attach<FuzzletElementsView>(b, "matchups");
  evolutions.clear();
  for (int i = 0; i < kEvolutions; ++i)
    evolutions.push_back(NestedController::Attach<PopupGalleryItemController>(b, "evolution" + std::to_string(i + 1)));
  b.Bind(btnClose, "btnClose");
}

void PopupGalleryDetailController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  elements->Awake();
  Handle<PopupGalleryDetailController> self(this);
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  for (PopupGalleryItemController* item : evolutions) {
    item->Awake();
    // Makes SetData return before it looks up a reward, so these items show only the picture and
    // the notice.
    item->offersReward = false;
    item->onClick = [self](PopupGalleryItemController& it) {
      if (self) self->OnEvolutionClicked(it);
    };
  }
  gameObject().SetActive(false);
}

void PopupGalleryDetailController::Show(const FuzzletInfo& info) {
  RegisterBackKey(&PopupGalleryDetailController::OnCloseClicked);
  PopupBaseController::Show(true);
  fuzzletInfo = &info;
  // The HUD buttons are refreshed only when MarkViewed returns true.
  if (PopupFuzzletBagDetailController::MarkViewed(info.id)) engine().Service<CreaturePorts>().hud->RefreshButtons();
  // The types go in before Refresh, which ends by redrawing the matchup view.
  elements->SetTypes(info.types);
  Refresh();
}

void PopupGalleryDetailController::Refresh() {
  if (!fuzzletInfo) return;
  const FuzzletInfo& f = *fuzzletInfo;
  txtNo->SetText(std::to_string(f.id));
  PopupFuzzletBagDetailController::ShowBadges(f, elementControllers, nullptr, nullptr);
  icon->SetSprite(f.icon);
  txtName->SetText(f.fuzzletNane);
  txtDescription->SetText(f.fuzzletStory);
  // If a form evolves into B, C and the failed form F, the detail of F lists B, C and F. A failed
  // form with no previous form recorded uses its own list.
  const FuzzletInfo* from = f.formType() == FormType::FailedForm && f.previousEvolutionForm ? f.previousEvolutionForm : &f;
  const DataManager& data = DataManager::Instance();
  for (size_t i = 0; i < evolutions.size(); ++i) {
    // With two next forms the first two slots are filled and the third gets null and is hidden.
    // Forms beyond the third slot are not shown.
    const FuzzletInfo* next = i < from->nextEvolutionForms.size() ? from->nextEvolutionForms[i] : nullptr;
    evolutions[i]->gameObject().SetActive(next != nullptr);
    if (next) evolutions[i]->SetData(Has(data.unlockedFuzzlets, next->id), Has(data.viewedFuzzlets, next->id), true, next);
  }
  elements->Refresh();
}

void PopupGalleryDetailController::OnLeftTypeClicked() { elements->OnLeftTypeClicked(); }
void PopupGalleryDetailController::OnRightTypeClicked() { elements->OnRightTypeClicked(); }

void PopupGalleryDetailController::OnEvolutionClicked(PopupGalleryItemController& item) {
  // A set nested_ means a fresh detail already stands in for this one, so a second tap must not
  // build another.
  if (!isOpen() || !item.isUnlocked || !item.info || nested_) return;
  std::string error;
  Transform* parent = transform().parent();
  auto* fresh = engine().Service<Layouts>().BuildWith<PopupGalleryDetailController>(kLayout, parent, &error);
  // Nothing has been hidden or unregistered yet, so after a failed build this detail simply stays
  // open.
  if (!fresh) {
    Log::Error("gallery detail: {}", error);
    return;
  }
  // One plus sign is added per link, so the names in a chain differ: name, name+, name++.
  fresh->gameObject().SetName(gameObject().name() + "+");
  nested_ = fresh;
  // The back link is set before the fresh detail is shown, since its close callback relies on it
  // to find the way back.
  fresh->replaced = this;
  // This handler leaves the back-key list before the fresh detail's Show registers its own, so the
  // back key closes the visible one.
  RemoveBackKey(&PopupGalleryDetailController::OnCloseClicked);
  HideTemporary();
  fresh->Show(*item.info);
}

void PopupGalleryDetailController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupGalleryDetailController::OnCloseClicked);
  Handle<PopupGalleryDetailController> self(this);
  Hide([self] {
    if (!self || !self->replaced) return;
    PopupGalleryDetailController* back = self->replaced.get();
    // Cleared so that the returning detail accepts taps on its next forms again.
    back->nested_.reset();
    if (back->fuzzletInfo) back->Show(*back->fuzzletInfo);
    // Destroying comes last, after the earlier detail has been restored through this one's link.
    self->engine().Destroy(&self->gameObject());
  });
}

}  // namespace fz
