#pragma once
// How far the new player has come through the onboarding; Done once it is finished.
#include <cstdint>

namespace fz {

enum class TutorialStage : int32_t {
  Done = -1,
  SelectCharacterAndShowStory = 0,
  FlyToRabbitIsland = 1,
  Grab1stEgg = 2,
  GrabEggForExp = 3,
  GrabStoneAndCoin = 4,
  EvolveFuzzlet = 5,
  RefreshMachine = 6,
};

}  // namespace fz
