/*
 * Turns a needle step by step, either on calls to Tick or from a routine started on enable.
 */
#include "game/ui/ClockController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace fz {

void ClockController::Awake() {
  if (!needle) needle = transform().Find("needle");
}

void ClockController::Tick() {
  if (needle) needle->SetLocalRotation(needle->localRotation() + kTickDegrees);
}

void ClockController::OnEnable() {
  if (autoRun) StartRoutine(C_AutoRun());
}

Routine ClockController::C_AutoRun() {
  while (true) {
    // The wait comes first, so the needle rests for a second after enabling.
    co_await Wait(1);
    Tick();
  }
}

}  // namespace fz
