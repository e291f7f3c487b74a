#pragma once
// Plays a sound the moment a button is pressed (pointer down), while the button takes input.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class Button;

class SoundOnTouchDown : public Component, public IPointerDownHandler {
 public:
  std::string clip = "buttonClick";
  Handle<Button> button;  // the object's own when unset
  // Gives every button under root (inactive ones too) that has none the click sound.
  static void AddToButtons(GameObject& root);

  void Awake() override;
  void OnPointerDown(const PointerEventData& e) override;
};

}  // namespace fz
