#pragma once
// The sky dive's screen: its texts and the start button stay hidden until the character has
// landed; then they show with a pointer at the button, and its tap (or Enter) presses the
// button, moves the player to the first egg of the tutorial and loads the play screen. A
// player who leaves before the tap starts here again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Animator;
class Button;
class CharacterSkyDiveController;
class GameObject;

class CharacterSkyDiveScreenController : public Component, public LayoutBound {
 public:
  static constexpr const char* kPressed = "Pressed";

  Handle<CharacterSkyDiveController> characterSkyDiveController;
  std::vector<GameObject*> uIElements;  // hidden until the landing
  Button* btnGo = nullptr;
  GameObject* imgPointer = nullptr;     // points at btnGo while it waits for the tap

  bool waitingForGo() const { return waiting_; }

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;

 private:
  Routine C_WaitForGo();

  Animator* goAnimator_ = nullptr;
  bool waiting_ = false;
  bool tapped_ = false;
};

}  // namespace fz
