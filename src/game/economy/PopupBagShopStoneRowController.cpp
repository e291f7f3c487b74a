/*
 * Shows one package of the offer and passes a buy tap on to the shop. SetData keeps the shared
 * package, the same object a purchase changes, so the shop can call it again with the row's own
 * data to show the new state. It also lifts the interaction mask, which the shop sets after a
 * purchase and OnBuyClicked tests. The widgets must be bound before Awake or SetData runs.
 */
#include "game/economy/PopupBagShopStoneRowController.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/BagShopStonePackageData.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameCatalog.h"
#include "game/ui/Constraints.h"

namespace fz {

void PopupBagShopStoneRowController::BindWidgets(WidgetBinder& b) {
  b.Bind(availableContainer, "availableContainer");
  b.Bind(soldOutContainer, "soldOutContainer");
  b.Bind(imgStone, "imgStone");
  b.Bind(imgStone2, "imgStone2");
  b.Bind(txtName, "txtName");
  b.Bind(txtQuantity, "txtQuantity");
  b.Bind(txtQuantity2, "txtQuantity2");
  b.Bind(txtPrice, "txtPrice");
  b.Bind(btnBuy, "btnBuy");
  b.Bind(blockInteractionMask, "blockInteractionMask");
}

void PopupBagShopStoneRowController::Awake() {
  Handle<PopupBagShopStoneRowController> self(this);
  btnBuy->onClick.AddListener([self] {
    if (self) self->OnBuyClicked();
  });
}

void PopupBagShopStoneRowController::SetData(std::shared_ptr<BagShopStonePackageData> package) {
  data = std::move(package);
  // A null package leaves the widgets as they were, and OnBuyClicked then ignores taps.
  if (!data) return;
  availableContainer->SetActive(!data->isSoldOut);
  soldOutContainer->SetActive(data->isSoldOut);
  // A stone the catalog does not have still shows its count, name and price.
  const StoneInfo* stone = DataContext::Current().Catalog().FindStone(data->stoneType);
  const std::string icon = stone ? stone->icon : std::string();
  imgStone->SetSprite(icon);
  imgStone2->SetSprite(icon);
  txtQuantity->SetText(std::to_string(data->quantity));
  txtQuantity2->SetText(std::to_string(data->quantity));
  txtPrice->SetText(std::to_string(data->price));
  txtName->SetText(std::string(NameOf(data->stoneType)) + " Stone");
  // The colour reflects the gold held at this moment, so the row has to be filled again after the
  // gold changes.
  txtPrice->SetColor(Constraints::PriceColor(DataManager::Instance().Gold(), data->price));
  // Filling the row ends its block, so it should not be done for a row whose purchase is still
  // being shown.
  blockInteractionMask->SetActive(false);
}

void PopupBagShopStoneRowController::OnBuyClicked() {
  // A sold-out package or one whose purchase is still flying cannot be bought.
  if (!data || data->isSoldOut || blockInteractionMask->activeSelf()) return;
  if (onBuyClick) onBuyClick(*this);
}

}  // namespace fz
