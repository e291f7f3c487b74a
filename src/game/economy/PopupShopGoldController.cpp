/*
 * Fills a fixed set of bound rows from the catalog's gold packs and passes on what the rows
 * report: a purchase short of diamonds goes up to the tab's own callback, a completed one runs
 * Refresh again. Binding must come first, since Refresh walks just the rows collected there.
 */
#include "game/economy/PopupShopGoldController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/creatures/NestedController.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "game/economy/PopupShopGoldRowController.h"

namespace fz {

void PopupShopGoldController::BindWidgets(WidgetBinder& b) {
  rows.clear();
  for (int i = 0; i < kRows; ++i)
    if (auto* row = NestedController::Attach<PopupShopGoldRowController>(b, "row" + std::to_string(i))) rows.push_back(row);
}

void PopupShopGoldController::Refresh() {
  const std::vector<ShopGoldInfo>& packs = DataContext::Current().Catalog().shopInfo.shopGoldInfos;
  Handle<PopupShopGoldController> self(this);
  for (size_t i = 0; i < rows.size(); ++i) {
    PopupShopGoldRowController* row = rows[i];
    const bool listed = i < packs.size();
    row->gameObject().SetActive(listed);
    if (!listed) continue;
    row->SetData(packs[i]);
    // The tab's callback is looked up at the press, so one set after Refresh still runs.
    row->onNotEnoughDiamond = [self] {
      if (self && self->onNotEnoughDiamond) self->onNotEnoughDiamond();
    };
    row->onBought = [self] {
      if (self) self->Refresh();
    };
  }
}

}  // namespace fz
