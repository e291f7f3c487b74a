/*
 * Binds one label and writes the given name into it, so binding has to come before SetData.
 */
#include "game/economy/PopupBagStoneInfoController.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void PopupBagStoneInfoController::BindWidgets(WidgetBinder& b) { b.Bind(txtName, "txtName"); }

void PopupBagStoneInfoController::SetData(const std::string& stoneName) { txtName->SetText(stoneName); }

}  // namespace fz
