#pragma once
// The gacha's result: the character won, with a button that equips it at once.
#include <functional>
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class Image;
class Text;

class PopupCharacterGachaRewardController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_character_gacha_reward";

  std::function<void()> onEquipClicked;
  Image* imgIcon = nullptr;
  Text* txtDescription = nullptr;
  Button* btnEquip = nullptr;
  Button* btnClose = nullptr;

  void Show(int quantity, const std::string& icon, const std::string& name, bool showDoubleReward = true);
  using PopupBaseController::Show;
  void OnCloseClicked();
  void OnEquipClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
