#pragma once
// One gold pack of the coin shop: the gold it pays, its diamond cost (in the not-enough
// colour when the player cannot pay it) and the buy button. Bought: the gift popup shows the
// gold, which then flies to the open screen's top bar. Too few diamonds: nothing is charged
// and onNotEnoughDiamond runs. A press while the gift of a purchase is still open is ignored.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/ShopGoldInfo.h"

namespace fz {

class Button;
class Text;

class PopupShopGoldRowController : public Component, public LayoutBound {
 public:
  static constexpr double kGoldEffectDelay = 0.5;

  std::function<void()> onNotEnoughDiamond;
  std::function<void()> onBought;  // the tab lays every row out again
  Text* txtGoldReceived = nullptr;
  Text* txtDiamondCost = nullptr;
  Button* btnBuy = nullptr;
  ShopGoldInfo shopGoldInfo;

  void SetData(const ShopGoldInfo& info);
  void OnClickBuy();
  void ShowEffectGold(int gold);

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
