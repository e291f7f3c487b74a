#include "game/creatures/PressAndHold.h"

#include "engine/core/Engine.h"

namespace fz {

void PressAndHold::OnPointerDown(const PointerEventData&) {
  held_ = true;
  elapsed_ = REPEAT_SECONDS;  // the first click fires at once
  Tick(0);
}

void PressAndHold::OnPointerUp(const PointerEventData&) {
  if (!held_) return;
  if (clickOnRelease) Tick(engine().time().deltaTime());
  held_ = false;
}

void PressAndHold::Update() {
  if (held_) Tick(engine().time().deltaTime());
}

void PressAndHold::Tick(float dt) {
  elapsed_ += dt;
  if (elapsed_ < REPEAT_SECONDS) return;
  elapsed_ = 0;
  if (onClick) {
    auto click = onClick;  // the click may rebuild what holds this
    click();
  }
}

}  // namespace fz
