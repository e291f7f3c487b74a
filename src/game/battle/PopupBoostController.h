#pragma once
// The boost popup: a cell per boost (stock, use, buy, running), the free boost for a video
// (offered while some boost is idle and the last free one is long enough ago, and only when
// a video is ready), and the balloon with a boost's description. It refreshes itself once a
// second while open. The battle opens it with a callback for the fighter's badge; the HUD
// opens it with none.
#include <array>
#include <functional>

#include "engine/ui/LayoutBound.h"
#include "game/data/BoostType.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class CanvasGroup;
class GameObject;
class PopupBoostCellController;
class Text;

class PopupBoostController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_boost";
  static constexpr float kBalloonSeconds = 3.0f;
  static constexpr float kBalloonFadeSeconds = 0.2f;
  static constexpr float kRefreshSeconds = 1.0f;

  std::function<void(BoostType)> onBoostUsed;
  PopupBoostCellController* x2Damage = nullptr;
  PopupBoostCellController* strenth = nullptr;
  PopupBoostCellController* speed = nullptr;
  CanvasGroup* popupInfo = nullptr;
  Text* txtPopupInfoDescription = nullptr;
  GameObject* watchVideoForBoostContainer = nullptr;
  Button* btnWatchVideo = nullptr;
  Button* btnClose = nullptr;

  // Opens with this callback for a started boost (none: nobody is told).
  void Show(std::function<void(BoostType)> onBoostUsed);
  void Refresh();
  // Starts the boost (no stock taken), tells onBoostUsed, refreshes.
  void UseBoost(BoostType type);
  void OnWatchVideoClicked();
  void OnCellIconClicked(PopupBoostCellController& cell);
  // The balloon stays until hidden (the tutorial's boost lesson reads it out).
  void StopInfoAutoHide();
  void HideInfo();
  // No free video boost in this showing (the tutorial's lesson uses the stock).
  void HideVideoOffer();
  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void Started(BoostType type);
  Routine RefreshRoutine();
  Routine HideBalloonLater();
  std::array<PopupBoostCellController*, 3> cells() const { return {x2Damage, strenth, speed}; }

  RoutineHandle refreshRoutine_, balloonRoutine_;
  bool videoOfferHidden_ = false;
};

}  // namespace fz
