#pragma once
// A Selectable that calls onClick when clicked while it takes input. A button may have a
// key that presses it while it is the top of its screen (nothing covers its centre): Enter
// for a dialog's default button, Space for the play screen's grab.
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace fz {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  Key key = Key::Count;  // Key::Count: no key
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace fz
