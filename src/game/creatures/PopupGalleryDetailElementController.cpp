/*
 * Puts a stone's type picture on one badge; BindWidgets must run first, since SetData writes
 * straight to the bound image.
 */
#include "game/creatures/PopupGalleryDetailElementController.h"

#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/StoneInfo.h"

namespace fz {

void PopupGalleryDetailElementController::BindWidgets(WidgetBinder& b) { b.Bind(imgElement, "imgElement"); }

void PopupGalleryDetailElementController::SetData(const StoneInfo& stone) { imgElement->SetSprite(stone.iconOfType); }

}  // namespace fz
