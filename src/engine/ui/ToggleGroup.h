#pragma once
// Toggles that act as one choice: turning one on turns the others off. Without
// allowSwitchOff exactly one is on once the group has started (the first, if none was).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* on, bool notify = true);
  bool AnyTogglesOn() const;
  bool AnyOtherOn(const Toggle* t) const;
  std::vector<Toggle*> ActiveToggles() const;
  // Without switch-off: one on (the first if none; only the first if several).
  void EnsureValidState();
  void SetAllTogglesOff(bool notify = true);

  void Start() override;

 private:
  std::vector<Toggle*> Live() const;
  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace fz
