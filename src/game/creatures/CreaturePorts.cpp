/*
 * Sets each listed callback to null, from the HUD refreshers and reward effects to the slot,
 * battle and popup hooks. The assignments do not depend on each other, and no callback is called
 * on the way.
 */
#include "game/creatures/CreaturePorts.h"

namespace fz {

void CreaturePorts::Clear() {
  setHudInteractable = nullptr;
  refreshTopBar = nullptr;
  refreshButtons = nullptr;
  refreshAnimOfResetMachine = nullptr;
  refreshBagStoneIndicator = nullptr;
  isCreatureBagOpen = nullptr;
  showTextEffect = nullptr;
  showEffectItemFlying = nullptr;
  showEffectGemFlying = nullptr;
  showEffectStoneFlying = nullptr;
  showEffectCarrotFlying = nullptr;
  showEffectFuzzletFlyToClawBag = nullptr;
  showBlockInteractionMask = nullptr;
  hideBlockInteractionMask = nullptr;
  refreshFuzzlet = nullptr;
  refreshFuzzletAtIndex = nullptr;
  getFuzzletAtIndex = nullptr;
  isClawBusy = nullptr;
  switchToBattleMode = nullptr;
  openFighterSelection = nullptr;
  showTutorialBattle = nullptr;
  openFuzzletInfo = nullptr;
  openEvolve = nullptr;
  openBagDetail = nullptr;
  showCountdownAndVideo = nullptr;
  openShopGem = nullptr;
}

}  // namespace fz
