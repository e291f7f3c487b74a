/*
 * Shows one creature record and carries out its release. Show stores the record and its catalog
 * entry, marks the form as viewed and passes the elements to the matchups view, after which
 * Refresh fills the widgets from the stored entry. A release changes the data first, then blocks
 * input, sends the coins off and closes the popup after a short delay. The static helpers keep no
 * state; the info popup uses the same form text.
 */
#include "game/creatures/PopupFuzzletBagDetailController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/EvolveActions.h"
#include "game/creatures/FuzzletElementsView.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupGalleryDetailElementController.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/FormType.h"
#include "game/data/GameCatalog.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }
}  // namespace

std::string PopupFuzzletBagDetailController::EvolutionFormText(const FuzzletInfo& info) {
  return "Evolution Form: #" + std::to_string(info.id) + (info.formType() == FormType::FinalForm ? " Final" : "");
}

// Lays out the badges for one to three elements. Elements whose stone is not in the catalog stay
// hidden.
void PopupFuzzletBagDetailController::ShowBadges(const FuzzletInfo& info,
                                                 const std::vector<PopupGalleryDetailElementController*>& badges,
                                                 Image* left, Image* right) {
  const GameCatalog& catalog = DataManager::Context().Catalog();
  // Everything is hidden first, since the same widgets are reused and could still show the
  // previous creature. The squares are optional and may be null.
  if (left) left->gameObject().SetActive(false);
  if (right) right->gameObject().SetActive(false);
  for (auto* b : badges) b->gameObject().SetActive(false);
  // With three or more elements and both squares present, only the first gets a badge; otherwise
  // each element gets one, up to the number of badges.
  size_t shown = std::min(info.types.size() >= 3 && left && right ? 1 : info.types.size(), badges.size());
  for (size_t i = 0; i < shown; ++i)
    if (const StoneInfo* stone = catalog.FindStone(info.types[i])) {
      badges[i]->gameObject().SetActive(true);
      badges[i]->SetData(*stone);
      // The shown badges stand centred in a row.
      RectTransform& rt = RectTransform::Of(badges[i]->gameObject());
      // Offsets are taken from the middle of the row. Two badges stand at (0 - 0.5) * 96 = -48 and
      // 48, three at -96, 0 and 96. An unknown stone keeps its place as a gap, because the
      // position comes from the index.
      float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * kBadgePitch;
      rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
    }
  if (shown != 1 || info.types.size() < 3) return;
  Image* squares[2] = {left, right};
  // The squares take the second and third elements, types[1] on the left and types[2] on the
  // right.
  for (size_t i = 0; i < 2; ++i)
    if (const StoneInfo* stone = catalog.FindStone(info.types[i + 1])) {
      squares[i]->gameObject().SetActive(true);
      squares[i]->SetSprite(stone->iconOfTypeSquare);
    }
}

// Keeps the list free of duplicates. Show uses the result to refresh the HUD buttons only when a
// form is new.
bool PopupFuzzletBagDetailController::MarkViewed(int id) {
  List<int>& viewed = DataManager::Instance().viewedFuzzlets;
  if (std::find(viewed.begin(), viewed.end(), id) != viewed.end()) return false;
  viewed.push_back(id);
  return true;
}

void PopupFuzzletBagDetailController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  b.Bind(icon, "icon");
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(txtEvolutionForm, "txtEvolutionForm");
  elementControllers.clear();
  for (int i = 0; i < kBadges; ++i)
    elementControllers.push_back(
        NestedController::Attach<PopupGalleryDetailElementController>(b, "element" + std::to_string(i + 1)));
  b.Bind(elementLeft, "elementLeft");
  b.Bind(elementRight, "elementRight");
  elements = NestedController::Attach<FuzzletElementsView>(b, "matchups");
  b.Bind(btnRelease, "btnRelease");
  b.Bind(btnClose, "btnClose");
}

