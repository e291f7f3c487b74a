#pragma once
// The coin shop's gold tab: one row per catalog gold pack, in catalog order (rows the layout
// holds beyond the catalog stay hidden). Laid out at every showing and after each purchase,
// so every cost has the colour of the diamonds held now.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class PopupShopGoldRowController;

class PopupShopGoldController : public Component, public LayoutBound {
 public:
  static constexpr int kRows = 4;  // row0 … row3 of the layout
  std::function<void()> onNotEnoughDiamond;
  std::vector<PopupShopGoldRowController*> rows;

  void Refresh();
  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
