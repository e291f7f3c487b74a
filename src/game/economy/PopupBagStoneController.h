#pragma once
// One cell of the stone bag: a kind the player has had shows its stone and count (greyed at
// 0), one never had shows the locked face. A tap and a press are handed to the bag.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class GameObject;
class GreyEffect;
class Image;
class StoneData;
class Text;

class PopupBagStoneController : public Component,
                                public LayoutBound,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerClickHandler {
 public:
  static constexpr const char* kLayout = "popup_bag_stone";

  std::function<void(PopupBagStoneController&)> onMouseDown;
  std::function<void(PopupBagStoneController&)> onClick;
  GameObject* notUnlocked = nullptr;
  GameObject* unlockedContainer = nullptr;
  Image* imgStone = nullptr;
  GreyEffect* imgStoneUIEffect = nullptr;
  Text* txtQuantity = nullptr;
  std::shared_ptr<StoneData> data;
  int selectedQuantity = 0;
  bool isHeld = false;  // the touch that pressed it is still down

  void SetData(bool isUnlocked, std::shared_ptr<StoneData> stoneData, int selected);
  int quantityLeft() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
