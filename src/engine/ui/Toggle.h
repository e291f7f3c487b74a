#pragma once
// An on/off Selectable: a click flips it while it takes input. When on, its graphic (a check
// mark) is shown, and the target image may swap to onSprite / offSprite (switches). In a
// ToggleGroup turning one on turns the others off, and without allowSwitchOff the group keeps
// one on: clicking the one that is on leaves it on.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace fz {

class GameObject;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);
  GameObject* graphic() const { return graphic_.get(); }
  void SetGraphic(GameObject* g);
  void SetSprites(std::string onSprite, std::string offSprite);

  void OnPointerClick(const PointerEventData& e) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void SetFromGroup(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<GameObject> graphic_;
  std::string onSprite_, offSprite_;
};

}  // namespace fz