void PopupFuzzletBagDetailController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  elements->Awake();
  Handle<PopupFuzzletBagDetailController> self(this);
  btnRelease->onClick.AddListener([self] {
    if (self) self->OnReleaseClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

// A null record, or one the catalog does not know, returns before anything is touched, so a popup
// already on screen keeps its creature and callback.
void PopupFuzzletBagDetailController::Show(std::shared_ptr<FuzzletData> record) {
  if (!record || !record->info()) return;
  RegisterBackKey(&PopupFuzzletBagDetailController::OnCloseClicked);
  onClosed = nullptr;
  acted_ = false;
  PopupBaseController::Show(true);
  fuzzletData = std::move(record);
  fuzzletInfo = fuzzletData->info();
  if (MarkViewed(fuzzletInfo->id)) PortsOf(engine()).hud->RefreshButtons();
  // The matchups view needs its types before Refresh, which redraws it too.
  elements->SetTypes(fuzzletInfo->types);
  Refresh();
}

void PopupFuzzletBagDetailController::Refresh() {
  if (!fuzzletInfo) return;
  icon->SetSprite(fuzzletInfo->icon);
  txtName->SetText(fuzzletInfo->fuzzletNane);
  txtDescription->SetText(fuzzletInfo->fuzzletStory);
  txtEvolutionForm->SetText(EvolutionFormText(*fuzzletInfo));
  ShowBadges(*fuzzletInfo, elementControllers, elementLeft, elementRight);
  elements->Refresh();
}

void PopupFuzzletBagDetailController::OnLeftTypeClicked() { elements->OnLeftTypeClicked(); }
void PopupFuzzletBagDetailController::OnRightTypeClicked() { elements->OnRightTypeClicked(); }

// The acted_ flag stops a second click from selling the creature again during the closing delay.
void PopupFuzzletBagDetailController::OnReleaseClicked() {
  if (!isOpen() || acted_ || !fuzzletData) return;
  DataManager& data = DataManager::Instance();
  ReleaseOutcome out = EvolveActions::Release(data, *fuzzletData, DataManager::Context());
  // A refusal leaves acted_ false, so the button still works after the notice.
  if (out.refused) {
    if (auto* notice = PopupNoticeController::instance(engine()))
      notice->Show(EvolveActions::kErrorTitle, EvolveActions::kLastCreature, EvolveActions::kOkay);
    else
      Log::Warning("bag detail: {}", EvolveActions::kLastCreature);
    return;
  }
  acted_ = true;
  // The callbacks below keep the engine pointer, because they may run when the popup no longer
  // exists.
  Engine* e = &engine();
  e->Service<PopupPorts>().mask->ShowBlockInteractionMask();
  // A negative index means the creature was not in a slot, so there is no slot to redraw.
  if (out.slotIndex >= 0) FuzzletSlotPopups::RefreshFuzzletAtIndex(*e, out.slotIndex);
  Vec3 from = WorldPoint::Of(icon->gameObject());
  // Starts the coins above the picture: an icon at y = 1 sends them from y = 3.
  from.y += COINS_ABOVE_ICON;
  PortsOf(*e).flights->ShowEffectItemFlying(out.gold, ItemType::Gold, from,
                                            [e] { PortsOf(*e).hud->RefreshTopBar(true); });
  Handle<PopupFuzzletBagDetailController> self(this);
  e->Service<TweenManager>()
      .DelayedCall(RELEASE_TO_CLOSE_SECONDS,
                   [self, e] {
                     // The mask is lifted before the handle is checked, so this callback gives
                     // input back even if the popup is gone.
                     e->Service<PopupPorts>().mask->HideBlockInteractionMask();
                     if (!self) return;
                     self->RemoveBackKey(&PopupFuzzletBagDetailController::OnCloseClicked);
                     self->Hide();
                   })
      .SetTarget(*this);
}

void PopupFuzzletBagDetailController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupFuzzletBagDetailController::OnCloseClicked);
  Hide();
}

}  // namespace fz
