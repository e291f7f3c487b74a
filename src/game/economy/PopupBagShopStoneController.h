#pragma once
// The stone shop: the offer's packages for gold, the time left until a new offer (a video
// draws one at once), and the button that turns the shop into the stone bag in place, where
// the stones of a purchase fly. A sold-out package shows sold out until the next offer.
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class Image;
class PopupBagController;
class PopupBagShopStoneRowController;
class Text;

class PopupBagShopStoneController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_bag_shop_stone";
  static constexpr const char* kRefreshMessage = "Reset stone now?";
  static constexpr float kFlightSeconds = 0.5f;
  // The flight's scatter, in reference pixels (about a fifth of a world unit).
  static constexpr float kTargetScatter = 19.0f;
  static constexpr float kMiddleScatter = 94.0f;

  PopupBagController* popupBagController = nullptr;
  Text* txtCountdown = nullptr;
  GameObject* itemContainer = nullptr;
  std::vector<PopupBagShopStoneRowController*> items;
  Button* btnBack = nullptr;
  Image* imgButtonBack = nullptr;
  Button* btnRefresh = nullptr;
  Button* btnClose = nullptr;
  GameObject* flyLayer = nullptr;  // where the flying stones are drawn

  void Show(bool animated = true);
  void Refresh();
  void OnCloseClicked();
  void OnButtonBackClicked();
  void OnButtonRefreshClicked();
  void OnBuy(PopupBagShopStoneRowController& row);
  // quantity stones from fromPosition to the back button; onFinished when the first lands.
  void ShowEffectStoneFlying(int quantity, const std::string& stoneIcon, Vec3 fromPosition, Callback onFinished);

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  Routine CountdownRoutine();
  RoutineHandle countdown_;
};

}  // namespace fz
