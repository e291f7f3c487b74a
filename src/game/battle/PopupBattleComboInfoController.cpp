/*
 * Shows one combo: its bonus as coloured text and its stones as a row of icons. Each SetData call
 * redraws the whole row, so one widget can be reused for combo after combo.
 */
#include "game/battle/PopupBattleComboInfoController.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

void PopupBattleComboInfoController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtCombo, "txtCombo");
  imgStones.assign(kImages, nullptr);
  // Widget names count from 1: index 0 binds "imgStone1".
  for (int i = 0; i < kImages; ++i) b.Bind(imgStones[static_cast<size_t>(i)], fmt::format("imgStone{}", i + 1));
}

// One colour step per 3 points, held within 0 to 5: 2 gives 0, 7 gives 2, 15 and above give 5.
int PopupBattleComboInfoController::ColorIndex(int comboValue) { return std::clamp(comboValue / 3, 0, 5); }

void PopupBattleComboInfoController::SetData(const std::vector<StoneType>& stoneTypes, int comboValue) {
  txtCombo->SetText(fmt::format("Combo +{}", comboValue));
  txtCombo->SetColor(colors[static_cast<size_t>(ColorIndex(comboValue))]);
  // Hidden first, or a shorter combo would leave icons of the last one.
  for (Image* img : imgStones)
    if (img) img->gameObject().SetActive(false);
  const GameCatalog& catalog = DataManager::Context().Catalog();
  for (size_t i = 0; i < stoneTypes.size() && i < imgStones.size(); ++i) {
    if (!imgStones[i]) continue;
    if (const StoneInfo* s = catalog.FindStone(stoneTypes[i])) imgStones[i]->SetSprite(s->icon);
    imgStones[i]->gameObject().SetActive(true);
  }
}

}  // namespace fz
