/*
 * Forwards the play screen's calls to the logic, the input and the claw, checking each link before
 * use. Commands to a missing part do nothing, and queries return a neutral value instead. The one
 * method with rules of its own is CheckAndRefreshClawMachine, which refills the machine and
 * re-arms its timer in the saved player data.
 */
#include "game/machine/HandlersMachinePort.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/SaveRanges.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

void HandlersMachinePort::SetConfiguration(const CMPlayScreenConfiguration& config) {
  if (input_) input_->SetConfig(config);
  if (logic_) logic_->SetConfig(config);
}

void HandlersMachinePort::InitLogic() {
  if (logic_) logic_->Init();
}

void HandlersMachinePort::InitInput(int angleThreshold, int minSwipeDistance) {
  if (input_) input_->Init(static_cast<float>(angleThreshold), static_cast<float>(minSwipeDistance));
}

void HandlersMachinePort::ProcessWinInput(float dt) {
  if (input_) input_->ProcessWinInput(dt);
}

void HandlersMachinePort::UpdateInGame(float dt) {
  if (logic_) logic_->UpdateInGame(dt);
}

void HandlersMachinePort::FixedUpdateInGame(float fixedDt) {
  // Goes straight to the claw, past the logic, so both links are checked.
  if (logic_ && logic_->clawCon) logic_->clawCon->FixedUpdateInGame(fixedDt);
}

Transform* HandlersMachinePort::characterPlaceHolder() {
  UpdatedClawController* claw = logic_ ? logic_->clawCon.get() : nullptr;
  // Null when the logic, the claw or its placeholder is missing, so callers must test the result.
  return claw && claw->characterPlaceHolder ? &claw->characterPlaceHolder->transform() : nullptr;
}

void HandlersMachinePort::SetCharacterIsCat(bool isCat) {
  if (logic_ && logic_->clawCon) logic_->clawCon->isCatCharacter = isCat;
}

void HandlersMachinePort::SaveOldData() {
  if (logic_) logic_->SaveOldData();
}

void HandlersMachinePort::StopLogicRoutines() {
  if (logic_) logic_->StopAllRoutines();
}

void HandlersMachinePort::CheckAndRefreshClawMachine() {
  // No refill happens during a battle. HasInstance is tested before Instance and Context are used
  // below.
  if (PSGameManager::gamePlayMode() == GamePlayMode::Battle || !logic_ || !DataManager::HasInstance()) return;
  Log::Debug("REFREST MACHINE");
  DataManager& data = DataManager::Instance();
  const DateTime now = DataManager::Context().Now();
  if (!(now > data.resetTime)) return;
  logic_->RefreshMachine();
  // Counted from now, not from the old deadline, so a long absence brings one refill rather than
  // several. The timer uses the count before it rises: at count 2 it takes step 2, then stores the
  // next count.
  data.resetTime = now.AddSeconds(logic_->config.ResetTimerAt(data.countResetClawMachine));
  data.countResetClawMachine = SaveRanges::Increment(data.countResetClawMachine);
}

int HandlersMachinePort::prizeCount() const { return logic_ ? static_cast<int>(logic_->activeModelList.size()) : 0; }

void HandlersMachinePort::GenerateEggIfNeeded(int targetAmount) {
  if (logic_) logic_->GenerateEggIfNeeded(targetAmount);
}

void HandlersMachinePort::GenerateCarrot(int targetAmount) {
  if (logic_) logic_->GenerateCarrot(targetAmount);
}

void HandlersMachinePort::GenerateStoneAndCoinIfNeeded() {
  if (logic_) logic_->GenerateStoneAndCoinIfNeeded();
}

float HandlersMachinePort::clawX() const {
  // A missing claw also reads as 0, so this value alone does not show that a claw exists.
  return logic_ && logic_->clawCon ? logic_->clawCon->transform().position().x : 0;
}

int HandlersMachinePort::grabsFinished() const { return logic_ ? logic_->grabsFinished() : 0; }

// Without logic nothing can hold a lock, so this and canMoveClaw answer true.
bool HandlersMachinePort::allowHorizontalClawMoving() const { return !logic_ || logic_->allowHorizontalClawMoving; }

bool HandlersMachinePort::canMoveClaw() const { return !logic_ || logic_->canMoveClaw; }

}  // namespace fz
