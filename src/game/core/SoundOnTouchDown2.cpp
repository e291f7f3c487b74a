/*
 * Plays its clip on each pointer down, with no button or interactable check.
 */
#include "game/core/SoundOnTouchDown2.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"

namespace fz {

void SoundOnTouchDown2::OnPointerDown(const PointerEventData&) { engine().Service<SoundManager>().Play(clip); }

}  // namespace fz
