#pragma once
// The HUD's entry points for the creatures beside the machine (PlayScreenMainUIController's
// ShowPopup...ForFuzzlet and ShowPopupUnlockFuzzlet forward here; a slot's tap comes here
// directly): the info, evolution, bag-detail and heal popups of a slot, none while the claw
// is busy, and the purchase of a locked slot at the price of the next open one. Also the
// play screen's slot operations as the creature code reaches them (through CreaturePorts).
#include <functional>
#include <memory>
#include <string>

namespace fz {

class Engine;
class FuzzletData;
class FuzzletInGameController;

class FuzzletSlotPopups {
 public:
  // PSGameManager.RefreshFuzzlet, RefreshFuzzletAtIndex and GetFuzzletAtIndex.
  static void RefreshFuzzlet(Engine& engine);
  static void RefreshFuzzletAtIndex(Engine& engine, int index);
  static FuzzletInGameController* GetFuzzletAtIndex(Engine& engine, int index);
  // 0 for the first slot's name, 1 for the second's, 2 for any other.
  static int FuzzletNameToIndex(Engine& engine, const std::string& name);

  static void ShowPopupInfoForFuzzlet(Engine& engine, const std::string& name);
  static void ShowPopupEvolveForFuzzlet(Engine& engine, const std::string& name);
  static void ShowPopupClawbagDetailForFuzzlet(Engine& engine, const std::string& name);
  static void ShowPopupHealForFuzzlet(Engine& engine, const std::string& name);
  static void ShowPopupUnlockFuzzlet(Engine& engine, int index);

  // The heal dialog's text, and the whole seconds until the creature heals by itself.
  static std::string HealMessage(const std::string& fuzzletName);
  static long long HealSecondsLeft(const FuzzletData& record);
  // The heal dialog for a defeated creature: a watched video heals it and refreshes the top
  // bar, then onHealed runs; onCancel runs when the dialog is closed without one.
  static void OfferHeal(Engine& engine, const std::string& fuzzletName, std::shared_ptr<FuzzletData> record,
                        std::function<void()> onHealed, std::function<void()> onCancel);
};

}  // namespace fz
