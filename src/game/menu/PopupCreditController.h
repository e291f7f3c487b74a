#pragma once
// The credits page the settings popup opens: who made the game and with what. Close or the
// back key hides it; its opener's onClosed brings the settings back.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;

class PopupCreditController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_credit";

  Button* btnClose = nullptr;

  void Show();
  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
