#pragma once
// One cell of the lucky wheel: the slot's picture and quantity, and the light that marks the
// slot under the pointer ("Reward" pulses on the paid one).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/SpinnerSlotData.h"

namespace fz {

class Animator;
class GameObject;
class Image;
class Text;

class PopupSpinnerItemController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "spinner_cell";
  static constexpr const char* kLightMachine = "spinner_light";

  Image* imgIcon = nullptr;
  Text* txtQuantity = nullptr;
  GameObject* collectionLight = nullptr;
  Animator* lightAnim = nullptr;

  void SetData(const SpinnerSlotData& slot);
  void ShowCollectionLight();
  void HideCollectionLight();
  void ShowCollectionLightEffect();

  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
