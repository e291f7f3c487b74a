#pragma once
// Puts the creature side on the play screen: the catch popup with its replace step and the
// slot purchase, the normal payout on the play logic and the slots' padlocks. Lives on the
// manager's object and, while it lives, is the screen's popups of other features on the
// creature ports (the evolution, the heal dialog, the creature info, the bag and its
// detail, the gallery; the HUD's bag button opens the bag, except during a battle, and its
// gallery button the gallery).
#include "engine/core/Component.h"
#include "game/creatures/FeaturePopupPort.h"

namespace fz {

class PSGameManager;

class PlayScreenCreatures : public Component, public FeaturePopupPort {
 public:
  // Call from the scene builder once the manager, its HUD and its slots are made.
  static PlayScreenCreatures* Install(PSGameManager& manager);

  void openEvolve(const Record& record, Callback onClosed) override;
  void openFuzzletInfo(const Record& record, Callback onClosed) override;
  void openBagDetail(const Record& record, Callback onClosed) override;
  bool isCreatureBagOpen() override;
  void openGallery(int fuzzletId, Callback onClosed) override;
  // The bag from the HUD's button; refused during a battle.
  void OpenCreatureBag(Callback onClosed);
  void showCountdownAndVideo(const std::string& message, long long secondsLeft, Callback onVideoWatched,
                             Callback onCancel) override;

  void OnDestroy() override;
};

}  // namespace fz
