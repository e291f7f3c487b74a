/*
 * Drives the bubble's line and opacity with one delayed fade tween, whose handle is kept so that
 * the next Show can stop it.
 */
#include "game/machine/BoxChatController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace fz {

void BoxChatController::Show(const std::string& message) {
  gameObject().SetActive(true);
  SetAlpha(1);
  // Left running, the earlier fade would keep writing alpha_ while the new line is meant to hold
  // at full opacity.
  fade_.Kill();
  message_ = message;
  fade_ = engine()
              .Service<TweenManager>()
              .Fade([this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 0, FADE_TIME)
              .SetDelay(HOLD_TIME)
              .SetTarget(*this);
}

}  // namespace fz
