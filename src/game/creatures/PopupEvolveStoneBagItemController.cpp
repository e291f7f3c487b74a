/*
 * Shows one owned stone type with its remaining count and passes presses on to the popup through
 * onClicked, handing over the cell itself so the popup can read its stoneData.
 */
#include "game/creatures/PopupEvolveStoneBagItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/PressAndHold.h"
#include "game/data/StoneData.h"

namespace fz {

void PopupEvolveStoneBagItemController::BindWidgets(WidgetBinder& b) {
  b.Bind(content, "content");
  b.Bind(iconStone, "iconStone");
  b.Bind(txtQuantity, "txtQuantity");
}

void PopupEvolveStoneBagItemController::Awake() {
  hold_ = gameObject().GetComponent<PressAndHold>();
  if (!hold_) hold_ = gameObject().AddComponent<PressAndHold>();
  hold_->clickOnRelease = true;
  Handle<PopupEvolveStoneBagItemController> self(this);
  hold_->onClick = [self] {
    if (self && self->onClicked) self->onClicked(*self.get());
  };
}

void PopupEvolveStoneBagItemController::Show(std::shared_ptr<StoneData> stone, int left) {
  stoneData = std::move(stone);
  // Visibility depends on the owned quantity, not on what is left: with 3 owned and all 3 in the
  // slots, the cell stays and reads "x0".
  bool shown = stoneData && stoneData->quantity > 0;
  content->SetActive(shown);
  if (!shown) return;
  const StoneInfo* info = stoneData->info();
  // Without a catalog entry the sprite path is built from the type's name.
  iconStone->SetSprite(info ? info->icon : "stone/" + std::string(NameOf(stoneData->stoneType)));
  txtQuantity->SetText("x" + std::to_string(left));
}

}  // namespace fz
