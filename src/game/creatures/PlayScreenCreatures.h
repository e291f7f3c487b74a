#pragma once
// Puts the creature side on the play screen: the catch popup with its replace step and the
// slot purchase, the normal payout on the play logic, the slots' padlocks, and the ports the
// creature code reaches the HUD, the reward effects and the slots through (PSGameManager's
// and PlayScreenMainUIController's operations). Lives on the manager's object and clears
// the ports when the screen goes.
#include "engine/core/Component.h"

namespace fz {

class PSGameManager;

class PlayScreenCreatures : public Component {
 public:
  // Call from the scene builder once the manager, its HUD and its slots are made.
  static PlayScreenCreatures* Install(PSGameManager& manager);

  void OnDestroy() override;

 private:
  void WirePorts(PSGameManager& manager);
};

}  // namespace fz
