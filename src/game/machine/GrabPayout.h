#pragma once
// The normal payout of a grab (the heart of the play logic's CongratsAndReward): the prizes
// the claw kept are hidden and paid one after another, the egg last. Coins become gold (now
// and then doubled by the DoubleDamage boost, "Double!"), gems diamonds, stones stones in
// the bag, a carrot feeds every slot creature that can still grow (with a few comments from
// the slots), and an egg opens the catch popup and waits for it. Each prize waits for its
// own "finished" flag, so a late effect of one prize can never finish the next one early
// (a carrot's flight landing while the catch popup of the next egg is open, say).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/data/BoostType.h"
#include "game/machine/GrabMachine.h"

namespace fz {

class ClampedModel;
class PSGameLogicHandler;
struct BattleInfo;
struct CMPlayScreenConfiguration;

class GrabPayout : public Component {
 public:
  // A carrot counts as paid this long after its flights started, landed or not.
  static constexpr float CARROT_SECONDS = 0.5f;
  static constexpr const char* kCoinText = "Coins";

  GrabMachine* machine = nullptr;  // won effects and the claw's bubble; may be null

  // Puts a payout on the play logic's object and hands it the logic's payout hook.
  static GrabPayout* Attach(PSGameLogicHandler& logic);

  // Pays the prizes in order (eggs last); ends when the last one has finished.
  Routine PayNormalGrab(std::vector<GrabbedPrize> prizes);

  // The prize being paid has finished its effect.
  bool isRewardEffectFinished() const { return current_ && *current_; }
  bool isPayingOut() const { return payingOut_; }

  void OnDestroy() override;

 private:
  using Flag = std::shared_ptr<bool>;
  static Routine PayFromClaw(Handle<GrabPayout> self, std::vector<Handle<ClampedModel>> won);
  void PayPrize(const GrabbedPrize& prize, const Flag& finished, bool boostActive, const BattleInfo& battle);
  void PayCoin(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayGem(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayStone(const GrabbedPrize& prize, const Flag& finished, bool dbl);
  void PayCarrot(const GrabbedPrize& prize, const Flag& finished);
  void PayEgg(const Flag& finished);
  void Bubble(const std::string& text);
  const CMPlayScreenConfiguration& config() const;
  static bool BoostActive(BoostType type);

  std::unique_ptr<GrabMachine> ownMachine_;
  bool payingOut_ = false;
  Flag current_;
};

}  // namespace fz
