#pragma once
// What the play screen's manager and HUD ask of the claw machine: its play logic
// (PSGameLogicHandler), its play input (PSGameInputHandler) and its claw. The machine side
// implements it; until a machine is attached the screen runs with the quiet default, which
// holds no prizes and lets the claw move.
namespace fz {

class Transform;
struct CMPlayScreenConfiguration;

class PlayMachinePort {
 public:
  virtual ~PlayMachinePort() = default;

  // Start-up: the configuration to input and logic, logicHandler.Init(), inputHandler.Init().
  virtual void SetConfiguration(const CMPlayScreenConfiguration& /*config*/) {}
  virtual void InitLogic() {}
  virtual void InitInput(int /*angleThreshold*/, int /*minSwipeDistance*/) {}
  // Every frame, input first; every physics step, the claw.
  virtual void ProcessWinInput(float /*deltaTime*/) {}
  virtual void UpdateInGame(float /*deltaTime*/) {}
  virtual void FixedUpdateInGame(float /*fixedDeltaTime*/) {}

  // The claw's place for the character riding it (null: none), and whether it is the cat.
  virtual Transform* characterPlaceHolder() { return nullptr; }
  virtual void SetCharacterIsCat(bool /*isCat*/) {}

  // PSGameLogicHandler.SaveOldData: the machine's prizes into the player data.
  virtual void SaveOldData() {}
  // Stops every routine of the play logic (leaving the screen).
  virtual void StopLogicRoutines() {}
  // The automatic refill check.
  virtual void CheckAndRefreshClawMachine() {}
  // Prizes in the machine now.
  virtual int prizeCount() const { return 0; }
  // The tutorial's fills (PSGameLogicHandler): each lays out its prizes only into an empty machine.
  virtual void GenerateEggIfNeeded(int /*targetAmount*/) {}
  virtual void GenerateCarrot(int /*targetAmount*/) {}
  virtual void GenerateStoneAndCoinIfNeeded() {}
  // The claw's horizontal place (world units) and the grabs it has ended on this screen.
  virtual float clawX() const { return 0; }
  virtual int grabsFinished() const { return 0; }
  // No grab or refill under way.
  virtual bool allowHorizontalClawMoving() const { return true; }
  virtual bool canMoveClaw() const { return true; }
};

}  // namespace fz
