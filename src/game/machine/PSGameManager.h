#pragma once
// The manager of the play screen, one per play scene (Instance while it lives). It starts
// the claw machine's logic and input when the scene opens and drives them every frame and
// every physics step, keeps the three creature slots beside the machine and the character
// riding the claw up to date, gives defeated creatures their health back after the
// configured wait (checked once a second), takes the back key for the quit dialog, and
// carries the reward effects the whole game uses (forwarded to its RewardEffects). While it
// lives it is the screen's reward flights, slots, claw state and blocking mask on the ports.
// The mode (normal or battle) is process-wide; a play screen always starts in normal mode,
// so leaving during a battle cannot strand the next visit in battle mode.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/creatures/ClawStatePort.h"
#include "game/creatures/RewardFlightPort.h"
#include "game/creatures/SlotPort.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/ItemType.h"
#include "game/machine/GamePlayMode.h"
#include "game/machine/HandlersMachinePort.h"
#include "game/machine/PlayMachinePort.h"
#include "game/machine/RewardEffects.h"
#include "game/ui/InteractionMaskPort.h"

namespace fz {

class CanvasGroup;
class FuzzletInGameController;
class GameObject;
class PSGameInputHandler;
class PSGameLogicHandler;
class PlayScreenMainUIController;
class UnlockFuzzletButtonController;
struct FuzzletInfo;

class PSGameManager : public Component,
                      public RewardFlightPort,
                      public SlotPort,
                      public ClawStatePort,
                      public InteractionMaskPort {
 public:
  using Callback = RewardFlightPort::Callback;
  static constexpr float kRecoveryCheckSeconds = 1.0f;
  static constexpr int kInputAngleThreshold = 45;
  static constexpr float kRiderScale = 0.3f;  // the character's picture on the claw
  static constexpr int kRiderOrder = 9;

  // The play screen now, or null.
  static PSGameManager* Instance();
  // The play mode of the running game (normal until a battle starts).
  static GamePlayMode& gamePlayMode();

  // --- Scene references (wired by the scene) ---
  Handle<PSGameLogicHandler> logicHandler;
  Handle<PSGameInputHandler> inputHandler;
  Handle<PlayScreenMainUIController> uiController;
  Handle<CanvasGroup> blackMask;           // the mode switch's fade
  Handle<GameObject> fuzzletContainer;     // parent of the slots; hidden in battle mode
  Handle<FuzzletInGameController> fuzzlet1, fuzzlet2, fuzzlet3;
  Handle<UnlockFuzzletButtonController> unlockFuzzlet1, unlockFuzzlet3;
  Handle<RewardEffects> effects;           // the effect templates, targets and text spacing
  Handle<GameObject> equipedCharacter;     // the figure riding the claw
  // Unset: read from the catalog's play-screen configuration at start-up.
  std::optional<CMPlayScreenConfiguration> playScreenConfig;
  // Set once start-up is done; the HUD and the tutorial wait for it.
  bool isInited = false;

  // The claw machine: the logic, input and claw above, unless another was attached (tests).
  PlayMachinePort& machine() { return machine_ ? *machine_ : handlers_; }
  void AttachMachine(std::unique_ptr<PlayMachinePort> machine) { machine_ = std::move(machine); }

  // --- Slots ---
  void RefreshFuzzlet() override;
  void RefreshFuzzletAtIndex(int index) override;
  // 0 -> fuzzlet1, 1 -> fuzzlet2, anything else -> fuzzlet3.
  FuzzletInGameController* GetFuzzletAtIndex(int index) const override;
  // A grab or a refill is under way (the machine does not allow horizontal claw moves).
  bool isClawBusy() override;
  // Replaces the figure on the claw with the equipped character's.
  void RefreshEquipedCharacter();
  // The once-a-second recovery of one slot's defeated creature.
  void CheckAndRecoverFuzzlet(int index);

  // The back key: "Do you want to quit the game?"
  void ShowQuit();

  // --- Reward effects (RewardEffects) ---
  void ShowEffectGoldFlying(int quantity, Vec3 fromPosition, Callback onFinished = {});
  void ShowEffectGemFlying2(int quantity, Vec3 fromPosition, Callback onFinished = {});
  void ShowEffectItemFlying(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished = {}) override;
  Routine ShowEffectItemFlyingRoutine(int quantity, ItemType itemType, Vec3 fromPosition, Callback onFinished = {});
  void ShowEffectGemFlying(int quantity, Vec3 fromPosition, Callback onFinished = {}) override;
  void ShowEffectStoneFlying(int quantity, std::string stoneIcon, Vec3 fromPosition, Callback onFinished = {}) override;
  void ShowEffectCarrotFlying(Vec3 fromPosition, int fuzzletIndex, Callback onFinished = {},
                              bool isMaxLevel = false) override;
  void ShowEffectFuzzletExpFlying(const FuzzletInfo* fuzzletInfo, Vec3 fromPosition, int fuzzletIndex,
                                  Callback onFinished = {});
  void ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* fuzzletInfo, Vec3 fromPosition,
                                     Callback onFinished = {}) override;
  void ShowTextEffect(std::string text1, std::string text2, Vec3 position) override;
  void ShowBlockInteractionMask() override;
  void HideBlockInteractionMask() override;
  bool isMaskShown() const override;

  // The configuration in use (the catalog's until start-up has chosen one).
  const CMPlayScreenConfiguration& config() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  Routine RecoveryRoutine();
  // The flights' targets from the HUD and the slots.
  void WireEffects();

  std::unique_ptr<PlayMachinePort> machine_;
  HandlersMachinePort handlers_{logicHandler, inputHandler};
};

}  // namespace fz
