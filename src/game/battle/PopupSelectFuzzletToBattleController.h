#pragma once
// The fighter choice: a select button over each slot that holds a creature, with its heart
// (broken for a defeated one), the element it fights with this time (drawn from its
// elements) and whether that side is strong, weak or even against the enemy's elements.
// A defeated creature is offered the heal video first; cancelling comes back here.
#include <array>
#include <functional>
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/data/EffectiveNess.h"
#include "game/data/StoneType.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class Image;

class PopupSelectFuzzletToBattleController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_select_fuzzlet_to_battle";
  static constexpr const char* sprHealthyHeart = "ui/heart";
  static constexpr const char* sprDefeatedHeart = "ui/heart_broken";

  std::function<void(int, StoneType)> onSelected;
  std::array<Button*, 3> btnRemove{};
  std::array<Image*, 3> imgHeart{};
  std::array<GameObject*, 3> effective{}, weak{}, none{};
  std::array<Image*, 3> stoneType{};
  std::array<StoneType, 3> drawnElement{};
  std::vector<StoneType> defenderTypes;

  void Show(const std::vector<StoneType>& defenderTypes);
  void OnSelectClicked(int index);
  void OnCloseClicked();
  // Shows the one icon that fits attackers against defenders.
  static EffectiveNess UpdateEffectiveNessIcon(const std::vector<StoneType>& attackerTypes,
                                               const std::vector<StoneType>& defenderTypes, GameObject* iconEffective,
                                               GameObject* iconNone, GameObject* iconWeak);

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void HideHpBars();
};

}  // namespace fz
