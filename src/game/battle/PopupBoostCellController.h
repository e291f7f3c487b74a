#pragma once
// One boost in the boost popup: its stock, and one of "Use" (idle with stock), "Used" (it
// runs) or its price in diamonds (tinted when the player has too few).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/BoostType.h"

namespace fz {

class Button;
class GameObject;
class Text;

class PopupBoostCellController : public Component, public LayoutBound {
 public:
  std::function<void(PopupBoostCellController&)> onIconClicked;
  std::function<void()> onUsed;
  // Short of diamonds: the shop's diamond tab.
  std::function<void()> openShopGem;
  BoostType boostType = BoostType::DoubleDamage;

  Button* btnIcon = nullptr;
  GameObject* availableContainer = nullptr;
  Text* txtQuantity = nullptr;
  Button* btnUse = nullptr;
  Button* btnUsed = nullptr;
  Button* btnPrice = nullptr;
  Text* txtPrice = nullptr;
  Button* btnWatchVideo = nullptr;

  void SetData(bool isUsed);
  void OnUseClicked();
  void OnBuyClicked();
  void OnIconClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
