#include "game/machine/PlayPointer.h"

#include "engine/input/Input.h"

namespace fz {

namespace {
constexpr float kWorldHeight = 20.48f;  // the world camera's view, centred on the origin
}

Vec2 PlayPointer::WorldPosition(Engine& engine) {
  Vec2 p = engine.Service<Input>().pointerPosition();
  float k = kWorldHeight / Input::kReferenceHeight;
  return {(p.x - Input::kReferenceWidth / 2) * k, (Input::kReferenceHeight / 2 - p.y) * k};
}

bool PlayPointer::IsOverUI(Engine&) { return false; }

}  // namespace fz
