/*
 * Show starts one tween per line, and the tween reads alpha_ and writes through SetAlpha, which
 * keeps alpha_ and the canvas group at the same value.
 */
#include "game/ui/BoxChatController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void BoxChatController::BindWidgets(WidgetBinder& binder) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  binder.Bind(txtMessage, "txtMessage");
}

void BoxChatController::SetAlpha(float a) {
  alpha_ = a;
  if (canvasGroup) canvasGroup->SetAlpha(a);
}

void BoxChatController::Show(const std::string& message) {
  gameObject().SetActive(true);
  SetAlpha(1);
  // The former fade would otherwise go on lowering the alpha under the new line.
  fade_.Kill();
  message_ = message;
  if (txtMessage) txtMessage->SetText(message);
  // A line is gone 1.0 + 0.3 = 1.3 seconds after Show.
  fade_ = engine()
              .Service<TweenManager>()
              .Fade([this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 0, FADE_TIME)
              .SetDelay(HOLD_TIME)
              .SetTarget(*this);
}

}  // namespace fz
