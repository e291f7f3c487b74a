#include "game/machine/BoxChatController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void BoxChatController::BindWidgets(WidgetBinder& binder) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  binder.Bind(txtMessage, "txtMessage");
}

void BoxChatController::Show(const std::string& message) {
  gameObject().SetActive(true);
  if (!canvasGroup) return;
  auto& tweens = engine().Service<TweenManager>();
  tweens.Kill(canvasGroup);
  canvasGroup->SetAlpha(1);
  if (txtMessage) txtMessage->SetText(message);
  CanvasGroup* group = canvasGroup;
  tweens.Fade([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, FADE_SECONDS)
      .SetDelay(HOLD_SECONDS)
      .SetTarget(*group);
}

const std::string& BoxChatController::message() const {
  static const std::string none;
  return txtMessage ? txtMessage->text() : none;
}

}  // namespace fz
