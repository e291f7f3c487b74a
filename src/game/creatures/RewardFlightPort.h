#pragma once
// The reward effects of whichever screen is open: floating texts and pictures that fly from
// a world position to their counter or slot. The play screen's manager (PSGameManager)
// implements it. The default shows nothing and lands every flight at once, so no payout
// waits for a flight that cannot be shown.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/data/ItemType.h"

namespace fz {

struct FuzzletInfo;

class RewardFlightPort {
 public:
  using Callback = std::function<void()>;
  virtual ~RewardFlightPort() = default;

  virtual void ShowTextEffect(std::string /*text1*/, std::string /*text2*/, Vec3 /*position*/) {}
  virtual void ShowEffectItemFlying(int /*quantity*/, ItemType /*itemType*/, Vec3 /*fromPosition*/,
                                    Callback onFinished) {
    Land(onFinished);
  }
  virtual void ShowEffectGemFlying(int /*quantity*/, Vec3 /*fromPosition*/, Callback onFinished) { Land(onFinished); }
  virtual void ShowEffectStoneFlying(int /*quantity*/, std::string /*stoneIcon*/, Vec3 /*fromPosition*/,
                                     Callback onFinished) {
    Land(onFinished);
  }
  // The carrot to slot fuzzletIndex; on landing the slot shows its gain unless it was full.
  virtual void ShowEffectCarrotFlying(Vec3 /*fromPosition*/, int /*fuzzletIndex*/, Callback onFinished,
                                      bool /*isMaxLevel*/) {
    Land(onFinished);
  }
  virtual void ShowEffectFuzzletFlyToClawBag(const FuzzletInfo* /*fuzzletInfo*/, Vec3 /*fromPosition*/,
                                             Callback onFinished) {
    Land(onFinished);
  }

 private:
  static void Land(const Callback& onFinished) {
    if (onFinished) onFinished();
  }
};

}  // namespace fz
