/*
 * Passes a click on to onClick only while the button takes input.
 */
#include "engine/ui/Button.h"

namespace fz {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace fz
