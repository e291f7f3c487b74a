#pragma once
// What a player does with boosts, each checked first and then applied: starting one from
// the stock, buying one (it starts at once), and the free boost a video grants. A boost
// that runs cannot be started or bought again; the stock never goes below 0.
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/BoostType.h"
#include "game/data/DataManager.h"

namespace fz {

class BoostActions {
 public:
  enum class Result { Started, Running, NoStock, NotEnoughDiamonds, Unknown };

  static bool IsRunning(BoostType type);
  static int Stock(BoostType type);
  // Every boost of the catalog that does not run now, in catalog order.
  static std::vector<BoostType> IdleBoosts();
  // The free video boost is offered: some boost is idle and the last free one is long enough ago.
  static bool VideoOfferDue();

  // The timer of type ends boostDuration seconds from now (tamper-resistant clock) and the
  // mission of that boost counts one.
  static void Start(BoostType type);
  // From the stock: needs stock above 0 and the boost idle.
  static Result Use(BoostType type);
  // Pays the price in diamonds, adds one to the stock and uses it.
  static Result Buy(BoostType type);
  // The video's reward: one of the boosts idle now, drawn uniformly, started without
  // touching the stock; none when every boost runs.
  static std::optional<BoostType> GrantVideoBoost(Random& random);
};

}  // namespace fz
