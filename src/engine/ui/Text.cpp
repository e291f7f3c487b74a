/*
 * Queues the text for drawing from a copy of its style, with the colour replaced by DrawColor's
 * result; empty text queues nothing.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace fz {

void Text::EmitDraws(DrawList& list, const UiDrawContext& ctx) {
  if (style_.text.empty()) return;
  TextStyle s = style_;
  Color c = DrawColor(1);
  s.color = c;
  list.AddTextItem(std::move(s), rectTransform().rect(), LocalToScreen(ctx.worldToScreen), ctx.alpha, ctx.key,
                   ctx.clip);
}

}  // namespace fz
