/*
 * Shows one stone kind in the bag and reports touches on it. SetData stores the stone and the
 * number already selected, and quantityLeft gives the difference, which sets both the count and
 * the greying. The pointer handlers keep isHeld up to date and call the bag's callbacks; the bag's
 * hold routine watches that flag to see when the touch lifts.
 */
#include "game/economy/PopupBagStoneController.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/GreyEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/GameCatalog.h"
#include "game/data/StoneData.h"

namespace fz {

void PopupBagStoneController::BindWidgets(WidgetBinder& b) {
  b.Bind(notUnlocked, "notUnlocked");
  b.Bind(unlockedContainer, "unlockedContainer");
  b.Bind(imgStone, "imgStone");
  b.Bind(txtQuantity, "txtQuantity");
  if (imgStone) {
    // The grey effect is found or added here, because SetData uses it unchecked.
    imgStoneUIEffect = imgStone->gameObject().GetComponent<GreyEffect>();
    if (!imgStoneUIEffect) imgStoneUIEffect = imgStone->gameObject().AddComponent<GreyEffect>();
  }
}

int PopupBagStoneController::quantityLeft() const { return data ? data->quantity - selectedQuantity : 0; }

void PopupBagStoneController::SetData(bool isUnlocked, std::shared_ptr<StoneData> stoneData, int selected) {
  data = std::move(stoneData);
  selectedQuantity = selected;
  notUnlocked->SetActive(!isUnlocked);
  unlockedContainer->SetActive(isUnlocked);
  // Clears the grey of an earlier filling, since a locked cell returns before the factor is set
  // again.
  imgStoneUIEffect->SetEffectFactor(0);
  if (!isUnlocked || !data) return;
  if (const StoneInfo* info = data->info()) imgStone->SetSprite(info->icon);
  const int left = quantityLeft();
  txtQuantity->SetText(std::to_string(left));
  // With 3 owned and 3 selected, 0 are left and the stone turns grey.
  imgStoneUIEffect->SetEffectFactor(left <= 0 ? 1.0f : 0.0f);
}

void PopupBagStoneController::OnPointerDown(const PointerEventData&) {
  // Set before the callback, because the hold routine it starts ends at once if the cell is not
  // held.
  isHeld = true;
  if (onMouseDown) onMouseDown(*this);
}

void PopupBagStoneController::OnPointerUp(const PointerEventData&) { isHeld = false; }

void PopupBagStoneController::OnPointerClick(const PointerEventData&) {
  if (onClick) onClick(*this);
}

}  // namespace fz
