#pragma once
// The stone bag: one cell per catalog stone, in catalog order, with what the player holds.
// Holding a cell for 0.2 s shows the stone's name until the touch lifts. Its shop button
// turns the bag into the stone shop in place. A tap hands a stone kind to onSelectedStone
// when one is set (nothing sets it: the bag is a display).
#include <functional>
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/data/StoneType.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class PopupBagShopStoneController;
class PopupBagStoneController;
class PopupBagStoneInfoController;

class PopupBagController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_bag";
  static constexpr double kHoldSeconds = 0.2;
  static constexpr double kAfterHideSeconds = 0.1;
  static constexpr int kColumns = 4;
  static constexpr float kCellStep = 200.0f;

  PopupBagShopStoneController* popupBagShopStoneController = nullptr;
  std::function<void(StoneType)> onSelectedStone;
  PopupBagStoneInfoController* stoneInfoController = nullptr;
  std::vector<PopupBagStoneController*> stoneControllers;
  GameObject* stoneContainer = nullptr;
  Button* btnShopStone = nullptr;
  Button* btnClose = nullptr;
  bool isShowingStoneInfo = false;

  void Show(const std::vector<StoneType>* selectedStones = nullptr, bool animated = true);
  void OnClick(PopupBagStoneController& cell);
  void OnShopStoneClicked();
  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void MakeCells();
  Routine StoneInfoRoutine(Handle<PopupBagStoneController> cell);
  RoutineHandle infoRoutine_;
};

}  // namespace fz
