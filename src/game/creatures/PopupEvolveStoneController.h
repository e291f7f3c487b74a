#pragma once
// One of the three stone slots of the evolution popup (layout popup_evolve_stone): a plus
// when empty, else the stone's icon and how many are in. Press and hold takes stones out.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Image;
class PressAndHold;
class Text;
struct SelectedStoneInfo;

class PopupEvolveStoneController : public Component, public LayoutBound {
 public:
  std::function<void(PopupEvolveStoneController&)> onClicked;
  Image* iconStone = nullptr;
  Image* iconPlus = nullptr;
  Text* txtQuantity = nullptr;
  int index = 0;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Show(const SelectedStoneInfo& info);

 private:
  PressAndHold* hold_ = nullptr;
};

}  // namespace fz
