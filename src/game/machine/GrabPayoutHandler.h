#pragma once
// The message-driven side of the play logic (PSGameLogicHandler): it answers the claw's bus
// messages (GRAB starts the descent, the first contact closes the claw, the arrival at the
// top starts the payout) and pays what the claw brought up, one prize after another, the egg
// last: coins (doubled now and then by the DoubleDamage boost, "Double!"), gems, stones,
// carrots that feed every slot creature that can still grow, and an egg that opens the catch
// popup. Then the claw is reset, the screen unlocked, the machine recorded and the player
// data saved. Each prize waits for its own "finished" flag, so a late effect of one prize
// can never finish the next one early.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/data/BoostType.h"
#include "game/machine/GrabMachine.h"

namespace fz {

class IMessage;
struct BattleInfo;
struct CMPlayScreenConfiguration;

class GrabPayoutHandler : public Component {
 public:
  // A carrot counts as paid this long after its flights started, landed or not.
  static constexpr float CARROT_SECONDS = 0.5f;
  static constexpr const char* kCoinText = "Coins";

  GrabMachine* machine = nullptr;  // the play logic; set before Register

  // Subscribes the five claw handlers (the play logic's Init calls it).
  void Register();
  void Unregister();
  void OnDestroy() override;

  void onMsgClawMoved(IMessage& msg);
  void onMsgClawTriggered(IMessage& msg);
  void onMsgClawAnchored(IMessage& msg);
  void onMsgStartClawDragging(IMessage& msg);
  void onMsgFinishClawDragging(IMessage& msg);

  // The payout routine.
  Routine CongratsAndReward();
  // Unlocks the screen and resets the claw for the next grab.
  void FinishGrabing();

  bool isPayingOut() const { return payingOut_; }
  // The prize being paid has finished its effect.
  bool isRewardEffectFinished() const { return current_ && *current_; }

 private:
  using Flag = std::shared_ptr<bool>;
  void PayPrize(const GrabbedPrize& prize, const Flag& finished, bool boostActive, const BattleInfo& battle);
  void PayCoin(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayGem(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayStone(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayCarrot(const GrabbedPrize& prize, const Flag& finished);
  void PayEgg(const Flag& finished);
  const CMPlayScreenConfiguration& config() const;
  bool BoostActive(BoostType type) const;

  bool payingOut_ = false;
  Flag current_;
};

}  // namespace fz
