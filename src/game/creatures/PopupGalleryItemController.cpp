/*
 * Shows one gallery form and pays out its one-time reward. The owner calls SetData, which picks
 * the locked or unlocked look, the notice and the reward button. A tap on the item goes to the
 * owner through onClick, while a tap on the reward is handled here: take, save, then animate.
 */
#include "game/creatures/PopupGalleryItemController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/GalleryPage.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/data/UnlockFuzzletReward.h"

namespace fz {

void PopupGalleryItemController::BindWidgets(WidgetBinder& b) {
  btnItem = gameObject().GetComponent<Button>();
  b.Bind(notUnlocked, "notUnlocked");
  b.Bind(unlockedContainer, "unlockedContainer");
  b.Bind(imgFuzzlet, "imgFuzzlet");
  b.Bind(imgNotice, "imgNotice");
  // The reward picture and quantity are bound only together with their container, so they stay
  // null without it.
  if (b.BindOptional(receiveDiamondContainer, "receiveDiamondContainer")) {
    b.Bind(imgReward, "imgReward");
    b.Bind(txtRewardQuantity, "txtRewardQuantity");
  }
}

void PopupGalleryItemController::Awake() {
  // Owners call Awake themselves. A second run would add the listeners again, and one tap would
  // then act twice.
  if (wired_) return;
  wired_ = true;
  Handle<PopupGalleryItemController> self(this);
  if (btnItem) btnItem->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  if (receiveDiamondContainer) receiveDiamondContainer->onClick.AddListener([self] {
    if (self) self->OnReceivedDiamondClick();
  });
}

void PopupGalleryItemController::SetData(bool unlocked, bool isViewed, bool isReceivedDiamond, const FuzzletInfo* form) {
  info = form;
  // A null form counts as locked, so form is never read below the locked branch when null.
  isUnlocked = unlocked && form;
  imgNotice->SetActive(isUnlocked && !isViewed);
  // Items are reused from page to page, so the reward starts hidden and each early return below
  // leaves it that way.
  if (receiveDiamondContainer) receiveDiamondContainer->gameObject().SetActive(false);
  if (!isUnlocked) {
    notUnlocked->SetActive(true);
    unlockedContainer->SetActive(false);
    return;
  }
  notUnlocked->SetActive(false);
  unlockedContainer->SetActive(true);
  imgFuzzlet->SetSprite(form->icon);
  if (isReceivedDiamond || !receiveDiamondContainer || !offersReward) return;
  const GameCatalog& catalog = DataManager::Context().Catalog();
  const UnlockFuzzletReward* row = GalleryPage::OfferedReward(*form, catalog);
  if (!row) return;
  receiveDiamondContainer->gameObject().SetActive(true);
  const ItemInfo* item = catalog.FindItem(row->reward.type);
  if (item) imgReward->SetSprite(item->icon);
  // A single item shows no number; a quantity of 5 shows "5".
  txtRewardQuantity->SetText(row->reward.quantity < 2 ? "" : std::to_string(row->reward.quantity));
}

void PopupGalleryItemController::OnClick() {
  if (onClick) onClick(*this);
}

void PopupGalleryItemController::OnReceivedDiamondClick() {
  if (!info || !receiveDiamondContainer || !receiveDiamondContainer->gameObject().activeSelf()) return;
  // Hidden before the reward is taken, so a second tap stops at the activeSelf test above.
  receiveDiamondContainer->gameObject().SetActive(false);
  ItemData reward;
  if (!GalleryPage::TakeReward(DataManager::Instance(), *info, DataManager::Context().Catalog(), &reward)) return;
  DataManager::Save();
  // The callback captures the engine instead of this item, so it does not depend on the item when
  // the flight ends.
  Engine* e = &engine();
  e->Service<CreaturePorts>().flights->ShowEffectItemFlying(
      reward.quantity, reward.type, WorldPoint::Of(receiveDiamondContainer->gameObject()),
      [e] { e->Service<CreaturePorts>().hud->RefreshTopBar(true); });
}

}  // namespace fz
