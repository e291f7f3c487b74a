#pragma once
// A screen with one way on: a picture, a few words and a button that moves the player's
// tutorial stage along (when asked) and loads the next scene. The menu uses it until its full
// screen is built.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/TutorialStage.h"

namespace fz {

class Button;

class ForwardScreenController : public Component, public LayoutBound {
 public:
  std::string nextScene;
  std::optional<TutorialStage> stageOnLeave;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnNextClicked();

 private:
  Button* btnNext_ = nullptr;
  bool leaving_ = false;
};

}  // namespace fz
