#pragma once
// One cell of the evolution popup's stone bag (layout popup_evolve_stone_cell): an owned
// stone type with what is left of it after the slots, or nothing. Press and hold puts
// stones into the slots, the release frame included.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class GameObject;
class Image;
class PressAndHold;
class StoneData;
class Text;

class PopupEvolveStoneBagItemController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_evolve_stone_cell";

  std::function<void(PopupEvolveStoneBagItemController&)> onClicked;
  GameObject* content = nullptr;
  Image* iconStone = nullptr;
  Text* txtQuantity = nullptr;
  std::shared_ptr<StoneData> stoneData;
  bool isSelected = false;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  // The cell shows stone with `left` remaining, or is empty (null).
  void Show(std::shared_ptr<StoneData> stone, int left);

 private:
  PressAndHold* hold_ = nullptr;
};

}  // namespace fz
