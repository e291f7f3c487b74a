#pragma once
// What the scripted runs see of consent, rating and analytics: the consent flags and the
// service's status, the rating counters with the prompt and its page, and the analytics
// start with the player's choice.
#include <nlohmann/json_fwd.hpp>

namespace fz {

class Engine;

class ServicesState {
 public:
  static nlohmann::json Consent(Engine& engine);
  static nlohmann::json Rating(Engine& engine);
  static nlohmann::json Analytics(Engine& engine);
};

}  // namespace fz
