/*
 * Shows a creature's level, health and matchups, and lets the player heal or release it. Show
 * stores the record and its catalog entry, and Refresh derives all the texts and gauges from them,
 * so it can be run again whenever the record changes. Healing goes through the shared offer, whose
 * callbacks refresh the popup. Releasing changes the data at once, then blocks input and hides the
 * popup after a delay.
 */
#include "game/creatures/PopupFuzzletInfoController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/EvolveActions.h"
#include "game/creatures/FuzzletElementsView.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/PopupFuzzletBagDetailController.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }
}  // namespace

// Turns the stored health into a whole number for display. Halves go to the even side in the
// default rounding mode, so 12.5 gives 12 and 13.5 gives 14. Negative, infinite and NaN values
// give 0, and the cap of 1e9 keeps the cast within the range of an int.
int PopupFuzzletInfoController::FullHp(float hp) {
  double m = std::nearbyint(static_cast<double>(hp));
  return std::isfinite(m) && m > 0 ? static_cast<int>(std::min(m, 1e9)) : 0;
}

void PopupFuzzletInfoController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  // The hue effect is added when the layout has none, because Refresh uses it without a check.
  if (b.Bind(imgFuzzlet, "imgFuzzlet")) {
    imgFuzzletHSVModifier = imgFuzzlet->gameObject().GetComponent<HueEffect>();
    if (!imgFuzzletHSVModifier) imgFuzzletHSVModifier = imgFuzzlet->gameObject().AddComponent<HueEffect>();
  }
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(txtLevel, "txtLevel");
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(txtHp, "txtHp");
  b.Bind(sliderHp, "sliderHp");
  b.Bind(txtEvolutionForm, "txtEvolutionForm");
  elements = NestedController::Attach<FuzzletElementsView>(b, "matchups");
  b.Bind(btnHeal, "btnHeal");
  b.Bind(btnRelease, "btnRelease");
  b.Bind(btnClose, "btnClose");
}

void PopupFuzzletInfoController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  elements->Awake();
  Handle<PopupFuzzletInfoController> self(this);
  auto wire = [self](Button* b, void (PopupFuzzletInfoController::*fn)()) {
    b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnHeal, &PopupFuzzletInfoController::OnHealClick);
  wire(btnRelease, &PopupFuzzletInfoController::OnReleaseClick);
  wire(btnClose, &PopupFuzzletInfoController::OnCloseClicked);
  gameObject().SetActive(false);
}

// Rejects an unusable record before changing any state. It also clears onClosed, so a caller has
// to set its callback after this call.
void PopupFuzzletInfoController::Show(std::shared_ptr<FuzzletData> record) {
  if (!record || !record->info()) return;
  RegisterBackKey(&PopupFuzzletInfoController::OnCloseClicked);
  onClosed = nullptr;
  acted_ = false;
  PopupBaseController::Show(true);
  fuzzletData = std::move(record);
  fuzzletInfo = fuzzletData->info();
  elements->SetTypes(fuzzletInfo->types);
  Refresh();
}

void PopupFuzzletInfoController::Refresh() {
  if (!fuzzletInfo || !fuzzletData) return;
  txtName->SetText(fuzzletInfo->fuzzletNane);
  imgFuzzlet->SetSprite(fuzzletInfo->icon);
  int max = fuzzletData->maxLevel();
  txtDescription->SetText("Next Evolution is lv" + std::to_string(max));
  txtLevel->SetText(std::to_string(fuzzletData->Level()) + "/" + std::to_string(max));
  sliderLevel->SetRange(0, 1);
  // Both gauges run from 0 to 1. Level 3 of 10 gives 0.3, and the lower bound of 1 on the divisor
  // avoids a division by zero when the maximum is 0.
  sliderLevel->SetValueWithoutNotify(static_cast<float>(fuzzletData->Level()) / static_cast<float>(std::max(max, 1)));
  txtEvolutionForm->SetText(PopupFuzzletBagDetailController::EvolutionFormText(*fuzzletInfo));
  bool defeated = fuzzletData->isDefeated;
  // The hue effect and the heal button both follow the defeated flag, so a healed creature loses
  // them at the next Refresh.
  imgFuzzletHSVModifier->SetRange(defeated ? 1 : 0);
  btnHeal->gameObject().SetActive(defeated);
  int full = FullHp(fuzzletData->hp);
  // Health has no partial values here: a creature with 120 hp shows "120/120", or "0/120" with an
  // empty gauge once defeated.
  int current = defeated ? 0 : full;
  txtHp->SetText(std::to_string(current) + "/" + std::to_string(full));
  sliderHp->SetRange(0, 1);
  sliderHp->SetValueWithoutNotify(static_cast<float>(current) / static_cast<float>(std::max(full, 1)));
  elements->Refresh();
}

