#pragma once
// The five shared popups as one set: the layouts they are built from, and making them (each
// then hides itself and survives scene loads; a second set, as from a scene that holds the
// popups again, removes itself). Also what the scripted runs see of them.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fz {

class Engine;

class SharedPopups {
 public:
  static constexpr const char* kNoticeLayout = "popup_notice";
  static constexpr const char* kNoticeWithPriceLayout = "popup_notice_price";
  static constexpr const char* kRewardLayout = "popup_reward";
  static constexpr const char* kRewardSpecialLayout = "popup_reward_special";
  static constexpr const char* kTipLayout = "popup_tip";

  // Builds the five; false with the first layout's error when one cannot be built.
  static bool Create(Engine& engine, std::string* error = nullptr);
  // Which shared popups are open and what they say, and the back-key stack's depth.
  static nlohmann::json State(Engine& engine);
};

}  // namespace fz
