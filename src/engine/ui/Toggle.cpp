/*
 * Holds the on/off state and shows it through an optional object and a pair of sprites. Changes
 * from a click or a setter go through Set, which obeys the group's rules and informs the group;
 * changes the group makes come in through SetFromGroup, which does neither and so cannot loop
 * back.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace fz {

void Toggle::Awake() {
  Selectable::Awake();
  ShowState();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  if (g) {
    g->RegisterToggle(this);
    // A toggle that joins while on takes over the choice, and the others turn off without events.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::SetGraphic(GameObject* g) {
  graphic_ = g;
  ShowState();
}

void Toggle::SetSprites(std::string onSprite, std::string offSprite) {
  onSprite_ = std::move(onSprite);
  offSprite_ = std::move(offSprite);
  ShowState();
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // The group keeps one on: the last one on cannot be turned off.
  if (g && isOn_ && !on && !g->allowSwitchOff() && !g->AnyOtherOn(this)) on = true;
  // Also ends a refused switch-off: on was forced back to true above, so no listener is called.
  if (on == isOn_) return;
  isOn_ = on;
  // isOn_ is already set here, so listeners of the toggles being turned off see the new choice in
  // place. Their events come before this toggle's own.
  if (g && on) g->NotifyToggleOn(this, notify);
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetFromGroup(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
  if (GameObject* g = graphic_.get()) g->SetActive(isOn_);
  if (onSprite_.empty() && offSprite_.empty()) return;
  if (auto* img = dynamic_cast<Image*>(targetGraphic())) img->SetSprite(isOn_ ? onSprite_ : offSprite_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace fz
