#pragma once
// Puts the creature side on the play screen: the catch popup with its replace step and the
// slot purchase, the normal payout on the play logic and the slots' padlocks. Lives on the
// manager's object and, while it lives, is the screen's popups of other features on the
// creature ports (the evolution and the heal dialog now; the others arrive with their
// features).
#include "engine/core/Component.h"
#include "game/creatures/FeaturePopupPort.h"

namespace fz {

class PSGameManager;

class PlayScreenCreatures : public Component, public FeaturePopupPort {
 public:
  // Call from the scene builder once the manager, its HUD and its slots are made.
  static PlayScreenCreatures* Install(PSGameManager& manager);

  void openEvolve(const Record& record, Callback onClosed) override;
  void showCountdownAndVideo(const std::string& message, long long secondsLeft, Callback onVideoWatched,
                             Callback onCancel) override;

  void OnDestroy() override;
};

}  // namespace fz
