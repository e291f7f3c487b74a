#pragma once
// The creature bag (layout "popup_fuzzlet_bag"): pages of bag cells, or the locked notice
// while a slot is locked. While it is open the slots show their heal and evolve buttons, and
// a creature is moved by dragging it from a cell or slot onto another, which swaps the two
// records. Dragging works only while the bag is the topmost popup; a drag still held when it
// stops being topmost or the bag closes is ended without a drop.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/FuzzletBagRules.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class FuzzletBagSlotData;
class FuzzletData;
class FuzzletDragEffectController;
class GameObject;
class PopupEvolveController;
class PopupFuzzletBagCellController;
class PopupFuzzletBagDetailController;
class PopupFuzzletBagMouseDragReceiver;
class Text;

class PopupFuzzletBagController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_fuzzlet_bag";
  static constexpr const char* kDragLayout = "fuzzlet_drag_effect";
  static constexpr int kCells = 9;
  // The drop area over a slot, in world units (the slot's canvas).
  static constexpr float kSlotWidth = 2.5f, kSlotHeight = 2.3f;

  Handle<PopupFuzzletBagDetailController> detailController;  // found on the screen when unset
  Handle<PopupEvolveController> popupEvolveController;

  GameObject* contentContainer = nullptr;
  GameObject* allFuzzletSlotNotUnlockedContainer = nullptr;
  Text* txtPage = nullptr;
  Button* btnLeft = nullptr;
  Button* btnRight = nullptr;
  Button* btnClose = nullptr;
  GameObject* cellContainer = nullptr;
  std::vector<PopupFuzzletBagCellController*> cellControllers;

  int page = 0;
  Vec2 lastWorldPosition;
  Handle<PopupFuzzletBagMouseDragReceiver> selectedMouseDragReceiver;
  Handle<FuzzletDragEffectController> fuzzletDragEffect;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show();
  void Refresh();
  void OnClicked(PopupFuzzletBagCellController& cell);
  void OnEvolveClicked(PopupFuzzletBagCellController& cell);
  void OnHealClicked(PopupFuzzletBagCellController& cell);
  void OnArrowLeftClicked();
  void OnArrowRightClicked();
  void OnCloseClicked();  // also the back key

  // The place and record a receiver stands for (a cell by its position on the page).
  BagPlace PlaceOf(const PopupFuzzletBagMouseDragReceiver& receiver) const;
  std::shared_ptr<FuzzletData> GetFuzzletDataForMouseDragReceiver(const PopupFuzzletBagMouseDragReceiver& receiver);
  void SetFuzzletDataForMouseDragReceiver(std::shared_ptr<FuzzletData> fuzzletData,
                                          const PopupFuzzletBagMouseDragReceiver& receiver);

  int PageCount() const;
  // Open, not hiding, and on top of every other popup (the back key's top entry).
  bool IsTopmost() const;
  bool anyLockedSlot() const;
  // The receivers: one per cell, then one per slot.
  const std::vector<PopupFuzzletBagMouseDragReceiver*>& receivers() const { return receivers_; }
  // Where the drag picture is, in the world.
  Vec2 dragWorldPosition() const { return dragWorld_; }

 private:
  void Press(Vec2 world);
  void Release();
  void EndDrag();
  void PlaceReceivers();
  void MakeReceivers();
  void RemoveReceivers();
  PopupFuzzletBagMouseDragReceiver* ReceiverAt(Vec2 world);
  void MoveDragPicture();
  void ShowNotice(const char* message);
  PopupFuzzletBagDetailController* Detail();
  PopupEvolveController* Evolve();
  std::shared_ptr<FuzzletBagSlotData> BagRecord(int index) const;

  std::vector<PopupFuzzletBagMouseDragReceiver*> receivers_;
  Handle<GameObject> receiverRoot_;
  Vec2 dragWorld_;
};

}  // namespace fz
