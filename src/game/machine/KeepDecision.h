#pragma once
// Which of the prizes in a closed claw it really keeps. A draw decides how many it may
// hold (one below 0.5, two below 0.85, else three; always three with the Strength boost);
// the surplus is dropped at random, then every egg but the one nearest the end of the list,
// and the kept list is ordered with the egg last so it is paid after everything else.
// Works on any list type so the rule is tested without a scene.
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace fz {

class KeepDecision {
 public:
  static constexpr int kMaxKept = 3;

  // How many prizes the claw may keep for the draw r in [0, 1].
  static int KeepCount(float r, bool strengthActive) {
    if (strengthActive) return kMaxKept;
    if (r < 0.5f) return 1;
    if (r < 0.85f) return 2;
    return 3;
  }

  // Moves the surplus and the extra eggs from held to the returned list (in the order they
  // were dropped), then puts the egg of held last. isEgg(item) tells an egg.
  template <class T, class EggTest>
  static std::vector<T> Apply(std::vector<T>& held, int keep, Random& random, EggTest isEgg) {
    std::vector<T> dropped;
    int surplus = static_cast<int>(held.size()) - keep;
    for (int i = 0; i < surplus; ++i) {
      auto at = static_cast<size_t>(random.Range(0, static_cast<int>(held.size())));
      dropped.push_back(held[at]);
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
    }
    bool eggKept = false;
    for (size_t i = held.size(); i-- > 0;) {
      if (!isEgg(held[i])) continue;
      if (!eggKept) {
        eggKept = true;
        continue;
      }
      dropped.push_back(held[i]);
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::stable_partition(held.begin(), held.end(), [&](const T& t) { return !isEgg(t); });
    return dropped;
  }
};

}  // namespace fz
