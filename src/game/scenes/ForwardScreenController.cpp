/*
 * Wires a single button that plays a click, stores the tutorial stage if one is set, and loads the
 * next scene.
 */
#include "game/scenes/ForwardScreenController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataManager.h"

namespace fz {

void ForwardScreenController::BindWidgets(WidgetBinder& binder) { binder.Bind(btnNext_, "btnNext"); }

void ForwardScreenController::Awake() {
  btnNext_->onClick.AddListener([this] { OnNextClicked(); });
}

void ForwardScreenController::OnNextClicked() {
  // With no scene named the click is dropped before leaving_ is set, so the button works once
  // nextScene is filled in.
  if (leaving_ || nextScene.empty()) return;  // one load per screen
  leaving_ = true;
  engine().Service<SoundManager>().Play("buttonClick");
  // Stored before the load is requested, so the next scene finds the new stage.
  if (stageOnLeave) DataManager::Instance().tutorialStage = *stageOnLeave;
  Log::Info("{}: on to {}", engine().scenes().activeSceneName(), nextScene);
  SceneLoader::LoadLevel(engine(), nextScene);
}

}  // namespace fz
