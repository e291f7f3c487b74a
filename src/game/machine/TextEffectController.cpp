/*
 * Ties the two text lines to their layout widgets and gives the object a CanvasGroup for the fade
 * when it has none.
 */
#include "game/machine/TextEffectController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void TextEffectController::BindWidgets(WidgetBinder& binder) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  binder.Bind(text1, "text1");
  binder.Bind(text2, "text2");
}

}  // namespace fz
