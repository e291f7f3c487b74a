/*
 * Lays out the stone bag and drives its taps, holds and exits. Show makes the missing cells, then
 * fills each from the catalog entry at the same index and the player's matching stone. A press on
 * a cell starts a routine that times the hold and shows the name bubble, while isShowingStoneInfo
 * keeps the click that ends a hold from counting as a choice. The ways out remove the back key
 * that Show registered before they hide the popup.
 */
#include "game/economy/PopupBagController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/NestedController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameCatalog.h"
#include "game/economy/PopupBagShopStoneController.h"
#include "game/economy/PopupBagStoneController.h"
#include "game/economy/PopupBagStoneInfoController.h"

namespace fz {

void PopupBagController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  stoneInfoController = NestedController::Attach<PopupBagStoneInfoController>(b, "stoneInfo");
  b.Bind(stoneContainer, "stoneContainer");
  b.Bind(btnShopStone, "btnShopStone");
  b.Bind(btnClose, "btnClose");
}

void PopupBagController::Awake() {
  PopupBaseController::Awake();
  // The listeners hold a handle and test it, so a click that arrives after the popup is destroyed
  // does nothing.
  Handle<PopupBagController> self(this);
  btnShopStone->onClick.AddListener([self] {
    if (self) self->OnShopStoneClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupBagController::MakeCells() {
  const auto& stones = DataContext::Current().Catalog().stoneInfos;
  Layouts& layouts = engine().Service<Layouts>();
  Handle<PopupBagController> self(this);
  // Cells are added but not removed, so a later opening builds just what is missing. If a build
  // fails, the cells made so far stay in use and the next Show tries again.
  while (stoneControllers.size() < stones.size()) {
    std::string error;
    auto* cell = layouts.BuildWith<PopupBagStoneController>(PopupBagStoneController::kLayout,
                                                            &stoneContainer->transform(), &error);
    if (!cell) {
      Log::Error("stone bag: {}", error);
      return;
    }
    const int i = static_cast<int>(stoneControllers.size());
    // Columns are centred on the container and rows go down. Cell 5 is in column 1 of row 1: x =
    // (1 - 1.5) * 200 = -100 and y = -200.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCellStep;
    RectTransform::Of(cell->gameObject()).SetAnchoredPosition({x, -static_cast<float>(i / kColumns) * kCellStep});
    cell->onClick = [self](PopupBagStoneController& c) {
      if (self) self->OnClick(c);
    };
    cell->onMouseDown = [self](PopupBagStoneController& c) {
      if (!self || !c.data) return;
      // All cells share one bubble, so a new press ends the routine of the previous one before
      // starting its own.
      self->StopRoutine(self->infoRoutine_);
      self->infoRoutine_ = self->StartRoutine(self->StoneInfoRoutine(Handle<PopupBagStoneController>(&c)));
    };
    stoneControllers.push_back(cell);
  }
}

void PopupBagController::Show(const std::vector<StoneType>* selectedStones, bool animated) {
  RegisterBackKey(&PopupBagController::OnCloseClicked);
  PopupBaseController::Show(animated);
  // Clears a bubble left from an earlier opening, which would otherwise still be visible and block
  // taps.
  stoneInfoController->gameObject().SetActive(false);
  isShowingStoneInfo = false;
  MakeCells();
  const auto& stones = DataContext::Current().Catalog().stoneInfos;
  DataManager& data = DataManager::Instance();
  for (size_t i = 0; i < stoneControllers.size(); ++i) {
    PopupBagStoneController* cell = stoneControllers[i];
    cell->gameObject().SetActive(i < stones.size());
    if (i >= stones.size()) continue;
    const StoneType type = stones[i].type;
    std::shared_ptr<StoneData> owned;
    // The first entry of the kind is used and null entries are skipped. No match leaves owned
    // null, which shows the cell as locked.
    for (const auto& s : data.stoneDatas)
      if (s && s->stoneType == type) {
        owned = s;
        break;
      }
    // Repeats count: with 5 stones owned and the kind listed twice, the cell shows 3 left.
    const int selected =
        selectedStones ? static_cast<int>(std::count(selectedStones->begin(), selectedStones->end(), type)) : 0;
    cell->SetData(owned != nullptr, owned, selected);
  }
}

Routine PopupBagController::StoneInfoRoutine(Handle<PopupBagStoneController> cell) {
  double held = 0;
  // Frame times are added up until the hold is long enough. The loop ends early when the touch
  // lifts or the cell is destroyed, and the test below tells these cases apart.
  while (cell && cell->isHeld && held < kHoldSeconds) {
    co_await NextFrame();
    held += time().deltaTime();
  }
  if (!cell || !cell->isHeld || !cell->data) co_return;  // a quick tap: no bubble
  isShowingStoneInfo = true;
  stoneInfoController->SetData(std::string(NameOf(cell->data->stoneType)));
  stoneInfoController->transform().SetPosition(cell->transform().position());
  stoneInfoController->gameObject().SetActive(true);
  while (cell && cell->isHeld) co_await NextFrame();
  Log::Info("Hide Stone Info");
  stoneInfoController->gameObject().SetActive(false);
  // The flag outlasts the bubble by 0.1 s, so the click sent by the same release still finds it
  // set and is ignored.
  co_await Wait(kAfterHideSeconds);
  isShowingStoneInfo = false;
}

void PopupBagController::OnClick(PopupBagStoneController& cell) {
  // A stone can be chosen just when some are left after the selection and a receiver is set.
  // Otherwise the tap leaves the bag open.
  if (isShowingStoneInfo || !cell.data || cell.quantityLeft() <= 0 || !onSelectedStone) return;
  RemoveBackKey(&PopupBagController::OnCloseClicked);
  const StoneType type = cell.data->stoneType;
  Handle<PopupBagController> self(this);
  // The choice is delivered from the hide callback. The type was copied beforehand, so the cell is
  // not needed by then.
  Hide([self, type] {
    if (!self) return;
    // The receiver is taken out before it is called, so it runs once and may set a new one for the
    // next opening.
    auto selected = std::exchange(self->onSelectedStone, nullptr);
    if (selected) selected(type);
  });
}

void PopupBagController::OnShopStoneClicked() {
  RemoveBackKey(&PopupBagController::OnCloseClicked);
  // The hide is finished directly, without Hide, and the shop opens unanimated, so the two popups
  // swap in place.
  OnHideFinished();
  if (popupBagShopStoneController) popupBagShopStoneController->Show(false);
}

void PopupBagController::OnCloseClicked() {
  RemoveBackKey(&PopupBagController::OnCloseClicked);
  Hide();
}

}  // namespace fz
