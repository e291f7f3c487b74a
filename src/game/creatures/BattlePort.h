#pragma once
// The way into a battle from the creatures: the fighter selection and the switch to battle
// mode. The screen with the battle implements it; the default has none (no battle button).
#include <functional>
#include <vector>

#include "game/data/StoneType.h"

namespace fz {

class BattlePort {
 public:
  using Callback = std::function<void()>;
  virtual ~BattlePort() = default;

  // There is a fighter selection to open (the catch popup shows its battle button).
  virtual bool hasFighterSelection() { return false; }
  // The fighter selection: onSelected(index, stoneType), or onClosed.
  virtual void openFighterSelection(const std::vector<StoneType>& /*types*/,
                                    std::function<void(int, StoneType)> /*onSelected*/, Callback /*onClosed*/) {}
  // PSGameManager.SwitchToBattleMode(selectedIndex, selectedStoneType, enemyId).
  virtual void switchToBattleMode(int /*selectedIndex*/, StoneType /*selectedStoneType*/, int /*enemyId*/) {}
};

}  // namespace fz
