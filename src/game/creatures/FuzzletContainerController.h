#pragma once
// The row of the three creature slots beside the machine (PSGameManager's fuzzletContainer)
// with the padlocks of slots 0 and 2. It shows each unlocked slot that holds a creature,
// swaps one slot's creature behind its hide animation, heals defeated creatures whose time
// is up (checked once a second), and is where a slot's tap becomes a popup: the info,
// evolution, bag-detail and heal popups (none while the claw is busy) and the slot
// purchase. PSGameManager's RefreshFuzzlet, RefreshFuzzletAtIndex and GetFuzzletAtIndex and
// the HUD's ShowPopup...ForFuzzlet operations forward here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Engine;
class FuzzletData;
class FuzzletInGameController;
class PopupUnlockFuzzletSlotController;
class UnlockFuzzletButtonController;

class FuzzletContainerController : public Component, public LayoutBound {
 public:
  static constexpr double RECOVERY_CHECK_SECONDS = 1.0;

  FuzzletInGameController* fuzzlet1 = nullptr;
  FuzzletInGameController* fuzzlet2 = nullptr;
  FuzzletInGameController* fuzzlet3 = nullptr;
  UnlockFuzzletButtonController* unlockFuzzlet1 = nullptr;
  UnlockFuzzletButtonController* unlockFuzzlet3 = nullptr;
  // Found in the loaded scenes when unset.
  Handle<PopupUnlockFuzzletSlotController> popupUnlockFuzzletSlotController;

  // The row of the loaded scenes, or null.
  static FuzzletContainerController* Find(Engine& engine);

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;

  // Padlocks (tutorial stages RefreshMachine and Done only) and the slots that hold a
  // creature; the others hidden.
  void RefreshFuzzlet();
  void RefreshFuzzletAtIndex(int index);
  // 0 -> fuzzlet1, 1 -> fuzzlet2, anything else -> fuzzlet3.
  FuzzletInGameController* GetFuzzletAtIndex(int index) const;
  // Heals the defeated creatures whose recovery time has passed.
  void CheckAndRecoverFuzzlet();

  // 0 for fuzzlet1's name, 1 for fuzzlet2's, 2 for any other.
  int FuzzletNameToIndex(const std::string& name) const;
  void ShowPopupInfoForFuzzlet(const std::string& name);
  void ShowPopupEvolveForFuzzlet(const std::string& name);
  void ShowPopupClawbagDetailForFuzzlet(const std::string& name);
  void ShowPopupHealForFuzzlet(const std::string& name);
  // The purchase of slot index at the price of the next open slot.
  void ShowPopupUnlockFuzzlet(int index);

  // The heal dialog's text and the seconds left until the creature heals by itself.
  static std::string HealMessage(const std::string& fuzzletName);
  static long long HealSecondsLeft(const FuzzletData& record);

 private:
  Routine C_Recover();
  bool IsClawBusy() const;
  PopupUnlockFuzzletSlotController* UnlockPopup();
};

}  // namespace fz
