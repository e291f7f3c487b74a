#include "game/Game.h"

#include "engine/core/Engine.h"

namespace fz {

void Game::RegisterScenes(Engine& engine) {
  auto& scenes = engine.scenes();
  for (const char* name : {"SplashScreen", "StoryScreen", "CharacterSkyDiveScreen", "MenuScreen", "PlayScreen"}) {
    if (!scenes.Has(name)) scenes.Register(name, [](Scene&) {});
  }
}

}  // namespace fz