void PopupFuzzletInfoController::OnLeftTypeClicked() { elements->OnLeftTypeClicked(); }
void PopupFuzzletInfoController::OnRightTypeClicked() { elements->OnRightTypeClicked(); }

// Does its work only once per showing. The record leaves the player's data before the coins fly,
// so the animation and the delay only present a sale that is already done.
void PopupFuzzletInfoController::OnReleaseClick() {
  if (!isOpen() || acted_ || !fuzzletData) return;
  ReleaseOutcome out = EvolveActions::Release(DataManager::Instance(), *fuzzletData, DataManager::Context());
  if (out.refused) {
    if (auto* notice = PopupNoticeController::instance(engine()))
      notice->Show(EvolveActions::kErrorTitle, EvolveActions::kLastCreature, EvolveActions::kOkay);
    else
      Log::Warning("info: {}", EvolveActions::kLastCreature);
    return;
  }
  // Set only after the release went through; a refused one can be tried again.
  acted_ = true;
  Engine* e = &engine();
  e->Service<PopupPorts>().mask->ShowBlockInteractionMask();
  if (out.slotIndex >= 0) FuzzletSlotPopups::RefreshFuzzletAtIndex(*e, out.slotIndex);
  PortsOf(*e).flights->ShowEffectItemFlying(out.gold, ItemType::Gold, WorldPoint::Of(imgFuzzlet->gameObject()),
                                            [e] { PortsOf(*e).hud->RefreshTopBar(true); });
  Handle<PopupFuzzletInfoController> self(this);
  e->Service<TweenManager>()
      .DelayedCall(RELEASE_TO_CLOSE_SECONDS,
                   [self, e] {
                     // Runs before the handle check because the mask belongs to the whole screen,
                     // not to this popup.
                     e->Service<PopupPorts>().mask->HideBlockInteractionMask();
                     if (!self) return;
                     self->RemoveBackKey(&PopupFuzzletInfoController::OnCloseClicked);
                     // Hides directly instead of calling OnCloseClicked, so closing after a
                     // release does not run the interstitial check.
                     self->Hide();
                   })
      .SetTarget(*this);
}

void PopupFuzzletInfoController::OnHealClick() {
  if (!isOpen() || !fuzzletData || !fuzzletData->isDefeated || !fuzzletInfo) return;
  Engine* e = &engine();
  Handle<PopupFuzzletInfoController> self(this);
  // A copy of the shared pointer ties the offer to this creature, even if the popup is opened for
  // another one in the meantime.
  std::shared_ptr<FuzzletData> record = fuzzletData;
  FuzzletSlotPopups::OfferHeal(
      *e, fuzzletInfo->fuzzletNane, record,
      [self, e] {
        if (self) self->Refresh();
        // Runs even when the popup is gone, since the slots in the world show the creature too;
        // this is why the engine is captured separately.
        FuzzletSlotPopups::RefreshFuzzlet(*e);
      },
      [self] {
        if (self) self->Refresh();
      });
}

// The ad check comes last, after the popup has started to hide, and is skipped when there is no
// ads manager. The isOpen check keeps a repeated close from triggering it again.
void PopupFuzzletInfoController::OnCloseClicked() {
  if (!isOpen()) return;
  RemoveBackKey(&PopupFuzzletInfoController::OnCloseClicked);
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

}  // namespace fz
