#pragma once
// The battle panel: the player's fighter against the enemy hatched from the egg, the
// combo line, and the quit, refresh and boost buttons. Init sets a battle up (elite enemy,
// level and stats, bonus elements of both sides, the enemy's boosts, the weights of its
// stones); PlayerAttack is one turn for the stones of one grab. A battle ends exactly once:
// whichever of the enemy's death, the fighter's death, the skip and running away comes
// first calls onBattleFinished, everything after it is ignored. The screen it stands on
// reaches it through the hooks below (the machine refill, the claw's bubble, whether a grab
// or refill runs, the boost popup).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutBound.h"
#include "game/battle/BattleRules.h"
#include "game/data/BoostType.h"
#include "game/data/EliteEnemyAppearRate.h"
#include "game/data/FuzzletData.h"
#include "game/data/StoneType.h"

namespace fz {

class Button;
class CanvasGroup;
class FuzzletBattleController;
class GameObject;
class PopupBattleComboInfoController;
struct FuzzletInfo;

class PopupBattleController : public Component, public LayoutBound {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kLayout = "popup_battle";
  static constexpr const char* kTip =
      "Consecutive grabbing of the same stone's type will create a combo.\n\nUsing max level Fuzzlet to battle "
      "will increase your chances of getting evolutionary stones & coins";
  static constexpr float kComboInfoSeconds = 2.5f;
  static constexpr float kDeathSeconds = 0.7f;

  std::function<void(bool)> onBattleFinished;
  // The screen's parts: refill the machine for battle with these elements, show a line in
  // the claw's bubble, a grab, refill or mode switch runs, open the boost popup.
  std::function<void(std::vector<StoneType>)> refillMachine;
  std::function<void(const std::string&)> showClawBubble;
  std::function<bool()> isScreenBusy;
  std::function<void(std::function<void(BoostType)>)> openBoostPopup;

  CanvasGroup* canvasGroup = nullptr;
  Button* btnBoost = nullptr;
  GameObject* btnBoostAdsIcon = nullptr;
  Button* btnQuit = nullptr;
  Button* btnRefresh = nullptr;
  PopupBattleComboInfoController* comboInfoController = nullptr;
  GameObject* holderFlyingStones = nullptr;  // the stones fly on it, above both fighters
  FuzzletBattleController* fuzzletPlayer = nullptr;
  FuzzletBattleController* fuzzletEnemy = nullptr;

  int selectedFuzzletIndex = 0;
  std::shared_ptr<FuzzletData> fighter;  // held for the whole battle
  int enemyId = 0;
  StoneType enemyStoneType = StoneType::Bug;
  std::vector<StoneType> playerDamageBonusStoneTypes;
  std::vector<StoneType> enemyDamageBonusStoneTypes;
  std::vector<StoneTypeAndWeight> stoneTypeAndWeights;
  bool isHardEnemy = false;
  bool enemyHasStrengthBoost = false;
  std::optional<EliteEnemyAppearRate> eliteEnemyAppearRate;
  bool isResetByVideoAvailable = true;
  ComboState combo;
  int enemyLevel = 0;

  // The battle has ended (won or lost); nothing more changes it.
  bool isFinished() const { return finished_; }
  bool isWon() const { return won_; }
  bool isTurnRunning() const { return turnRunning_; }

  // Sets a battle up for the fighter in slot selectedFuzzletIndex with its element for this
  // battle against the catalog creature enemyId. False (and nothing set up) when either is missing.
  bool Init(int selectedFuzzletIndex, StoneType selectedElement, int enemyId);
  // One turn: the fighter throws the grab's stones, the enemy answers unless it fell.
  Routine PlayerAttack(std::vector<StoneType> stoneTypes, Callback onFinished = nullptr);
  // The same, the stones first flying from where the claw brought them up (world points).
  Routine PlayerAttack(std::vector<StoneType> stoneTypes, std::vector<Vec3> origins, Callback onFinished = nullptr);
  // "Warning!": Okay (a video when one is ready) skips as won, "Run" loses; the back key
  // only closes the dialog. Ignored while a turn or anything else of the screen runs.
  void OnQuitClicked();
  void OnRefreshClicked();
  void OnBoostClicked();
  void RefreshButtonBoost();
  // Ends the battle once; later calls do nothing.
  void Finish(bool won);

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine PlayerAttackRoutine(std::vector<StoneType> stoneTypes, std::vector<Vec3> origins, Callback onFinished);
  Routine HideComboInfoLater();
  Routine RefreshBoostButtonRoutine();
  bool Busy() const;
  void RemoveBackKey();

  bool finished_ = true;
  bool won_ = false;
  bool turnRunning_ = false;
  RoutineHandle comboRoutine_, boostButtonRoutine_;
};

}  // namespace fz
