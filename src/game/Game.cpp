#include "game/Game.h"

#include "engine/core/Engine.h"
#include "game/machine/MachineScene.h"

namespace fz {

void Game::RegisterScenes(Engine& engine) {
  auto& scenes = engine.scenes();
  if (!scenes.Has(MachineScene::kSceneName)) MachineScene::Register(engine);
  for (const char* name : {"SplashScreen", "StoryScreen", "CharacterSkyDiveScreen", "MenuScreen", "PlayScreen"}) {
    if (!scenes.Has(name)) scenes.Register(name, [](Scene&) {});
  }
}

}  // namespace fz
