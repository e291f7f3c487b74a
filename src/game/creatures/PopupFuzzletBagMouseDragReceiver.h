#pragma once
// A place the bag picks a creature up from and drops it on: a bag cell (cellController) or a
// slot (indexOfFuzzlet). A trigger area on the layer "ClawBagDragReceiver" that the bag keeps
// over its widget while it is open.
#include "engine/core/Component.h"

namespace fz {

class Collider2D;
class PopupFuzzletBagCellController;

class PopupFuzzletBagMouseDragReceiver : public Component {
 public:
  static constexpr int kLayer = 10;  // "ClawBagDragReceiver"
  static constexpr unsigned kLayerMask = 1u << kLayer;

  Collider2D* collider2D = nullptr;
  PopupFuzzletBagCellController* cellController = nullptr;  // null for a slot
  int indexOfFuzzlet = -1;                                   // the slot, for a slot

  void Awake() override;
};

}  // namespace fz
