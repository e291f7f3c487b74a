#pragma once
// The combo line of the battle panel: "Combo +N", the matching stones, and a colour that
// warms every three stones of the combo.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/StoneType.h"

namespace fz {

class Image;
class Text;

class PopupBattleComboInfoController : public Component, public LayoutBound {
 public:
  static constexpr int kImages = 4;
  Text* txtCombo = nullptr;
  std::vector<Image*> imgStones;
  // normal, combo 3, 6, 9, 12, 15
  std::array<Color, 6> colors{Color::FromBytes(255, 255, 255), Color::FromBytes(255, 224, 102),
                              Color::FromBytes(255, 176, 64),  Color::FromBytes(255, 128, 48),
                              Color::FromBytes(240, 72, 72),   Color::FromBytes(200, 80, 220)};

  // The colour's entry for a combo value: min(5, value / 3).
  static int ColorIndex(int comboValue);
  void SetData(const std::vector<StoneType>& stoneTypes, int comboValue);

  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
