/*
 * Answers both pointer questions by asking the engine's input and UI event services afresh on each
 * call.
 */
#include "game/machine/PlayPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace fz {

Vec2 PlayPointer::WorldPosition(Engine& engine) { return engine.Service<Input>().pointerWorldPosition(); }

bool PlayPointer::IsOverUI(Engine& engine) { return engine.Service<EventSystem>().IsPointerOverGameObject(); }

}  // namespace fz
