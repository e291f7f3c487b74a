#pragma once
// The lucky spinner: a wheel of the player's slots (cells built from the slot count), a free
// spin a day and a video spin a refresh period. A spin speeds the wheel up for at least 4 s,
// draws the winner by weight, slows down onto it and pays the slot under the pointer. While
// the wheel turns the mask blocks every tap and neither close nor the back key does anything.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/SpinnerInfo.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Animator;
class Button;
class GameObject;
class Image;
class PopupSpinnerItemController;
class Text;

class PopupSpinnerController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_spinner";
  static constexpr const char* kTitleMachine = "spinner_title";
  static constexpr float kCellRadius = 262;      // canvas units from the wheel's centre
  static constexpr float kPayoutDelay = 0.2f;     // seconds after the stop
  static constexpr float kRefreshAfterReward = 3;
  static constexpr float kBoostEffectSeconds = 2.5f;
  static constexpr const char* kSpinHint = "Spin to collect special items";
  // "Comeback In: 5m:07s"; from an hour on the hours come first ("Comeback In: 7h:05m:07s").
  static std::string ComebackText(int64_t secondsLeft);
  static constexpr const char* kSpinning = "Spinning...";

  Text* txtDesciption = nullptr;
  Animator* titleAnim = nullptr;
  GameObject* wheel = nullptr;
  Button* btnSpin = nullptr;
  Button* btnVideoSpin = nullptr;
  Button* btnClose = nullptr;
  GameObject* blockInteractionMask = nullptr;
  GameObject* effectBoost = nullptr;
  Image* iconBoost = nullptr;
  GameObject* rewardContainer = nullptr;
  SpinnerInfo spinnerInfo;  // the catalog's record, taken at each showing
  std::vector<PopupSpinnerItemController*> rewardCells;
  int currentPosition = 0;

  void Show();
  void OnCloseClick();
  void OnSpinClick();
  void OnVideoSpinClick();
  void Refresh();
  void RefreshSpinButton();
  void RefreshTitleAnim();
  void RefreshCollectionLight();
  // The wheel is turning (or paying out).
  bool isRolling() const { return rolling_; }
  float angle() const { return angle_; }
  // The slot the last spin drew (the stop aims at it; the pay-out is the slot under the pointer).
  int drawnSlot() const { return drawn_; }

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDisable() override;

 private:
  void StartRolling();
  Routine C_Roll();
  Routine C_Countdown();
  Routine C_WatchVideoReady();
  Routine C_RefreshLater();
  void ShowReward(int slot);
  // The wheel turned to the angle; a new slot under the pointer ticks and moves the light.
  void TurnTo(float angle);
  // One cell per slot, laid out round the wheel; rebuilt only when the count changes.
  void BuildCells();
  void StopPopupRoutines();
  Vec3 CellPosition(int slot) const;

  GameObject* title_ = nullptr;
  float angle_ = 0;
  int drawn_ = -1;
  bool rolling_ = false;
  bool videoAsked_ = false;
  std::vector<GameObject*> dividers_;
  RoutineHandle countdown_, watchVideo_, refreshLater_, roll_, boostHide_;
};

}  // namespace fz
