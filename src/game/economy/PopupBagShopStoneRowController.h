#pragma once
// One package of the stone shop: the stone twice (icon and count), its name, the gold price
// (in the not-enough colour when the player cannot pay it), or the sold-out face. The mask
// blocks the row while its purchase is being shown.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class BagShopStonePackageData;
class Button;
class GameObject;
class Image;
class Text;

class PopupBagShopStoneRowController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_bag_shop_stone_row";

  std::function<void(PopupBagShopStoneRowController&)> onBuyClick;
  GameObject* availableContainer = nullptr;
  GameObject* soldOutContainer = nullptr;
  Image* imgStone = nullptr;
  Image* imgStone2 = nullptr;
  Text* txtName = nullptr;
  Text* txtQuantity = nullptr;
  Text* txtQuantity2 = nullptr;
  Text* txtPrice = nullptr;
  Button* btnBuy = nullptr;
  GameObject* blockInteractionMask = nullptr;
  std::shared_ptr<BagShopStonePackageData> data;

  void SetData(std::shared_ptr<BagShopStonePackageData> package);
  void OnBuyClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
