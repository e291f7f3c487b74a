#pragma once
// The coin shop: a gold tab that sells gold for diamonds and a diamond tab that sells nothing
// here; it says where diamonds come from and leads to the gold tab. Opened on either tab by
// the open screen's shop (ApplicationManager::OpenShopGold / OpenShopGem); the opener sets
// onClosed after Show. It can open from a priced dialog, so it draws above that dialog, and
// the gift of a purchase above the shop.
#include "engine/ui/LayoutBound.h"
#include "game/economy/ShopTab.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class PopupShopGoldController;
class Toggle;

class PopupShopController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_shop";
  static constexpr const char* kDiamondHelp =
      "Diamonds are not sold here.\nGrab gems in the machine, spin the lucky spinner, finish missions and "
      "collect new Fuzzlets in the gallery.";

  PopupShopGoldController* shopGoldController = nullptr;
  Toggle* toggleGold = nullptr;
  Toggle* toggleDiamond = nullptr;
  GameObject* diamondTab = nullptr;
  Button* btnToGold = nullptr;
  Button* btnClose = nullptr;

  void Show(ShopTab shopTab);
  using PopupBaseController::Show;
  void OnToggleValueChanged(bool value);
  void RefreshTabContent();
  void OnCloseClicked();
  // The gold tab's answer to a pack the player cannot pay: the diamond tab.
  void OnNotEnoughDiamond();
  ShopTab currentTab() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  // The gift of a purchase draws above the shop while it is open, as it was after.
  void RaiseGift(bool raise);
  int giftOrder_ = 0;
  bool giftRaised_ = false;
};

}  // namespace fz
