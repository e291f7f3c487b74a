/*
 * Shows one boost and turns its clicks into BoostActions calls. The owner sets boostType and the
 * callbacks and then calls SetData whenever the state may have changed. The cell does not redraw
 * itself after a click: it reports through onUsed and relies on the owner to call SetData again.
 */
#include "game/battle/PopupBoostCellController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/battle/BoostActions.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/GameCatalog.h"
#include "game/ui/Constraints.h"

namespace fz {

void PopupBoostCellController::BindWidgets(WidgetBinder& b) {
  b.Bind(btnIcon, "btnIcon");
  b.Bind(availableContainer, "availableContainer");
  b.Bind(txtQuantity, "availableContainer/txtQuantity");
  b.Bind(btnUse, "btnUse");
  b.Bind(btnUsed, "btnUsed");
  b.Bind(btnPrice, "btnPrice");
  b.Bind(txtPrice, "btnPrice/txtPrice");
  b.Bind(btnWatchVideo, "btnWatchVideo");
}

void PopupBoostCellController::Awake() {
  btnUse->onClick.AddListener([this] { OnUseClicked(); });
  btnPrice->onClick.AddListener([this] { OnBuyClicked(); });
  btnIcon->onClick.AddListener([this] { OnIconClicked(); });
}

// All four buttons go off and exactly one comes back on, with running taking priority over stock.
// A running boost with 2 in stock shows "Used" and still shows the quantity 2. btnWatchVideo stays
// off in each case.
void PopupBoostCellController::SetData(bool isUsed) {
  const int stock = BoostActions::Stock(boostType);
  availableContainer->SetActive(stock > 0);
  txtQuantity->SetText(std::to_string(stock));
  for (Button* b : {btnUse, btnUsed, btnPrice, btnWatchVideo}) b->gameObject().SetActive(false);
  if (isUsed) {
    btnUsed->gameObject().SetActive(true);
  } else if (stock > 0) {
    btnUse->gameObject().SetActive(true);
  } else {
    const BoostInfo* info = DataManager::Context().Catalog().battleInfo.FindBoost(boostType);
    // A boost missing from the catalog shows a price of 0.
    const int price = info ? info->price : 0;
    btnPrice->gameObject().SetActive(true);
    txtPrice->SetText(std::to_string(price));
    txtPrice->SetColor(Constraints::PriceColor(DataManager::Instance().Diamond(), price));
  }
}

// onUsed fires only when the boost really started; other results leave the cell as it is.
void PopupBoostCellController::OnUseClicked() {
  if (BoostActions::Use(boostType) == BoostActions::Result::Started && onUsed) onUsed();
}

void PopupBoostCellController::OnBuyClicked() {
  switch (BoostActions::Buy(boostType)) {
    case BoostActions::Result::NotEnoughDiamonds:
      if (openShopGem) openShopGem();
      break;
    case BoostActions::Result::Started:
      // The purchase has changed the diamonds, so the top bar is redrawn before the owner is told.
      if (auto* ports = engine().FindService<CreaturePorts>()) ports->hud->RefreshTopBar(true);
      if (onUsed) onUsed();
      break;
    default:
      break;
  }
}

void PopupBoostCellController::OnIconClicked() {
  if (onIconClicked) onIconClicked(*this);
}

}  // namespace fz
