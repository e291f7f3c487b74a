/*
 * Adds a press sound to buttons and plays it on pointer down, asking at that moment whether the
 * button is interactable; without a button it stays silent.
 */
#include "game/core/SoundOnTouchDown.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace fz {

void SoundOnTouchDown::AddToButtons(GameObject& root) {
  for (Button* b : root.GetComponentsInChildren<Button>(true))
    if (!b->gameObject().GetComponent<SoundOnTouchDown>()) b->gameObject().AddComponent<SoundOnTouchDown>();
}

void SoundOnTouchDown::Awake() {
  if (!button) button = gameObject().GetComponent<Button>();
}

void SoundOnTouchDown::OnPointerDown(const PointerEventData&) {
  if (button && button->IsInteractable()) engine().Service<SoundManager>().Play(clip);
}

}  // namespace fz
