#pragma once
// The name bubble of the stone bag, shown over a held cell.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Text;

class PopupBagStoneInfoController : public Component, public LayoutBound {
 public:
  Text* txtName = nullptr;

  void SetData(const std::string& stoneName);
  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
