/*
 * Displays one stone slot and reports presses through onClicked; it doesn't change the selection
 * itself, so the owner has to call Show again with the new contents.
 */
#include "game/creatures/PopupEvolveStoneController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/PressAndHold.h"
#include "game/creatures/SelectedStoneInfo.h"
#include "game/data/GameCatalog.h"
#include "game/data/DataContext.h"

namespace fz {

void PopupEvolveStoneController::BindWidgets(WidgetBinder& b) {
  b.Bind(iconStone, "iconStone");
  b.Bind(iconPlus, "iconPlus");
  b.Bind(txtQuantity, "txtQuantity");
}

void PopupEvolveStoneController::Awake() {
  hold_ = gameObject().GetComponent<PressAndHold>();
  if (!hold_) hold_ = gameObject().AddComponent<PressAndHold>();
  // The handle makes a press that arrives after the slot is destroyed do nothing.
  Handle<PopupEvolveStoneController> self(this);
  hold_->onClick = [self] {
    if (self && self->onClicked) self->onClicked(*self.get());
  };
}

void PopupEvolveStoneController::Show(const SelectedStoneInfo& info) {
  bool empty = info.empty();
  iconPlus->gameObject().SetActive(empty);
  iconStone->gameObject().SetActive(!empty);
  txtQuantity->gameObject().SetActive(!empty);
  // An empty slot keeps its old sprite and text, which is harmless as both are hidden and are set
  // again before the next stone is seen.
  if (empty) return;
  const StoneInfo* stone = DataContext::Current().Catalog().FindStone(info.stoneType);
  iconStone->SetSprite(stone ? stone->icon : "stone/" + std::string(NameOf(info.stoneType)));
  txtQuantity->SetText(std::to_string(info.quantity));
}

}  // namespace fz
