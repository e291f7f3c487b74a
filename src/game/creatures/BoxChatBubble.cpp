/*
 * Mirrors the chat controller's state onto the widgets once per frame and never writes back to it.
 * Without a controller the bubble is left as it is.
 */
#include "game/creatures/BoxChatBubble.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/ui/BoxChatController.h"

namespace fz {

void BoxChatBubble::BindWidgets(WidgetBinder& binder) { binder.Bind(txtMessage, "txtMessage"); }

void BoxChatBubble::Awake() {
  if (!chat) chat = gameObject().GetComponent<BoxChatController>();
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  // Applied once right away, so the layout's own text and alpha do not linger until the first
  // LateUpdate.
  LateUpdate();
}

void BoxChatBubble::LateUpdate() {
  if (!chat) return;
  canvasGroup->SetAlpha(chat->alpha());
  // The text is set only when it differs, which spares needless updates.
  if (txtMessage && txtMessage->text() != chat->message()) txtMessage->SetText(chat->message());
}

}  // namespace fz
