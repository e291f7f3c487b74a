#pragma once
// What the scripted runs see of the video ads: the run's mode, the manager's readiness and
// the demo card while it shows.
#include <nlohmann/json_fwd.hpp>

namespace fz {

class Engine;

class AdsState {
 public:
  static nlohmann::json Build(Engine& engine);
};

}  // namespace fz
