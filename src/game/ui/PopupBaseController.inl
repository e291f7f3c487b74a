#pragma once
// The back-key helpers of PopupBaseController (templates on the popup's close operation).
#include "game/core/PressBackKeyController.h"

namespace fz {

template <class T>
void PopupBaseController::RegisterBackKey(void (T::*close)()) {
  PressBackKeyController* keys = PressBackKeyController::instance();
  if (!keys) return;
  auto handler = BackKeyHandler::Of(static_cast<T*>(this), close);
  keys->RemoveCurrentCallback(handler);
  keys->RegisterNewCallback(handler);
}

template <class T>
void PopupBaseController::RemoveBackKey(void (T::*close)()) {
  if (PressBackKeyController* keys = PressBackKeyController::instance())
    keys->RemoveCurrentCallback(BackKeyHandler::Of(static_cast<T*>(this), close));
}

}  // namespace fz
