/*
 * Holds handles to its member toggles and switches them through SetFromGroup, which skips the
 * group's own checks. Queries and changes work on the list from Live, a separate vector of the
 * toggles that still exist, in the order they registered. That order decides which toggle wins
 * when the group has to pick one.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace fz {

std::vector<Toggle*> ToggleGroup::Live() const {
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (Toggle* t = h.get()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& h : toggles_)
    if (h.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Handles whose toggle is gone are dropped in the same pass.
  std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Listeners called from here may register or unregister toggles, since the loop runs over its
  // own list and not over toggles_.
  for (Toggle* t : Live())
    if (t != on) t->SetFromGroup(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
  auto live = Live();
  return std::any_of(live.begin(), live.end(), [](Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle* other) const {
  auto live = Live();
  return std::any_of(live.begin(), live.end(), [other](Toggle* t) { return t != other && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Live())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::EnsureValidState() {
  auto live = Live();
  if (live.empty() || allowSwitchOff_) return;
  auto on = ActiveToggles();
  if (on.empty()) {
    // The chosen toggle reports the change to its listeners, like one turned on by SetIsOn.
    live.front()->SetFromGroup(true, true);
    return;
  }
  // Starts at 1 to keep the first one on: with the second, third and fifth toggles on, the third
  // and fifth go off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetFromGroup(false, true);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Goes past the rule that keeps one on, so afterwards none is on even without allowSwitchOff.
  for (Toggle* t : Live()) t->SetFromGroup(false, notify);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace fz
