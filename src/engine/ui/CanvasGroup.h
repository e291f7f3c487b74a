#pragma once
// Alpha and input for a whole subtree: alpha multiplies down the tree, interactable false
// disables every Selectable below (they still draw), blocksRaycasts false lets the pointer
// pass through. ignoreParentGroups starts afresh from this group.
#include "engine/core/Component.h"

namespace fz {

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether the groups on obj and above let its Selectables take input.
  static bool AllowsInteraction(const GameObject& obj);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace fz
