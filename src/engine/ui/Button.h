#pragma once
// A Selectable that calls onClick when clicked while it takes input.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace fz {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace fz
