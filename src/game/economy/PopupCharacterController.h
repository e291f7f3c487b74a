#pragma once
// The character popup: pages of characters (one toggle per page) and the gacha tab. It opens
// on the equipped character's page with it selected. Equipping, here or from the gacha's
// result, puts the figure on the open screen at once (the rider on the claw). While the
// gacha draws, the close button and the back key do nothing.
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class PopupCharacterTabCharacterController;
class PopupCharacterTabGachaController;
class Toggle;

class PopupCharacterController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_character";
  static constexpr int kPageToggles = 3;  // togglePage0 … togglePage2 of the layout

  PopupCharacterTabCharacterController* characterController = nullptr;
  PopupCharacterTabGachaController* gachaController = nullptr;
  Toggle* toggleGacha = nullptr;
  std::vector<Toggle*> toggleCharacterPages;
  Button* btnClose = nullptr;

  void Show();
  void OnToggleValueChanged(bool value);
  void RefreshPage();
  void OnCloseClick();
  int pageCount() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  // The figure and badges of the open screen follow the player's characters.
  void RefreshScreen();
};

}  // namespace fz
