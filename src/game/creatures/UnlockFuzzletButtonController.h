#pragma once
// The lock over a slot that can be bought (slot 0 and slot 2). A tap asks to unlock slot
// `index`; the play screen's HUD answers with the unlock popup once that is wired.
#include <functional>

#include "engine/core/Component.h"

namespace fz {

class UnlockFuzzletButtonController : public Component {
 public:
  static constexpr const char* kLayout = "fuzzlet_unlock_button";

  int index = 0;
  // What a tap does (the HUD's ShowPopupUnlockFuzzlet); unset, nothing.
  std::function<void(int index)> onClicked;

  void Awake() override;
};

}  // namespace fz
