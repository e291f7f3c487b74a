#pragma once
// The claw machine as the play screen's manager sees it, over the scene's play logic
// (PSGameLogicHandler), play input (PSGameInputHandler) and claw. Missing parts are
// skipped, so a bare scene still runs. It also keeps the machine's automatic refill check:
// past resetTime the machine refills and the timer is re-armed from the ladder.
#include "engine/core/Object.h"
#include "game/machine/PlayMachinePort.h"

namespace fz {

class PSGameInputHandler;
class PSGameLogicHandler;

class HandlersMachinePort : public PlayMachinePort {
 public:
  HandlersMachinePort(const Handle<PSGameLogicHandler>& logic, const Handle<PSGameInputHandler>& input)
      : logic_(logic), input_(input) {}

  void SetConfiguration(const CMPlayScreenConfiguration& config) override;
  void InitLogic() override;
  void InitInput(int angleThreshold, int minSwipeDistance) override;
  void ProcessWinInput(float deltaTime) override;
  void UpdateInGame(float deltaTime) override;
  void FixedUpdateInGame(float fixedDeltaTime) override;
  Transform* characterPlaceHolder() override;
  void SetCharacterIsCat(bool isCat) override;
  void SaveOldData() override;
  void StopLogicRoutines() override;
  void CheckAndRefreshClawMachine() override;
  int prizeCount() const override;
  void GenerateEggIfNeeded(int targetAmount) override;
  void GenerateCarrot(int targetAmount) override;
  void GenerateStoneAndCoinIfNeeded() override;
  float clawX() const override;
  int grabsFinished() const override;
  bool allowHorizontalClawMoving() const override;
  bool canMoveClaw() const override;

 private:
  const Handle<PSGameLogicHandler>& logic_;
  const Handle<PSGameInputHandler>& input_;
};

}  // namespace fz
