#pragma once
// The battle part of the play screen, on the manager's object: the screen's BattlePort (the
// fighter selection, the switch into a battle), the switch to battle mode and back behind
// the black mask, the battle payout of the play logic (grabbed stones attack), and the
// results when a battle ends (the reward popup with a level or gold and stones, or the
// broken heart). Each switch waits, behind the mask, until no grab or refill runs; the back
// key and "Run" are ignored while either switch runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/creatures/BattlePort.h"
#include "game/data/StoneType.h"

namespace fz {

class PSGameManager;
class PopupBattleController;
class PopupBoostController;
class PopupSelectFuzzletToBattleController;

class PlayScreenBattle : public Component, public BattlePort {
 public:
  static constexpr float kFadeSeconds = 0.15f;
  static constexpr float kRewardHideSeconds = 0.5f;
  static constexpr const char* kWinIcon = "battle/win";
  static constexpr const char* kLoseIcon = "battle/lose";

  Handle<PopupBattleController> battleController;
  Handle<PopupSelectFuzzletToBattleController> selection;
  Handle<PopupBoostController> boostPopup;
  // Called after a won battle's reward (the rating prompt, when there is one).
  std::function<void()> checkIfPromptRateDialogue;

  // Puts the battle on the screen: the panel, the selection and boost popups, the payout
  // hook and the HUD's boost button. Call from the scene builder.
  static PlayScreenBattle* Install(PSGameManager& manager);

  bool hasFighterSelection() override;
  void openFighterSelection(const std::vector<StoneType>& types, std::function<void(int, StoneType)> onSelected,
                            Callback onClosed) override;
  void switchToBattleMode(int selectedIndex, StoneType selectedStoneType, int enemyId) override;

  void SwitchToBattleMode(int selectedIndex, StoneType selectedStoneType, int enemyId);
  void SwitchBackToNormalMode(bool isWin);
  // A switch runs (behind the mask).
  bool isSwitching() const { return switching_; }
  // The last win's reward was paid.
  int winRewardsPaid() const { return winRewardsPaid_; }

  void OnDestroy() override;

 private:
  Routine SwitchToBattleRoutine(int selectedIndex, StoneType selectedStoneType, int enemyId);
  // Without a result (a battle that could not be set up) nothing is paid or lost.
  Routine SwitchBackRoutine(bool isWin, bool withResult);
  Routine Fade(float to);
  Routine BattleGrab(std::vector<StoneType> stones, std::vector<Vec3> origins);
  void ShowResult(bool isWin);
  void PayWinReward();
  void ShowBattleHud(bool battle);
  bool ClawIdle();
  PSGameManager* manager();

  bool switching_ = false;
  bool rewardPending_ = false;
  int winRewardsPaid_ = 0;
};

}  // namespace fz
