#pragma once
// What the grab cycle needs of the play logic's machine side and of its claw: the two flags
// that lock the screen during a grab, the claw's moves and state, the prizes it holds, their
// won effects and their return to the pool, and the record of the machine's prizes. The play
// logic implements it (or an adapter over it); tests use a fake.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/data/ModelType.h"

namespace fz {

class GameObject;
class IMessage;

// One prize the claw brought up: its kind, where it is (world units) and its object.
struct GrabbedPrize {
  ModelType modelType = ModelType::MCoin;
  Vec3 position;
  Handle<GameObject> object;
};

class GrabMachine {
 public:
  virtual ~GrabMachine() = default;

  // PSGameLogicHandler.allowHorizontalClawMoving and canMoveClaw.
  virtual void SetAllowHorizontalClawMoving(bool allow) = 0;
  virtual void SetCanMoveClaw(bool can) = 0;

  // The claw is at rest at the top (phase NonVertical).
  virtual bool IsClawAtRest() const = 0;
  // The keep decision and its drops are under way (isDroppingItem).
  virtual bool IsClawDroppingItem() const = 0;
  // clampedModelList as it stands: the prizes the claw keeps, the egg last.
  virtual std::vector<GrabbedPrize> ClampedModels() const = 0;
  // Anchor(speed, world height of tfDeadLine).
  virtual void ClawAnchor(float speed) = 0;
  virtual void ClawClamp(float dragSpeed, float delaySeconds) = 0;
  virtual void ClawResetAnim() = 0;
  // Reset(world height of tfDeadLine), then the claw's physics on.
  virtual void ClawReset() = 0;
  // The claw's speech bubble.
  virtual void ShowClawBubble(const std::string& text) = 0;
  // A MoveClaw message whose gesture maps to Undirected (a tap).
  virtual bool IsUndirectedTap(const IMessage& msg) const = 0;
  // Move(Undirected, 0), then DoMove = false: the claw drops its leftover velocity.
  virtual void StopClawAtRest() = 0;

  // The prize's won effect from the pool at its position, under tfInactiveHolder.
  virtual void ShowWonEffect(const GrabbedPrize& prize) = 0;
  // Gives the prizes back to the pool (RemoveClampedModel).
  virtual void RemoveClampedModel(const std::vector<GrabbedPrize>& prizes) = 0;
  // Records the machine's prizes in the player data (SaveOldData).
  virtual void SaveOldData() = 0;
  // PSGameManager.gamePlayMode is Battle.
  virtual bool IsBattleMode() const { return false; }
};

}  // namespace fz
