#include "game/core/SoundOnTouchDown.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace fz {

void SoundOnTouchDown::Awake() {
  if (!button) button = gameObject().GetComponent<Button>();
}

void SoundOnTouchDown::OnPointerDown(const PointerEventData&) {
  if (button && button->IsInteractable()) engine().Service<SoundManager>().Play(clip);
}

}  // namespace fz
