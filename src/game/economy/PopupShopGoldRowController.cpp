/*
 * Shows one gold pack and carries its purchase from the press to the flying gold. SetData must
 * come before a press, because OnClickBuy pays for the copy stored there. A press goes through the
 * gift check, CoinShop::Buy, the gift popup and onBought in that order, and ends by scheduling the
 * flight, which takes its start point from the gift's icon.
 */
#include "game/economy/PopupShopGoldRowController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/economy/CoinShop.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {

void PopupShopGoldRowController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtGoldReceived, "txtGoldReceived");
  b.Bind(txtDiamondCost, "txtDiamondCost");
  b.Bind(btnBuy, "btnBuy");
}

void PopupShopGoldRowController::Awake() {
  Handle<PopupShopGoldRowController> self(this);
  btnBuy->onClick.AddListener([self] {
    if (self) self->OnClickBuy();
  });
}

void PopupShopGoldRowController::SetData(const ShopGoldInfo& info) {
  shopGoldInfo = info;
  txtGoldReceived->SetText(std::to_string(info.goldReceived));
  txtDiamondCost->SetText(std::to_string(info.diamondCost));
  // The colour is worked out from the diamonds held at this call, so a changed balance shows only
  // after another SetData.
  txtDiamondCost->SetColor(Constraints::PriceColor(DataManager::Instance().Diamond(), info.diamondCost));
}

void PopupShopGoldRowController::OnClickBuy() {
  PopupRewardSpecialController* gift = PopupRewardSpecialController::Instance(engine());
  // The gift of the last purchase still shows: a second press would pay twice for one gift.
  if (gift && gift->gameObject().activeInHierarchy()) return;
  DataManager& data = DataManager::Instance();
  if (!CoinShop::Buy(data, shopGoldInfo)) {
    if (onNotEnoughDiamond) onNotEnoughDiamond();
    return;
  }
  if (gift) gift->Show(shopGoldInfo.goldReceived, ItemType::Gold);
  if (onBought) onBought();
  ShowEffectGold(shopGoldInfo.goldReceived);
}

void PopupShopGoldRowController::ShowEffectGold(int gold) {
  // A tween of the engine, not a routine of the row: the flight goes on when the shop closes.
  Engine* e = &engine();
  e->Service<TweenManager>().DelayedCall(static_cast<float>(kGoldEffectDelay), [e, gold] {
    // Looked up when the delay ends, not at the press; without a gift popup or its icon the flight
    // starts at the origin.
    Vec3 from{0, 0, 0};
    if (PopupRewardSpecialController* gift = PopupRewardSpecialController::Instance(*e); gift && gift->imgIcon)
      from = WorldPoint::Of(gift->imgIcon->gameObject());
    e->Service<CreaturePorts>().flights->ShowEffectItemFlying(gold, ItemType::Gold, from, [e] {
      // The ports are looked up again and tested, as they may be gone by the time the flight
      // lands.
      if (auto* p = e->FindService<CreaturePorts>()) p->hud->RefreshTopBar(true);
    });
  });
}

}  // namespace fz
