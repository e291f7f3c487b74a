/*
 * Turns the stored tutorial stage into a scene name and passes it to the scene loader, which also
 * copes with there being no loader in the scene.
 */
#include "game/core/SplashScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/core/CorePorts.h"
#include "game/core/PlayerDataPort.h"
#include "game/core/SceneLoader.h"

namespace fz {

const char* SplashScreenController::SceneForStage(int tutorialStage) {
  switch (tutorialStage) {
    case 0: return Constants::kStoryScreen;
    case 1: return Constants::kCharacterSkyDive;
    case -1: return Constants::kMainMenuScene;
    // Takes in stages 2 and up, and also negative ones other than -1.
    default: return Constants::kGamePlayScene;
  }
}

void SplashScreenController::Start() {
  PlayerDataPort* data = engine().Service<CorePorts>().data;
  // Stage 0 stands when no player data is connected, which leads to the story screen.
  int stage = 0;
  if (data)
    stage = data->tutorialStage();
  else
    Log::Warning("splash: no player data connected; starting as a new player");
  const char* next = SceneForStage(stage);
  Log::Info("splash: tutorial stage {} goes to {}", stage, next);
  SceneLoader::LoadLevel(engine(), next);
}

}  // namespace fz
