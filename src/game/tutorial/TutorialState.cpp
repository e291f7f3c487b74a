/*
 * Builds JSON snapshots of the tutorial and its focus guide by reading the live objects, without
 * changing them. Both functions return a JSON null when their object does not exist.
 */
#include "game/tutorial/TutorialState.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/tutorial/ForceClickController.h"
#include "game/tutorial/GamePlayTutorialController.h"

namespace fz {

nlohmann::json TutorialState::Tutorial() {
  GamePlayTutorialController* t = GamePlayTutorialController::Instance();
  if (!t) return nullptr;
  nlohmann::json j;
  j["stage"] = DataManager::HasInstance() ? static_cast<int>(DataManager::Instance().tutorialStage) : 0;
  j["step"] = t->step();
  // Text left in a hidden panel is reported as empty, so only an instruction on an active panel
  // counts.
  const bool texted = t->tutorialTextPanel && t->tutorialTextPanel->activeInHierarchy();
  j["text"] = texted ? t->tutorialText->text() : std::string();
  j["swipeHint"] = t->arrowLeftAndRight && t->arrowLeftAndRight->activeInHierarchy();
  j["blocking"] = t->blockInteraction && t->blockInteraction->activeInHierarchy();
  j["backKeyHeld"] = t->holdsBackKey();
  j["lesson"] = t->battleLessonRunning();
  return j;
}

nlohmann::json TutorialState::Guide(Engine& engine) {
  ForceClickController* guide = nullptr;
  for (ForceClickController* g : engine.FindObjectsOfType<ForceClickController>(true))
    if (!guide || g->isShown()) guide = g;
  if (!guide) return nullptr;
  nlohmann::json j;
  const bool shown = guide->isShown();
  j["active"] = shown;
  // A shown guide is either appearing or ready; a hidden one is neither.
  j["appearing"] = shown && guide->isAppearing;
  j["ready"] = shown && !guide->isAppearing;
  const Rect r = guide->hotSpotOnScreen();
  // x and y are the centre of the hot spot, not its corner.
  const Vec2 c = r.Center();
  j["x"] = c.x;
  j["y"] = c.y;
  j["w"] = r.w;
  j["h"] = r.h;
  j["direction"] = std::string(NameOf(guide->direction()));
  GameObject* target = shown ? guide->target() : nullptr;
  j["target"] = target ? target->path() : std::string();
  return j;
}

}  // namespace fz
