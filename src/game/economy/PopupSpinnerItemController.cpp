/*
 * Turns a slot record into a cell's picture and number, and switches the cell's light for the
 * wheel popup. BindWidgets must run first, as it finds the widgets and gives the light its
 * animator; SetData can then be called again to reuse the cell for another slot.
 */
#include "game/economy/PopupSpinnerItemController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"

namespace fz {

void PopupSpinnerItemController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtQuantity, "txtQuantity");
  if (b.Bind(collectionLight, "collectionLight"))
    lightAnim = collectionLight->AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kLightMachine));
}

void PopupSpinnerItemController::SetData(const SpinnerSlotData& slot) {
  const GameCatalog& catalog = DataContext::Current().Catalog();
  txtQuantity->SetText(std::to_string(slot.value));
  std::string icon;
  // The picture has three sources: a stone is looked up by its own type, all boosts share one
  // picture because the kind is drawn only at the pay-out, and the other slots go through their
  // item type.
  if (slot.slotType == SpinnerSlotType::Stone) {
    if (const StoneInfo* s = catalog.FindStone(slot.stoneType)) icon = s->icon;
  } else if (slot.slotType == SpinnerSlotType::Boost) {
    icon = catalog.commonSprites.boostShop;
  } else if (const ItemInfo* item = catalog.FindItem(SpinnerSlotInfo::SlotTypeToItemType(slot.slotType))) {
    icon = item->icon;
  }
  imgIcon->SetSprite(icon);
}

void PopupSpinnerItemController::ShowCollectionLight() {
  collectionLight->SetActive(true);
  if (lightAnim) lightAnim->Play("Idle");
}

void PopupSpinnerItemController::HideCollectionLight() {
  StopAllRoutines();
  collectionLight->SetActive(false);
}

void PopupSpinnerItemController::ShowCollectionLightEffect() {
  collectionLight->SetActive(true);
  if (lightAnim) lightAnim->Play("Reward");
}

}  // namespace fz
