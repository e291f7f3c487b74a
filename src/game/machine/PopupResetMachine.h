#pragma once
// The machine reset popup, opened by the reset widget: a reset for gold (its price climbs
// through the day's ladder), for diamonds (flat), or for a rewarded video (a few a day; at
// the limit a countdown to midnight stands in its place); during the tutorial's reset step
// only a free button. A paid reset only sets the refill moment to now: the widget's
// countdown refills the machine on its next tick. Short of money it opens the shop (or, on
// a screen without one, says what is missing) and stays open.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class ClockController;
class GameObject;
class Text;

class PopupResetMachine : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_reset_machine";
  static constexpr float kCountdownTickSeconds = 1.0f;

  Text* txtGold = nullptr;
  Text* txtDiamond = nullptr;
  Button* btnGold = nullptr;
  Button* btnDiamond = nullptr;
  Button* btnFree = nullptr;
  Button* btnVideo = nullptr;
  Button* btnClose = nullptr;
  Text* txtVideoLeft = nullptr;
  GameObject* btnVideoCountdownContainer = nullptr;
  Text* txtVideoCountdown = nullptr;
  ClockController* clockController = nullptr;
  // The tutorial's hook for the free button; unset, the free tap performs the gold reset.
  std::function<void()> onFreeClicked;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDisable() override;

  void Show();
  void Refresh();
  // The price of the next gold reset (without the tutorial's free one).
  int GetResetMachineGold() const;
  void OnResetGoldClick();
  void OnResetDiamondClick();
  void OnResetVideoClick();
  void OnResetFreeClick();
  void OnCloseClicked();
  // A reset is paid in this showing (later taps until the next Show do nothing).
  bool paidThisShowing() const { return paid_; }

 private:
  // The paid reset: the refill moment is now and the mission counts; then the popup hides.
  static void ApplyReset();
  void HideAfterReset();
  // Short of money: the shop on that tab, laid out again when it closes; without a shop a notice.
  void OpenShopFor(bool gold, int price, int have);
  void StartVideoCountdown();
  void StopVideoCountdown();
  Routine C_VideoCountdown();

  RoutineHandle countdown_;
  bool paid_ = false;
};

}  // namespace fz
