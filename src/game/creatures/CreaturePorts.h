#pragma once
// Where the creature slots, the catch popup and the grab payout reach the parts of the play
// screen built elsewhere: the HUD, the reward effects of the play screen's manager, the
// claw's state, the battle, the tutorial and the popups of other features. Found on the
// engine (Service<CreaturePorts>()); the play screen sets the members when it starts and
// clears them (Clear) when it goes. Each may be unset: the caller then goes on without it,
// and a flight that cannot be shown calls its onFinished at once, so no payout waits forever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/data/ItemType.h"
#include "game/data/StoneType.h"

namespace fz {

class FuzzletData;
class FuzzletInGameController;
struct FuzzletInfo;

class CreaturePorts : public EngineService {
 public:
  using Done = std::function<void()>;
  using Record = std::shared_ptr<FuzzletData>;

  explicit CreaturePorts(Engine&) {}

  // --- The HUD (PlayScreenMainUIController) ---
  std::function<void(bool)> setHudInteractable;  // the HUD's and the battle panel's input groups
  std::function<void(bool animated)> refreshTopBar;
  std::function<void()> refreshButtons;
  std::function<void()> refreshAnimOfResetMachine;
  std::function<void()> refreshBagStoneIndicator;
  std::function<bool()> isCreatureBagOpen;  // the creature bag popup is open

  // --- The reward effects (PSGameManager), world positions ---
  std::function<void(const std::string&, const std::string&, Vec3)> showTextEffect;
  std::function<void(int quantity, ItemType, Vec3 from, Done)> showEffectItemFlying;
  std::function<void(int quantity, Vec3 from, Done)> showEffectGemFlying;
  std::function<void(int quantity, const std::string& stoneIcon, Vec3 from, Done)> showEffectStoneFlying;
  std::function<void(Vec3 from, int fuzzletIndex, Done, bool isMaxLevel)> showEffectCarrotFlying;
  std::function<void(const FuzzletInfo&, Vec3 from, Done)> showEffectFuzzletFlyToClawBag;
  std::function<void()> showBlockInteractionMask;
  std::function<void()> hideBlockInteractionMask;

  // --- The slots (PSGameManager) ---
  std::function<void()> refreshFuzzlet;
  std::function<void(int)> refreshFuzzletAtIndex;
  std::function<FuzzletInGameController*(int)> getFuzzletAtIndex;

  // --- The play logic and the battle ---
  std::function<bool()> isClawBusy;  // allowHorizontalClawMoving is false
  // PSGameManager.SwitchToBattleMode(selectedIndex, selectedStoneType, enemyId).
  std::function<void(int, StoneType, int)> switchToBattleMode;
  // The fighter selection: onSelected(index, stoneType) or onClosed. Unset: no battle button.
  std::function<void(const std::vector<StoneType>& types, std::function<void(int, StoneType)> onSelected,
                     Done onClosed)>
      openFighterSelection;
  // GamePlayTutorialController.ShowTutorialBattle.
  std::function<void(Done)> showTutorialBattle;

  // --- Popups of other features, each with its close callback ---
  std::function<void(const Record&, Done onClosed)> openFuzzletInfo;
  std::function<void(const Record&, Done onClosed)> openEvolve;
  std::function<void(const Record&, Done onClosed)> openBagDetail;
  // PopupNoticeWithPriceController.ShowWithCountdownAndVideo.
  std::function<void(const std::string& message, long long secondsLeft, Done onVideoWatched, Done onCancel)>
      showCountdownAndVideo;
  // ApplicationManager.OpenShopGem; unset: the application manager's, when there is one.
  std::function<void()> openShopGem;

  // Forgets every member (the play screen went).
  void Clear();
};

}  // namespace fz
